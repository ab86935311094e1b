// Where files are found: data files in the program's folder (beside the
// executable or in an install's data folder), the user's databases in the
// user's data folder, and the take-over of databases an earlier version kept
// beside the program.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>

#include "runtime/channels.h"
#include "runtime/folders.h"

namespace quorva {
namespace {

namespace fs = std::filesystem;

std::string Read(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void Write(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// Sets an environment variable for the length of a scope.
class ScopedEnv {
  public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }

  private:
    const char* name_;
    std::optional<std::string> old_;
};

class Folders : public ::testing::Test {
  protected:
    void SetUp() override {
        root_ = fs::temp_directory_path() / ("quorva_folders_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_);
        saved_program_ = Program_Folder();
    }
    void TearDown() override {
        Close_All_Channels();
        Set_Program_Folder(saved_program_);
        Set_User_Folder("");
        fs::remove_all(root_);
    }
    fs::path root_;
    std::string saved_program_;
};

TEST(UserFiles, AreTheDatabasesAndTheFilesKeptBesideThem) {
    struct Case {
        const char32_t* name;
        bool user;
    };
    const Case cases[] = {
        {U"Finnish.oma", true},
        {U"english.OMA", true},
        {U"Finnish.oma.tmp", true},
        {U"English.oma.lock", true},
        {U"Finnish.db", false},
        {U"Quorva.mph", false},
        {U"finnish.wds", false},
        {U"x.omaksi", false},
        {U".oma", false},
        {U"", false},
        {U"sub/Finnish.oma", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Is_User_File(c.name), c.user) << To_Utf8(c.name);
}

TEST_F(Folders, UserDatabasesResolveInTheUserFolderAndDataFilesInTheProgramFolder) {
    fs::path program = root_ / "bin", user = root_ / "user";
    Write(program / "Finnish.db", "index\r\n");
    Write(program / "Finnish.oma", "old{9}beside the program\r\n");
    Write(user / "finnish.oma", "talo{9}house\r\n");
    Set_Program_Folder(program.string());

    // Until the program sets a user's folder, the databases are the program
    // folder's (as the tests of the save and the reader use them).
    EXPECT_EQ(Resolve_File(U"Finnish.oma"), (program / "Finnish.oma").string());

    Set_User_Folder(user.string());
    EXPECT_EQ(User_Folder(), user.string());
    EXPECT_EQ(Resolve_File(U"Finnish.oma"), (user / "finnish.oma").string());
    EXPECT_EQ(Resolve_File(U"finnish.db"), (program / "Finnish.db").string());
    Text contents;
    ASSERT_TRUE(Read_Whole_File(U"Finnish.oma", contents));
    EXPECT_EQ(contents, U"talo{9}house\r\n");

    // A new database is written in the user's folder, through a channel.
    ASSERT_TRUE(Open_Channel(7, U"English.oma", ChannelMode::Append));
    ASSERT_TRUE(Print_Line(7, U"house{9}talo"));
    Close_Channel(7);
    EXPECT_EQ(Read(user / "English.oma"), "house{9}talo\r\n");
    EXPECT_FALSE(fs::exists(program / "English.oma"));
    EXPECT_TRUE(Delete_File(U"English.oma"));
    EXPECT_FALSE(fs::exists(user / "English.oma"));
}

TEST_F(Folders, TheUserFolderFollowsXdgDataHomeOrTheHomeFolder) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/data/of/user");
        EXPECT_EQ(Default_User_Folder(), "/data/of/user/quorva");
    }
    {
        // A relative XDG_DATA_HOME is not valid and is passed over.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/data");
        ScopedEnv home("HOME", "/home/someone");
        EXPECT_EQ(Default_User_Folder(), "/home/someone/.local/share/quorva");
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/someone");
        EXPECT_EQ(Default_User_Folder(), "/home/someone/.local/share/quorva");
    }
}

TEST_F(Folders, DataFilesAreFoundBesideTheProgramOrInTheInstallsDataFolder) {
    // A build: the data files beside the executable.
    fs::path build = root_ / "build" / "bin";
    Write(build / "Quorva.mph", "x");
    EXPECT_EQ(Find_Program_Folder(build.string()), build.string());

    // An install: <prefix>/bin and <prefix>/share/quorva.
    fs::path prefix = root_ / "prefix";
    fs::create_directories(prefix / "bin");
    Write(prefix / "share" / "quorva" / "Quorva.mph", "x");
    EXPECT_EQ(fs::path(Find_Program_Folder((prefix / "bin").string())),
              (prefix / "share" / "quorva").lexically_normal());

    // Neither: the executable's folder, so that messages name it.
    fs::path bare = root_ / "bare" / "bin";
    fs::create_directories(bare);
    EXPECT_EQ(Find_Program_Folder(bare.string()), bare.string());
}

TEST_F(Folders, AnOldDatabaseBesideTheProgramIsTakenOverOnceAndNeverLost) {
    fs::path old_folder = root_ / "bin", user = root_ / "xdg" / "quorva";
    Write(old_folder / "finnish.oma", "talo{9}house\r\nkissa{9}cat\r\n");
    Write(old_folder / "Quorva.mph", "x");

    auto notes = Take_Over_Old_User_Files(old_folder.string(), user.string());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].kind, TakeOverNote::Kind::Moved);
    EXPECT_EQ(notes[0].pairs, 2);
    EXPECT_NE(Take_Over_Line(notes[0]).find("took over"), std::string::npos) << Take_Over_Line(notes[0]);
    EXPECT_EQ(Read(user / "Finnish.oma"), "talo{9}house\r\nkissa{9}cat\r\n");
    EXPECT_FALSE(fs::exists(old_folder / "finnish.oma"));
    EXPECT_TRUE(fs::exists(old_folder / "Quorva.mph"));
    // Only the database, and the save lock that every save keeps there.
    for (const auto& entry : fs::directory_iterator(user)) {
        if (entry.path().filename() != ".quorva-save.lock") {
            EXPECT_EQ(entry.path().filename(), "Finnish.oma") << "a file left behind: " << entry.path();
        }
    }

    // Taken over once: a second start finds nothing more to do.
    EXPECT_TRUE(Take_Over_Old_User_Files(old_folder.string(), user.string()).empty());
    EXPECT_EQ(Read(user / "Finnish.oma"), "talo{9}house\r\nkissa{9}cat\r\n");
}

// Where the user's folder has a database of its own, the old file's pairs
// for words it lacks are added, in the user's file's encoding; its own pairs
// stay; the old file is left as it was; and it is done once, also after an
// earlier version noted the old file without adding anything.
TEST_F(Folders, AnOldDatabaseAddsThePairsTheUserFolderLacksOnce) {
    fs::path old_folder = root_ / "bin", user = root_ / "xdg" / "quorva";
    struct Case {
        const char* what;
        std::string old_bytes, user_bytes, listed;
        long pairs;
        std::string user_after;
        long left_out = 0;  // pairs whose letters the user's file cannot hold
    };
    const Case cases[] = {
        {"the user's pair stays, the missing ones come after it",
         "\r\nkissa{1}cat\r\nkoira{1}dog\r\ntalo{1}house\r\n", "\r\nkissa{1}tiger\r\n", "", 2,
         "\r\nkissa{1}tiger\r\nkoira{1}dog\r\ntalo{1}house\r\n"},
        {"the first of a word only, no malformed line, a break before",
         "koira{1}dog\r\nkoira{1}wolf\r\nx{1\r\n{1}y\r\n", "\r\nkissa{1}tiger", "", 1,
         "\r\nkissa{1}tiger\r\nkoira{1}dog\r\n"},
        {"Windows-1252 into a text editor's UTF-8", "\r\n\xe4iti{1}mother\r\n",
         "\xEF\xBB\xBF\r\nty\xC3\xB6{1}work\r\n", "", 1,
         "\xEF\xBB\xBF\r\nty\xC3\xB6{1}work\r\n\xC3\xA4iti{1}mother\r\n"},
        {"UTF-8 into Windows-1252, a letter it cannot hold left out",
         "\r\n\xC3\xA4iti{1}mother\r\n\xC5\x91{1}x\r\n", "\r\nty\xF6{1}work\r\n", "", 1,
         "\r\nty\xF6{1}work\r\n\xE4iti{1}mother\r\n", 1},
        {"left out also when nothing else is added, each pair counted",
         "\r\nty\xC3\xB6{1}job\r\n\xC5\x91{1}x\r\n\xC5\x91{1}y\r\nz{1}\xE2\x82\xAC\xC5\x91\r\n",
         "\r\nty\xF6{1}work\r\n", "", 0, "\r\nty\xF6{1}work\r\n", 3},
        {"UTF-8 into a file of ASCII alone stays UTF-8", "\r\n\xC5\x91{1}x\r\n", "\r\ncat{1}kissa\r\n", "", 1,
         "\r\ncat{1}kissa\r\n\xC5\x91{1}x\r\n"},
        {"nothing missing", "\r\nkissa{1}cat\r\n", "\r\nkissa{1}tiger\r\n", "", 0, "\r\nkissa{1}tiger\r\n"},
        {"noted by an earlier version, which added nothing", "\r\nkoira{1}dog\r\n", "\r\nkissa{1}tiger\r\n",
         "<old path>\n", 1, "\r\nkissa{1}tiger\r\nkoira{1}dog\r\n"},
    };
    for (const Case& c : cases) {
        fs::remove_all(root_);
        Write(old_folder / "Finnish.oma", c.old_bytes);
        Write(user / "Finnish.oma", c.user_bytes);
        const std::string old_path = fs::absolute(old_folder / "Finnish.oma").lexically_normal().string();
        if (!c.listed.empty()) Write(user / "taken-over.txt", old_path + "\n");

        auto notes = Take_Over_Old_User_Files(old_folder.string(), user.string());
        ASSERT_EQ(notes.size(), 1u) << c.what;
        EXPECT_EQ(notes[0].kind, TakeOverNote::Kind::Merged) << c.what;
        EXPECT_EQ(notes[0].pairs, c.pairs) << c.what;
        EXPECT_EQ(notes[0].old_path, old_path) << c.what;
        EXPECT_EQ(notes[0].new_path, (user / "Finnish.oma").string()) << c.what;
        const std::string line = Take_Over_Line(notes[0]);
        EXPECT_NE(line.find("added " + std::to_string(c.pairs) + " word pair"), std::string::npos) << line;
        EXPECT_EQ(notes[0].left_out, c.left_out) << c.what;
        const std::string left_out = std::to_string(c.left_out) +
                                     (c.left_out == 1 ? " word pair" : " word pairs") +
                                     " left out: the user database cannot hold their letters";
        EXPECT_EQ(line.find(left_out) != std::string::npos, c.left_out > 0) << line;
        EXPECT_EQ(Read(user / "Finnish.oma"), c.user_after) << c.what;
        EXPECT_EQ(Read(old_folder / "Finnish.oma"), c.old_bytes) << c.what;

        // Once: a second start adds nothing, also when the user's file has
        // lost its pairs since.
        Write(user / "Finnish.oma", "\r\n");
        EXPECT_TRUE(Take_Over_Old_User_Files(old_folder.string(), user.string()).empty()) << c.what;
        EXPECT_EQ(Read(user / "Finnish.oma"), "\r\n") << c.what;
    }

    // The same folder for both is no take-over at all.
    EXPECT_TRUE(Take_Over_Old_User_Files(user.string(), user.string()).empty());
}

// A take-over that cannot be made leaves the old file where it is and says
// which file stood in the way and why.
TEST_F(Folders, AFailedTakeOverNamesTheFileInTheWayAndTheCause) {
    fs::path old_folder = root_ / "bin", user = root_ / "xdg" / "quorva";
    Write(old_folder / "Finnish.oma", "\r\ntalo{9}house\r\n");
    fs::create_directories(user / ".quorva-save.journal");

    auto notes = Take_Over_Old_User_Files(old_folder.string(), user.string());
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(notes[0].kind, TakeOverNote::Kind::Failed);
    EXPECT_EQ(notes[0].problem.kind, FileProblem::Kind::NotAFile);
    const std::string journal = (user / ".quorva-save.journal").string();
    EXPECT_EQ(notes[0].problem.path, journal);
    EXPECT_NE(Take_Over_Line(notes[0]).find(journal + ": a folder"), std::string::npos)
        << Take_Over_Line(notes[0]);
    EXPECT_EQ(Read(old_folder / "Finnish.oma"), "\r\ntalo{9}house\r\n");
    EXPECT_FALSE(fs::exists(user / "Finnish.oma"));
}

// A link planted at the user's database: the take-over writes nothing
// through it, names the link, and leaves the old file where it is.
TEST_F(Folders, ATakeOverWritesThroughNoPlantedLink) {
    fs::path old_folder = root_ / "bin", user = root_ / "xdg" / "quorva";
    const fs::path victim = root_ / "victim";
    for (bool another_users_file : {false, true}) {
        if (another_users_file && ::geteuid() != 0)
            GTEST_SKIP() << "only root can give a file to another user";
        fs::remove_all(root_);
        Write(old_folder / "Finnish.oma", "\r\ntalo{9}house\r\n");
        fs::create_directories(user);
        if (another_users_file) {
            Write(victim, "\r\nprecious{1}x\r\n");
            ASSERT_EQ(::chown(victim.c_str(), 65534, 65534), 0);
        } else {
            fs::create_directories(victim);
        }
        fs::create_symlink(victim, user / "Finnish.oma");

        auto notes = Take_Over_Old_User_Files(old_folder.string(), user.string());
        ASSERT_EQ(notes.size(), 1u) << another_users_file;
        EXPECT_EQ(notes[0].kind, TakeOverNote::Kind::Failed) << another_users_file;
        EXPECT_EQ(notes[0].problem.kind, FileProblem::Kind::LinkRefused) << another_users_file;
        EXPECT_EQ(notes[0].problem.path, (user / "Finnish.oma").string()) << another_users_file;
        if (another_users_file) {
            EXPECT_EQ(Read(victim), "\r\nprecious{1}x\r\n");
        }
        EXPECT_TRUE(fs::is_symlink(user / "Finnish.oma")) << another_users_file;
        EXPECT_EQ(Read(old_folder / "Finnish.oma"), "\r\ntalo{9}house\r\n") << another_users_file;
    }
}

TEST_F(Folders, AnOldDatabaseInAReadOnlyFolderIsCopiedAndNotTakenAgain) {
    if (::geteuid() == 0) GTEST_SKIP() << "a read-only folder does not stop root";
    fs::path old_folder = root_ / "bin", user = root_ / "xdg" / "quorva";
    Write(old_folder / "Finnish.oma", "talo{9}house\r\n");
    fs::permissions(old_folder, fs::perms::owner_write, fs::perm_options::remove);

    auto notes = Take_Over_Old_User_Files(old_folder.string(), user.string());
    fs::permissions(old_folder, fs::perms::owner_write, fs::perm_options::add);
    ASSERT_EQ(notes.size(), 1u);
    EXPECT_EQ(Read(user / "Finnish.oma"), "talo{9}house\r\n");
    EXPECT_TRUE(fs::exists(old_folder / "Finnish.oma"));

    // The user's copy emptied and deleted: the old one does not come back.
    fs::remove(user / "Finnish.oma");
    fs::permissions(old_folder, fs::perms::owner_write, fs::perm_options::remove);
    EXPECT_TRUE(Take_Over_Old_User_Files(old_folder.string(), user.string()).empty());
    fs::permissions(old_folder, fs::perms::owner_write, fs::perm_options::add);
    EXPECT_FALSE(fs::exists(user / "Finnish.oma"));
}

TEST_F(Folders, SetUpTakesOverFromBesideTheExecutableIntoXdgDataHome) {
    fs::path bin = root_ / "build" / "bin", xdg = root_ / "xdg";
    Write(bin / "Quorva.mph", "x");
    Write(bin / "English.oma", "house{9}talo\r\n");
    ScopedEnv env("XDG_DATA_HOME", xdg.string().c_str());

    Set_Up_Folders(bin.string());
    EXPECT_EQ(Program_Folder(), bin.string());
    EXPECT_EQ(User_Folder(), (xdg / "quorva").string());
    EXPECT_FALSE(fs::exists(bin / "English.oma"));
    Text contents;
    ASSERT_TRUE(Read_Whole_File(U"english.oma", contents));
    EXPECT_EQ(contents, U"house{9}talo\r\n");
}

// A link planted in the user's folder at any name that the start writes
// (the take-over's copy, its note, the lock, a save's journal or temporary
// files): the start writes nothing through it and makes no database a link.
TEST_F(Folders, TheStartWritesNoFileThroughAPlantedLink) {
    const std::string pid = std::to_string(::getpid());
    const std::string names[] = {"taken-over.txt",          "Finnish.oma.taking-over",
                                 "English.oma.taking-over", ".quorva-save.lock",
                                 ".quorva-save.journal",    "Finnish.oma.new" + pid,
                                 "English.oma.new" + pid,   "taken-over.txt.new" + pid};
    fs::path bin = root_ / "build" / "bin", xdg = root_ / "xdg", user = xdg / "quorva";
    const fs::path victim = root_ / "victim.txt";
    ScopedEnv env("XDG_DATA_HOME", xdg.string().c_str());
    for (const std::string& name : names) {
        for (bool dangling : {false, true}) {
            fs::remove_all(root_);
            Write(bin / "Quorva.mph", "x");
            Write(bin / "Finnish.oma", "\r\nkoira{1}dog\r\n");
            Write(bin / "English.oma", "\r\ndog{1}koira\r\n");
            Write(user / "Finnish.oma", "\r\nkissa{1}cat\r\n");
            if (!dangling) Write(victim, "precious");
            fs::create_symlink(victim, user / name);

            Set_Up_Folders(bin.string());
            Take_Over_Notes().clear();
            const std::string trace = name + (dangling ? " (dangling)" : "");
            EXPECT_EQ(Read(victim), dangling ? "" : "precious") << trace;
            EXPECT_EQ(fs::exists(victim), !dangling) << trace;
            EXPECT_EQ(Read(user / "Finnish.oma"), "\r\nkissa{1}cat\r\nkoira{1}dog\r\n") << trace;
            EXPECT_EQ(Read(user / "English.oma"), "\r\ndog{1}koira\r\n") << trace;
            // A link at a name that only earlier versions wrote is nobody's
            // file of the program's now: it stays as it was.
            const bool earlier_name =
                name.find(".new") != std::string::npos || name.ends_with(".taking-over");
            for (const auto& entry : fs::directory_iterator(user)) {
                if (earlier_name && entry.path().filename() == name) {
                    EXPECT_EQ(fs::read_symlink(entry.path()), victim) << trace;
                    continue;
                }
                EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(entry.path())))
                    << trace << ": " << entry.path();
            }
        }
    }
}

}  // namespace
}  // namespace quorva
