#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "runtime/channels.h"
#include "runtime/safe_array.h"
#include "runtime/yield.h"

namespace quorva {
namespace {

TEST(SafeArray, ReadsOutsideAreEmptyAndWritesOutsideAreDropped) {
    SafeArray<Text> a(3);
    a[1] = U"yksi";
    a[3] = U"kolme";
    a[4] = U"lost";
    a[-1] = U"lost";
    EXPECT_EQ(a[1], U"yksi");
    EXPECT_EQ(a[4], U"");
    EXPECT_EQ(a[-1], U"");
    EXPECT_EQ(a.UBound(), 3);
    a.ReDim_Preserve(5);
    EXPECT_EQ(a[3], U"kolme");
    EXPECT_EQ(a[5], U"");
    a.ReDim(2);
    EXPECT_EQ(a[1], U"");
    const SafeArray<long> numbers(1);
    EXPECT_EQ(numbers[7], 0);
}

// The bounds go with the elements through every resize, copy and move: an
// array moved from holds nothing, so a read of a slot it had is empty and a
// write there is dropped, and the array it went to reads every slot it had.
TEST(SafeArray, BoundsFollowTheElementsThroughResizesCopiesAndMoves) {
    SafeArray<Text> a(3);
    a[3] = U"kolme";
    const SafeArray<Text> copy = a;
    EXPECT_EQ(copy.UBound(), 3);
    EXPECT_EQ(copy[3], U"kolme");
    SafeArray<Text> moved(std::move(a));
    EXPECT_EQ(moved.UBound(), 3);
    EXPECT_EQ(moved[3], U"kolme");
    EXPECT_EQ(a.UBound(), -1);
    EXPECT_EQ(a[0], U"");
    a[0] = U"lost";
    EXPECT_EQ(a[0], U"");
    SafeArray<Text> assigned(1);
    assigned = std::move(moved);
    EXPECT_EQ(assigned.UBound(), 3);
    EXPECT_EQ(assigned[3], U"kolme");
    EXPECT_EQ(moved.UBound(), -1);
    EXPECT_EQ(moved[3], U"");
    a = copy;
    EXPECT_EQ(a[3], U"kolme");
    a.ReDim_Preserve(0);
    EXPECT_EQ(a.UBound(), 0);
    EXPECT_EQ(a[3], U"");
    a.ReDim(-1);
    EXPECT_EQ(a.UBound(), -1);
    EXPECT_EQ(a[0], U"");
}

class Channels : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("quorva_channels_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
        std::filesystem::copy_file(std::string(QUORVA_TEST_FIXTURES) + "/channel.txt", dir_ / "Channel.TXT",
                                   std::filesystem::copy_options::overwrite_existing);
        Set_Program_Folder(dir_.string());
    }
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

TEST_F(Channels, ReadsLinesCaseInsensitivelyAndSeeksByByte) {
    ASSERT_TRUE(Open_Channel(3, U"channel.txt", ChannelMode::Input));
    Text line;
    ASSERT_TRUE(Line_Input(3, line));
    EXPECT_EQ(line, U"first line");
    EXPECT_EQ(Channel_Position(3), 13);
    ASSERT_TRUE(Line_Input(3, line));
    EXPECT_EQ(line, U"käsi öljä");
    ASSERT_TRUE(Line_Input(3, line));
    EXPECT_EQ(line, U"\u201Cquoted\u201D");
    ASSERT_TRUE(Line_Input(3, line));
    EXPECT_EQ(line, U"last");  // the last line needs no line break
    EXPECT_TRUE(Channel_Eof(3));
    EXPECT_FALSE(Line_Input(3, line));
    EXPECT_EQ(line, U"");

    // Byte 18 is the blank inside the second line ("käsi" is four bytes).
    ASSERT_TRUE(Seek_Channel(3, 17));
    ASSERT_TRUE(Line_Input(3, line));
    EXPECT_EQ(line, U" ölj\u00e4");
    EXPECT_FALSE(Seek_Channel(3, 0));
    EXPECT_FALSE(Seek_Channel(3, 1000));
    ASSERT_TRUE(Line_Input(3, line));  // a failed seek does not move the channel
    EXPECT_EQ(line, U"\u201Cquoted\u201D");

    // The seek and the read in one call: the line from that byte, the
    // channel moved past it. A refused position reads nothing and leaves
    // both the line and the channel as they were; a line longer than asked
    // for is passed over, and the byte after the end holds no line: both
    // leave the line as it was.
    ASSERT_TRUE(Line_Input_At(3, 17, line, 8));
    EXPECT_EQ(line, U" ölj\u00e4");
    EXPECT_FALSE(Line_Input_At(3, 0, line, 8));
    EXPECT_FALSE(Line_Input_At(3, 1000, line, 8));
    EXPECT_EQ(line, U" ölj\u00e4");
    ASSERT_TRUE(Line_Input(3, line));
    EXPECT_EQ(line, U"\u201Cquoted\u201D");
    EXPECT_FALSE(Line_Input_At(3, 1, line, 9));
    EXPECT_EQ(line, U"\u201Cquoted\u201D");
    EXPECT_EQ(Channel_Position(3), 13);
    ASSERT_TRUE(Line_Input_At(3, 1, line, 10));
    EXPECT_EQ(line, U"first line");
    EXPECT_FALSE(Line_Input_At(3, Channel_Length(3) + 1, line, 8));
    EXPECT_EQ(line, U"first line");
    EXPECT_TRUE(Channel_Eof(3));
    EXPECT_FALSE(Line_Input_At(4, 1, line, 8));  // a channel never opened
}

TEST_F(Channels, ClosedOrMissingChannelsReadNothing) {
    Text line = U"stale";
    EXPECT_FALSE(Open_Channel(4, U"no such file", ChannelMode::Input));
    EXPECT_FALSE(Line_Input(4, line));
    EXPECT_EQ(line, U"");
    EXPECT_FALSE(Seek_Channel(4, 1));
    EXPECT_FALSE(Line_Input(9999, line));
    EXPECT_FALSE(Print_Line(4, U"x"));
}

TEST_F(Channels, AppendWritesWindows1252LinesAndDeleteRemoves) {
    ASSERT_TRUE(Open_Channel(2, U"Finnish.oma", ChannelMode::Append));
    EXPECT_TRUE(Print_Line(2, U"käsi{1}hand"));
    Close_Channel(2);
    ASSERT_TRUE(Open_Channel(2, U"finnish.OMA", ChannelMode::Append));
    EXPECT_TRUE(Print_Line(2, U"€"));
    Close_Channel(2);
    std::ifstream in(dir_ / "Finnish.oma", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    EXPECT_EQ(bytes, "k\xe4si{1}hand\r\n\x80\r\n");
    EXPECT_EQ(File_Length(U"FINNISH.oma"), 16);
    EXPECT_TRUE(Delete_File(U"finnish.oma"));
    EXPECT_FALSE(File_Exists(U"Finnish.oma"));
    EXPECT_EQ(File_Length(U"Finnish.oma"), -1);
}

TEST_F(Channels, CloseAllLeavesHeldChannelsOpen) {
    ASSERT_TRUE(Open_Channel(47, U"channel.txt", ChannelMode::Input));
    ASSERT_TRUE(Open_Channel(11, U"channel.txt", ChannelMode::Input));
    {
        ChannelHold hold(47);
        Close_All_Channels();
        EXPECT_TRUE(Is_Channel_Open(47));
        EXPECT_FALSE(Is_Channel_Open(11));
    }
    Close_All_Channels();
    EXPECT_FALSE(Is_Channel_Open(47));
}

TEST_F(Channels, MemoryFilesServeReadsAndAChangedFileIsReadAgain) {
    Serve_From_Memory(U"Fixture.db", "ab;1:1\r\n");
    Text whole;
    ASSERT_TRUE(Read_Whole_File(U"fixture.db", whole));
    EXPECT_EQ(whole, U"ab;1:1\r\n");

    ASSERT_TRUE(Write_Whole_File(U"grow.txt", U"one"));
    ASSERT_TRUE(Read_Whole_File(U"grow.txt", whole));
    ASSERT_TRUE(Write_Whole_File(U"grow.txt", U"one two"));
    ASSERT_TRUE(Read_Whole_File(U"grow.txt", whole));
    EXPECT_EQ(whole, U"one two");
}

// Files replaced together: all of them or none, with their permissions,
// nothing left beside them; and the lock that makes two running copies of
// the program take turns.
TEST_F(Channels, FilesAreReplacedTogetherOrNotAtAll) {
    namespace fs = std::filesystem;
    ASSERT_TRUE(Write_Whole_File(U"A.oma", U"old a"));
    fs::permissions(dir_ / "A.oma", fs::perms::owner_read | fs::perms::owner_write);
    ASSERT_TRUE(Replace_Files_Together({{U"a.OMA", "new a"}, {U"B.oma", "new b"}}));
    std::string bytes;
    bool missing = false;
    ASSERT_TRUE(Read_File_Now(U"A.oma", bytes, missing));
    EXPECT_EQ(bytes, "new a");
    ASSERT_TRUE(Read_File_Now(U"B.oma", bytes, missing));
    EXPECT_EQ(bytes, "new b");
    EXPECT_EQ(fs::status(dir_ / "A.oma").permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write);

    // The disk fills in the second file's new text; or the second name is a
    // folder: neither file changes.
    Fail_Writes_After(7);
    EXPECT_FALSE(Replace_Files_Together({{U"A.oma", "newer a"}, {U"B.oma", "newer b"}}));
    Fail_Writes_After(-1);
    fs::create_directory(dir_ / "C.oma");
    EXPECT_FALSE(Replace_Files_Together({{U"A.oma", "newer a"}, {U"C.oma", "newer c"}}));
    ASSERT_TRUE(Read_File_Now(U"A.oma", bytes, missing));
    EXPECT_EQ(bytes, "new a");
    ASSERT_TRUE(Read_File_Now(U"B.oma", bytes, missing));
    EXPECT_EQ(bytes, "new b");
    EXPECT_FALSE(Read_File_Now(U"C.oma", bytes, missing));
    EXPECT_FALSE(missing);
    EXPECT_FALSE(Read_File_Now(U"D.oma", bytes, missing));
    EXPECT_TRUE(missing);
    for (const auto& entry : fs::directory_iterator(dir_)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(name.find(".oma.") == std::string::npos) << name;
    }

    {
        FolderLock first(U"A.oma", 0);
        ASSERT_TRUE(first.Held());
        FolderLock second(U"B.oma", 0);
        EXPECT_FALSE(second.Held());
    }
    FolderLock third(U"B.oma", 0);
    EXPECT_TRUE(third.Held());
}

int g_yields = 0;
TEST(Yield, HookIsCalledOnlyWhenInstalled) {
    Yield_To_Window();
    Set_Yield_Handler([] { ++g_yields; });
    Yield_To_Window();
    Yield_To_Window();
    Set_Yield_Handler(nullptr);
    Yield_To_Window();
    EXPECT_EQ(g_yields, 2);
}

}  // namespace
}  // namespace quorva
