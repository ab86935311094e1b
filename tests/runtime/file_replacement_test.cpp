// Files replaced together in the user's folder, against the two ways a save
// can go wrong besides a full disk: a link planted at a name the save
// writes, and a kill at any step of the save.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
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
                name.find("journal") != std::string::npos || name.starts_with(".quorva."))
                names.push_back(name);
        }
        return names;
    }

    // A save of `line` in a child process, killed at `step` as a kill
    // would stop it; false when the save ended before its step.
    static bool Kill_Save_At(int step, const std::string& line);

    // Makes the database `name` a link to `target` in the folder "synced",
    // which then holds `bytes`; that folder.
    fs::path Keep_As_Link(const char* name, const char* target, const std::string& bytes) {
        const fs::path synced = root_ / "synced";
        fs::create_directories(synced);
        Write(synced / target, bytes);
        fs::remove(dir_ / name);
        fs::create_symlink(synced / target, dir_ / name);
        return synced;
    }

    fs::path root_, dir_;
};

// The names in `folder` of the hidden files that a save makes.
std::vector<std::string> Hidden_Save_Files(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().starts_with(".quorva.")) names.push_back(entry.path().string());
    return names;
}

// A link planted at any name the save writes, pointing at a file of the
// user's or at nothing: the file it points to is neither changed nor made,
// and each database stays a regular file with its new text.
TEST_F(FileReplacementTest, APlantedLinkIsNeverWrittenThroughNorBecomesADatabase) {
    const std::string pid = std::to_string(::getpid());
    const fs::path victim = root_ / "victim.txt";
    // The journal and the lock are the program's names; the others are names
    // that earlier versions gave their temporary files, which are nobody's
    // now and are left as they are.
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
            const bool program_name = planted == ".quorva-save.journal" || planted == ".quorva-save.lock";
            EXPECT_EQ(Leftovers(dir_),
                      program_name ? std::vector<std::string>{} : std::vector<std::string>{planted})
                << planted;
            std::error_code ec;
            fs::remove(dir_ / planted, ec);
        }
    }
}

// A database that the user keeps as a link (into a synced folder, say)
// stays a link: its target gets the new text, beside which nothing is left.
TEST_F(FileReplacementTest, ADatabaseKeptAsALinkIsWrittenThrough) {
    const fs::path synced = Keep_As_Link("A.oma", "A-words.oma", "\r\nold{1}a\r\n");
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

bool FileReplacementTest::Kill_Save_At(int step, const std::string& line) {
    g_kill_at = step;
    const pid_t child = ::fork();
    if (child < 0) return false;
    if (child == 0) {
        SaveStepHook = [](int at) {
            if (at == g_kill_at) ::_exit(0);
        };
        Save(line);
        ::_exit(1);
    }
    int status = 0;
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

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

        ASSERT_TRUE(Kill_Save_At(c.kill_at, "killed{1}x")) << trace << ": the save ended before its step";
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

// The number of a process that has ended.
long Ended_Process() {
    const pid_t child = ::fork();
    if (child == 0) ::_exit(0);
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

// Files whose names look like a save's but that a person gave them (dated
// backups, copies, names of earlier versions' temporary files, numbers of
// processes that have ended), beside the databases and beside the target of
// a database kept as a link: they survive a start, a save, and the sweep of
// what a killed save left, while that save's own files go.
TEST_F(FileReplacementTest, FilesThatAPersonNamedSurviveStartsSavesAndSweeps) {
    const fs::path synced = Keep_As_Link("B.oma", "B-words.oma", "\r\nold{1}b\r\n");
    const std::string ended = std::to_string(Ended_Process());
    const std::string names[] = {"A.oma.old20240101",
                                 "A.oma.new2",
                                 "A.oma.old" + ended,
                                 "B-words.oma.new" + ended,
                                 "Finnish.oma.old1999",
                                 "taken-over.txt.new12345",
                                 "A.oma.taking-over",
                                 "English.oma.taking-over",
                                 ".quorva-save.journal.new" + ended};
    std::vector<std::string> planted;
    for (const fs::path& folder : {dir_, synced}) {
        for (const std::string& name : names) {
            Write(folder / name, "kept: " + name);
            planted.push_back((folder / name).string());
        }
    }
    auto expect_all_kept = [&](const char* after) {
        for (const std::string& path : planted)
            EXPECT_EQ(Read(path), "kept: " + fs::path(path).filename().string()) << after << ": " << path;
    };

    { FolderLock start(U"A.oma", 0); }
    expect_all_kept("a start");
    ASSERT_TRUE(Save("new{1}x"));
    expect_all_kept("a save");
    for (int step : {0, 2}) {
        ASSERT_TRUE(Kill_Save_At(step, "killed{1}y")) << step;
        EXPECT_FALSE(Hidden_Save_Files(synced).empty()) << "the killed save made no files at step " << step;
        { FolderLock start(U"A.oma", 0); }
        expect_all_kept(step == 0 ? "a sweep before the journal" : "a sweep after a rename");
        EXPECT_EQ(Hidden_Save_Files(dir_), std::vector<std::string>{}) << step;
        EXPECT_EQ(Hidden_Save_Files(synced), std::vector<std::string>{}) << step;
    }
    EXPECT_EQ(Read(dir_ / "A.oma"), "\r\nold{1}a\r\nnew{1}x\r\nkilled{1}y\r\n");
    EXPECT_EQ(Read(synced / "B-words.oma"), "\r\nold{1}b\r\nnew{1}x\r\nkilled{1}y\r\n");
}

// Journals that the program did not write for the files it saves: one
// naming a file against the working folder, outside the data folder, or
// out of it by "..", one whose new text is a file of the user's, and one of
// a save that still runs. Each is refused, named as the cause, and left as
// it is, and nothing it names is renamed; the save that finds it writes no
// journal over it.
TEST_F(FileReplacementTest, APlantedJournalIsRefusedNamedAndLeft) {
    const fs::path journal = dir_ / ".quorva-save.journal";
    const std::string a = (dir_ / "A.oma").string(), victim = (root_ / "victim.oma").string();
    const std::string ended = std::to_string(Ended_Process()), running = std::to_string(::getppid());
    const std::string dead_token = ended + ".abc", running_token = running + ".abc";
    struct Case {
        const char* what;
        std::string file, temp;
        bool still_running;
        FileProblem::Kind refused_as;
    };
    const Case cases[] = {
        {"a name read against the working folder", "../victim.oma",
         Save_Temporary_Name("../victim.oma", dead_token, ".new"), false, FileProblem::Kind::OutsideFolder},
        {"an absolute name elsewhere", victim, Save_Temporary_Name(victim, dead_token, ".new"), false,
         FileProblem::Kind::OutsideFolder},
        {"out of the data folder by ..", (dir_ / ".." / "victim.oma").string(),
         Save_Temporary_Name((dir_ / ".." / "victim.oma").string(), dead_token, ".new"), false,
         FileProblem::Kind::OutsideFolder},
        {"a file of the user's as the new text", a, (dir_ / "A.oma.new1").string(), false,
         FileProblem::Kind::OutsideFolder},
        {"a save that still runs", a, Save_Temporary_Name(a, running_token, ".new"), true,
         FileProblem::Kind::Unfinished},
    };
    const fs::path working = fs::current_path();
    fs::current_path(dir_);
    for (const Case& c : cases) {
        Write(victim, "precious");
        const std::string temp = fs::absolute(c.temp).lexically_normal().string();
        Write(temp, "planted{1}x\r\n");
        const std::string identity = Process_Identity(std::stol(c.still_running ? running : ended));
        const std::string text =
            Save_Journal_Text(identity, c.still_running ? running_token : dead_token, {{c.file, c.temp}});
        Write(journal, text);
        const std::string a_before = Read(a);

        EXPECT_FALSE(Save("new{1}x")) << c.what;
        EXPECT_EQ(Last_File_Problem().kind, c.refused_as) << c.what;
        EXPECT_EQ(Last_File_Problem().path, journal.string()) << c.what;
        EXPECT_NE(File_Problem_Text(Last_File_Problem()).find(journal.string()), std::string::npos) << c.what;
        {
            FolderLock start(U"A.oma", 0);
            EXPECT_TRUE(start.Held()) << c.what;
            EXPECT_FALSE(start.Clean()) << c.what;
        }
        EXPECT_EQ(Read(journal), text) << c.what;
        EXPECT_EQ(Read(victim), "precious") << c.what;
        EXPECT_EQ(Read(a), a_before) << c.what;
        EXPECT_EQ(Read(temp), "planted{1}x\r\n") << c.what;

        // Once the user has removed it, saves go on.
        fs::remove(journal);
        fs::remove(temp);
        EXPECT_TRUE(Save("after{1}y")) << c.what;
    }
    fs::current_path(working);
}

// A folder planted at the journal's or the lock's name: every save fails,
// naming that file and the cause, and touches neither database.
TEST_F(FileReplacementTest, AFolderAtTheJournalsOrTheLocksNameIsNamedAsTheCause) {
    for (const char* name : {".quorva-save.journal", ".quorva-save.lock"}) {
        fs::remove(dir_ / name);
        fs::create_directory(dir_ / name);
        EXPECT_FALSE(Save("new{1}x")) << name;
        EXPECT_EQ(Last_File_Problem().kind, FileProblem::Kind::NotAFile) << name;
        EXPECT_EQ(Last_File_Problem().path, (dir_ / name).string());
        EXPECT_EQ(Read(dir_ / "A.oma"), "\r\nold{1}a\r\n") << name;
        EXPECT_EQ(Read(dir_ / "B.oma"), "\r\nold{1}b\r\n") << name;
        EXPECT_TRUE(fs::is_directory(dir_ / name)) << name;
        fs::remove(dir_ / name);
    }
}

// A journal or a save's file of another user: the journal is refused and
// left; a new text of another user's is not renamed over a database. Only
// root can give a file to another user.
TEST_F(FileReplacementTest, AJournalOrANewTextOfAnotherUserIsNotObeyed) {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
    const fs::path journal = dir_ / ".quorva-save.journal";
    const std::string a = (dir_ / "A.oma").string();
    const std::string token = std::to_string(Ended_Process()) + ".abc";
    const std::string temp = Save_Temporary_Name(a, token, ".new");
    for (bool journal_of_other : {true, false}) {
        Write(temp, "planted{1}x\r\n");
        Write(journal, Save_Journal_Text(Process_Identity(std::stol(token)), token, {{a, temp}}));
        ASSERT_EQ(::chown(journal_of_other ? journal.c_str() : temp.c_str(), 65534, 65534), 0);
        {
            FolderLock start(U"A.oma", 0);
            EXPECT_EQ(start.Clean(), !journal_of_other);
            if (journal_of_other) {
                EXPECT_EQ(Last_File_Problem().kind, FileProblem::Kind::OtherOwner);
            }
        }
        EXPECT_EQ(Read(a), "\r\nold{1}a\r\n") << journal_of_other;
        EXPECT_EQ(fs::exists(journal), journal_of_other);
        EXPECT_EQ(Read(temp), "planted{1}x\r\n") << journal_of_other;
        fs::remove(journal);
        fs::remove(temp);
    }
}

// A link at a database's name is written through only when the link and
// the file it leads to are the user's and that file is a regular file:
// otherwise the save is refused, naming the link, and writes nothing.
TEST_F(FileReplacementTest, ADatabaseLinkIsWrittenThroughOnlyWhenItAndItsFileAreTheUsers) {
    const fs::path victim = root_ / "victim";
    struct Case {
        const char* what;
        bool needs_root;
        void (*plant)(const fs::path& victim, const fs::path& link);
    };
    const Case cases[] = {
        {"a link to a folder", false,
         [](const fs::path& victim, const fs::path& link) {
             fs::create_directory(victim);
             fs::create_symlink(victim, link);
         }},
        {"a link to a FIFO", false,
         [](const fs::path& victim, const fs::path& link) {
             ::mkfifo(victim.c_str(), 0600);
             fs::create_symlink(victim, link);
         }},
        {"a link of another user's", true,
         [](const fs::path& victim, const fs::path& link) {
             Write(victim, "precious");
             fs::create_symlink(victim, link);
             (void)::lchown(link.c_str(), 65534, 65534);
         }},
        {"a link to a file of another user's", true,
         [](const fs::path& victim, const fs::path& link) {
             Write(victim, "precious");
             (void)::chown(victim.c_str(), 65534, 65534);
             fs::create_symlink(victim, link);
         }},
        {"a link of the user's to a link of another user's", true,
         [](const fs::path& victim, const fs::path& link) {
             Write(victim, "precious");
             const fs::path middle = victim.parent_path() / "middle";
             fs::create_symlink(victim, middle);
             (void)::lchown(middle.c_str(), 65534, 65534);
             fs::create_symlink(middle, link);
         }},
    };
    for (const Case& c : cases) {
        if (c.needs_root && ::geteuid() != 0) GTEST_SKIP() << "only root can give a file to another user";
        fs::remove_all(victim);
        fs::remove(root_ / "middle");
        fs::remove(dir_ / "A.oma");
        c.plant(victim, dir_ / "A.oma");
        const bool regular = fs::is_regular_file(victim);
        EXPECT_FALSE(Replace_Files_Together({{U"A.oma", "new{1}x\r\n"}, {U"B.oma", "new{1}x\r\n"}}))
            << c.what;
        EXPECT_EQ(Last_File_Problem().kind, FileProblem::Kind::LinkRefused) << c.what;
        EXPECT_EQ(Last_File_Problem().path, (dir_ / "A.oma").string()) << c.what;
        if (regular) {
            EXPECT_EQ(Read(victim), "precious") << c.what;
        }
        EXPECT_EQ(Read(dir_ / "B.oma"), "\r\nold{1}b\r\n") << c.what;
        EXPECT_TRUE(fs::is_symlink(dir_ / "A.oma")) << c.what;
        EXPECT_EQ(Hidden_Save_Files(dir_), std::vector<std::string>{}) << c.what;
    }
}

// A save killed after its journal whose process number has since been
// taken by another running process is still finished at the next start.
TEST_F(FileReplacementTest, AKilledSaveIsFinishedThoughItsNumberNowNamesARunningProcess) {
    ASSERT_TRUE(Kill_Save_At(2, "killed{1}x"));
    const std::string a = (dir_ / "A.oma").string(), b = (dir_ / "B.oma").string();
    ASSERT_EQ(Read(a), "\r\nold{1}a\r\nkilled{1}x\r\n");
    // The journal as the killed save would have written it had its number
    // been 1, the first process, which runs; its start is another.
    std::string identity = Process_Identity(1);
    const size_t tick = identity.find(' ') + 1;
    ASSERT_NE(identity.substr(tick, 1), "-") << "no start time of process 1 to tell it by";
    identity.insert(tick, "1");
    const std::string token = "1.abc";
    std::string b_temp;
    for (const std::string& name : Hidden_Save_Files(dir_))
        if (name.ends_with(".B.oma.new")) b_temp = name;
    ASSERT_FALSE(b_temp.empty());
    fs::rename(b_temp, Save_Temporary_Name(b, token, ".new"));
    Write(dir_ / ".quorva-save.journal", Save_Journal_Text(identity, token,
                                                           {{a, Save_Temporary_Name(a, token, ".new")},
                                                            {b, Save_Temporary_Name(b, token, ".new")}}));

    {
        FolderLock start(U"A.oma", 0);
        EXPECT_TRUE(start.Clean());
    }
    EXPECT_EQ(Read(a), "\r\nold{1}a\r\nkilled{1}x\r\n");
    EXPECT_EQ(Read(b), "\r\nold{1}b\r\nkilled{1}x\r\n");
    EXPECT_FALSE(fs::exists(dir_ / ".quorva-save.journal"));
    EXPECT_EQ(Leftovers(dir_), std::vector<std::string>{});
}

// A journal damaged after a kill (a byte changed, cut short, emptied): the
// save is undone from the old files' second names, so both databases hold
// their old texts, and nothing of it is left.
TEST_F(FileReplacementTest, ASaveWhoseJournalIsDamagedAfterAKillIsUndone) {
    struct Case {
        int kill_at;
        const char* damage;
    };
    const Case cases[] = {{2, "a byte"}, {2, "cut short"}, {2, "emptied"}, {3, "a byte"}, {1, "a byte"}};
    const fs::path journal = dir_ / ".quorva-save.journal";
    for (const Case& c : cases) {
        const std::string trace = std::string(c.damage) + " after step " + std::to_string(c.kill_at);
        Write(dir_ / "A.oma", "\r\nold{1}a\r\n");
        Write(dir_ / "B.oma", "\r\nold{1}b\r\n");
        ASSERT_TRUE(Kill_Save_At(c.kill_at, "killed{1}x")) << trace;
        std::string text = Read(journal);
        ASSERT_GT(text.size(), 60u) << trace;
        const std::string damage = c.damage;
        if (damage == "a byte") text[text.size() / 2] ^= 0x01;
        if (damage == "cut short") text.resize(text.size() - 7);
        if (damage == "emptied") text.clear();
        Write(journal, text);

        {
            FolderLock start(U"A.oma", 0);
            EXPECT_TRUE(start.Clean()) << trace;
        }
        EXPECT_EQ(Read(dir_ / "A.oma"), "\r\nold{1}a\r\n") << trace;
        EXPECT_EQ(Read(dir_ / "B.oma"), "\r\nold{1}b\r\n") << trace;
        EXPECT_EQ(Leftovers(dir_), std::vector<std::string>{}) << trace;
    }
}

// A save of an earlier build that was killed after its journal: the
// journal holds the checksum such builds wrote (the values below are theirs),
// and the save is still finished at the next start, not undone.
TEST_F(FileReplacementTest, AJournalOfAnEarlierBuildIsStillFinished) {
    EXPECT_EQ(Earlier_Journal_Checksum(""), 0xb5b4e92425f6719cull);
    EXPECT_EQ(Earlier_Journal_Checksum("quorva save journal 2\n"), 0x827acdd067ab148bull);
    EXPECT_EQ(Earlier_Journal_Checksum("quorva save journal 2\n123 456\n1.abc\n/tmp/x/A.oma\n"
                                       "/tmp/x/.quorva.1.abc.A.oma.new\n"),
              0x0217de1099a12029ull);

    ASSERT_TRUE(Kill_Save_At(2, "killed{1}x"));
    const fs::path journal = dir_ / ".quorva-save.journal";
    std::string text = Read(journal);
    const size_t sum = text.rfind("sum ");
    ASSERT_NE(sum, std::string::npos);
    ASSERT_EQ(text.size() - sum, 4u + 16u + 1u);
    const std::string body = text.substr(0, sum);
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx",
                  static_cast<unsigned long long>(Earlier_Journal_Checksum(body)));
    Write(journal, body + "sum " + hex + "\n");

    {
        FolderLock start(U"A.oma", 0);
        EXPECT_TRUE(start.Clean());
    }
    EXPECT_EQ(Read(dir_ / "A.oma"), "\r\nold{1}a\r\nkilled{1}x\r\n");
    EXPECT_EQ(Read(dir_ / "B.oma"), "\r\nold{1}b\r\nkilled{1}x\r\n");
    EXPECT_FALSE(fs::exists(journal));
    EXPECT_EQ(Leftovers(dir_), std::vector<std::string>{});
}

}  // namespace
}  // namespace quorva
