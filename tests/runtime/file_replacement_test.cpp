// Files replaced together in the user's folder, against the two ways a save
// can go wrong besides a full disk: a link planted at a name the save
// writes, and a kill at any step of the save.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "runtime/channels.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return "<none>";
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

class FileReplacementTest : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("quorva_replacement_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        dir_ = root_ / "user";
        fs::create_directories(dir_);
        Set_Program_Folder(dir_.string());
        Set_User_Folder("");
        Write(dir_ / "A.oma", "\r\nold{1}a\r\n");
        Write(dir_ / "B.oma", "\r\nold{1}b\r\n");
    }
    void TearDown() override {
        SaveStepHook = nullptr;
        fs::remove_all(root_);
    }

    // A save as the user-databases window makes one: under the lock, both
    // files read and replaced with `line` added to each.
    static bool Save(const std::string& line) {
        FolderLock lock(U"A.oma", 0);
        std::vector<FileReplacement> files;
        for (const char32_t* name : {U"A.oma", U"B.oma"}) {
            std::string bytes;
            bool missing = false;
            if (!lock.Held() || (!Read_File_Now(name, bytes, missing) && !missing)) return false;
            files.push_back({name, bytes + line + "\r\n"});
        }
        return Replace_Files_Together(files);
    }

    // The names of `folder` that a save leaves only while it runs.
    static std::vector<std::string> Leftovers(const fs::path& folder) {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder)) {
            const std::string name = entry.path().filename().string();
            if (name.find(".new") != std::string::npos || name.find(".old") != std::string::npos ||
                name.find("journal") != std::string::npos)
                names.push_back(name);
        }
        return names;
    }

    fs::path root_, dir_;
};

// A link planted at any name the save writes, pointing at a file of the
// user's or at nothing: the file it points to is neither changed nor made,
// and each database stays a regular file with its new text.
TEST_F(FileReplacementTest, APlantedLinkIsNeverWrittenThroughNorBecomesADatabase) {
    const std::string pid = std::to_string(::getpid());
    const fs::path victim = root_ / "victim.txt";
    const char* names[] = {
        "A.oma.new",        "B.oma.new", "A.oma.old", ".quorva-save.journal.new", ".quorva-save.journal",
        ".quorva-save.lock"};
    int round = 0;
    for (const char* name : names) {
        for (bool dangling : {false, true}) {
            fs::remove(victim);
            if (!dangling) Write(victim, "precious");
            std::string planted = name;
            if (planted.ends_with(".new") || planted.ends_with(".old")) planted += pid;
            fs::remove(dir_ / planted);
            fs::create_symlink(victim, dir_ / planted);
            const std::string line = "new{1}x" + std::to_string(round++);
            const std::string a = Read(dir_ / "A.oma") + line + "\r\n",
                              b = Read(dir_ / "B.oma") + line + "\r\n";
            ASSERT_TRUE(Save(line)) << planted;
            EXPECT_EQ(Read(victim), dangling ? "<none>" : "precious") << planted;
            for (const auto& [file, bytes] : {std::pair{"A.oma", a}, std::pair{"B.oma", b}}) {
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(dir_ / file)))
                    << planted << " made " << file;
                EXPECT_EQ(Read(dir_ / file), bytes) << planted;
            }
            EXPECT_EQ(Leftovers(dir_), std::vector<std::string>{}) << planted;
            std::error_code ec;
            fs::remove(dir_ / planted, ec);
        }
    }
}

// A database that the user keeps as a link (into a synced folder, say)
// stays a link: its target gets the new text, beside which nothing is left.
TEST_F(FileReplacementTest, ADatabaseKeptAsALinkIsWrittenThrough) {
    const fs::path synced = root_ / "synced";
    fs::create_directories(synced);
    Write(synced / "A-words.oma", "\r\nold{1}a\r\n");
    fs::remove(dir_ / "A.oma");
    fs::create_symlink(synced / "A-words.oma", dir_ / "A.oma");
    // A relative link to a file not made yet.
    fs::remove(dir_ / "B.oma");
    fs::create_symlink("../synced/B-words.oma", dir_ / "B.oma");

    ASSERT_TRUE(Save("new{1}x"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "A.oma"));
    EXPECT_TRUE(fs::is_symlink(dir_ / "B.oma"));
    EXPECT_EQ(Read(synced / "A-words.oma"), "\r\nold{1}a\r\nnew{1}x\r\n");
    EXPECT_EQ(Read(synced / "B-words.oma"), "new{1}x\r\n");
    EXPECT_EQ(Leftovers(dir_), std::vector<std::string>{});
    EXPECT_EQ(Leftovers(synced), std::vector<std::string>{});
}

int g_kill_at = -1;

// A save killed at each of its steps, then the program started again or
// saving again: both databases hold the old texts or both the new ones, and
// nothing of the killed save is left, in the user's folder or beside the
// target of a database kept as a link. A temporary file of a process that
// still runs is no leftover.
TEST_F(FileReplacementTest, ASaveKilledAtAnyStepLeavesBothFilesAgreeing) {
    struct Case {
        int kill_at;  // SaveStepHook's step
        bool next_is_save;
        bool killed_pair_saved;  // both files hold the killed save's pair
    };
    const Case cases[] = {
        {0, false, false}, {1, false, true}, {2, false, true},
        {3, false, true},  {0, true, false}, {2, true, true},
    };
    const fs::path synced = root_ / "synced";
    fs::create_directories(synced);
    const std::string old_a = "\r\nold{1}a\r\n", old_b = "\r\nold{1}b\r\n";
    for (const Case& c : cases) {
        const std::string trace = "killed at step " + std::to_string(c.kill_at) +
                                  (c.next_is_save ? ", then saved" : ", then started");
        Write(synced / "B.oma", old_b);
        fs::remove(dir_ / "B.oma");
        fs::create_symlink(synced / "B.oma", dir_ / "B.oma");
        Write(dir_ / "A.oma", old_a);
        Write(dir_ / "A.oma.new1", "a save of process 1, which runs");

        g_kill_at = c.kill_at;
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            SaveStepHook = [](int step) {
                if (step == g_kill_at) ::_exit(0);
            };
            Save("killed{1}x");
            ::_exit(1);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
            << trace << ": the save ended before its step";
        if (c.kill_at == 2) {
            // Killed after the first rename: the files disagree until the next lock.
            ASSERT_EQ(Read(dir_ / "A.oma"), old_a + "killed{1}x\r\n") << trace;
            ASSERT_EQ(Read(synced / "B.oma"), old_b) << trace;
        }

        std::string a = old_a, b = old_b;
        if (c.killed_pair_saved) a += "killed{1}x\r\n", b += "killed{1}x\r\n";
        if (c.next_is_save) {
            ASSERT_TRUE(Save("next{1}y")) << trace;
            a += "next{1}y\r\n", b += "next{1}y\r\n";
        } else {
            FolderLock start(U"A.oma", 0);  // as the program's start takes it
            ASSERT_TRUE(start.Held());
        }
        EXPECT_EQ(Read(dir_ / "A.oma"), a) << trace;
        EXPECT_EQ(Read(synced / "B.oma"), b) << trace;
        EXPECT_TRUE(fs::is_symlink(dir_ / "B.oma")) << trace;
        EXPECT_EQ(Leftovers(dir_), std::vector<std::string>{"A.oma.new1"}) << trace;
        EXPECT_EQ(Leftovers(synced), std::vector<std::string>{}) << trace;
        fs::remove(dir_ / "A.oma.new1");
    }
}

}  // namespace
}  // namespace quorva
