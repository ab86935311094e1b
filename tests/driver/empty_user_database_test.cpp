// The empty user database that a translation deletes, so that the next save
// starts it afresh: never while another copy of the program holds the save
// lock, so that a pair saved at that moment cannot go with it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "../common/headless_translation.h"
#include "runtime/channels.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

TEST(EmptyUserDatabase, IsDeletedOnlyWhenNoOtherCopyHoldsTheSaveLock) {
    if (!testing_support::Program_Built()) GTEST_SKIP() << "the program is not built";
    const fs::path xdg = fs::temp_directory_path() / ("quorva_empty_db_" + std::to_string(::getpid()));
    const fs::path user = xdg / "quorva";
    fs::remove_all(xdg);
    fs::create_directories(user);
    std::optional<std::string> old_xdg;
    if (const char* value = std::getenv("XDG_DATA_HOME")) old_xdg = value;
    ::setenv("XDG_DATA_HOME", xdg.c_str(), 1);

    for (bool locked : {true, false}) {
        std::ofstream(user / "Finnish.oma", std::ios::binary) << "\r\n";
        {
            // This process stands for another copy of the program saving.
            std::optional<FolderLock> lock;
            if (locked) {
                lock.emplace(user.string(), 0);
                ASSERT_TRUE(lock->Held());
            }
            EXPECT_FALSE(testing_support::Headless_Translation("Talo on suuri.", false).empty());
        }
        EXPECT_EQ(fs::exists(user / "Finnish.oma"), locked)
            << (locked ? "deleted under another's lock" : "kept");
    }

    if (old_xdg)
        ::setenv("XDG_DATA_HOME", old_xdg->c_str(), 1);
    else
        ::unsetenv("XDG_DATA_HOME");
    fs::remove_all(xdg);
}

}  // namespace
}  // namespace quorva
