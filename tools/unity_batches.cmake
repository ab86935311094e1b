# Batched compiles of a clean build (QUORVA_UNITY_BUILD): each target compiles
# its sources in batches of up to QUORVA_UNITY_BATCH_SIZE files of one folder,
# each batch as one translation unit, so the inline code of the shared headers
# (the text type, the containers, the rule helpers) is optimised once a batch
# instead of once a file: about a third of the compile time of a file-by-file
# build. A batch never crosses a folder, so a file's neighbours are the files
# beside it, and a new file moves only the batches of its own folder.
#
# The files of one folder therefore share one namespace scope: two of them must
# not define the same name at file scope, even in an anonymous namespace (the
# compiler names the second a redefinition). A helper that two files of a
# folder need belongs in a header of the folder, written once.
#
# Included by the top-level list and by the fuzz targets' own project.

set(QUORVA_UNITY_BATCH_SIZE 8 CACHE STRING "Files of one folder compiled together in a batched build")

# quorva_unity_batches(<target> <source root>): groups the target's sources
# below <source root> by folder, in the folder's sorted order.
function(quorva_unity_batches target root)
  get_target_property(sources ${target} SOURCES)
  set(batched)
  foreach(source ${sources})
    get_filename_component(path ${source} ABSOLUTE)
    if(path MATCHES "\\.cpp$")
      list(APPEND batched ${path})
    endif()
  endforeach()
  list(SORT batched)
  set(folder "")
  set(count 0)
  foreach(path ${batched})
    get_filename_component(dir ${path} DIRECTORY)
    if(NOT dir STREQUAL folder)
      set(folder ${dir})
      set(count 0)
    endif()
    file(RELATIVE_PATH relative ${root} ${dir})
    string(MAKE_C_IDENTIFIER "${relative}" group)
    math(EXPR batch "${count} / ${QUORVA_UNITY_BATCH_SIZE}")
    set_property(SOURCE ${path} PROPERTY UNITY_GROUP "${group}_${batch}")
    math(EXPR count "${count} + 1")
  endforeach()
  set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_MODE GROUP)
endfunction()
