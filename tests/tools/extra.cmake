# The dictionary generator's sources in this test read gzip data with zlib.
find_package(ZLIB REQUIRED)
target_link_libraries(tests_tools PRIVATE ZLIB::ZLIB ${CMAKE_DL_LIBS})
