// The vector decoding of Windows-1252 and the line reader that finds line
// breaks eight bytes at a time, each against the plain byte-by-byte way.
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/channels.h"

namespace quorva {
namespace {

Text Plain_Decode(std::string_view bytes) {
    Text out;
    for (char b : bytes)
        out.push_back(Cp1252_To_Char(static_cast<unsigned char>(b)));
    return out;
}

// The lines of `bytes` as a reader byte by byte splits them: up to a CR or
// LF, then one CR and one LF are taken as the break.
std::vector<std::string> Plain_Lines(const std::string& bytes) {
    std::vector<std::string> lines;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = pos;
        while (end < bytes.size() && bytes[end] != '\r' && bytes[end] != '\n')
            ++end;
        lines.push_back(bytes.substr(pos, end - pos));
        if (end < bytes.size() && bytes[end] == '\r') ++end;
        if (end < bytes.size() && bytes[end] == '\n') ++end;
        pos = end;
    }
    return lines;
}

TEST(Cp1252Decoding, EveryLengthAndOffsetDecodesAsByteByByte) {
    // ASCII runs longer than a vector, ä and ö (their own code points), the
    // 32 bytes that take the table at every place in a run, and every byte.
    std::string text;
    for (int k = 0; k < 6; ++k)
        text += "moosekseen kirja;1:1 ";
    text += "p\xE4\xE4 \xF6ljy\x80\x9F\x93\x94\x96 ";
    for (int b = 0; b < 256; ++b)
        text.push_back(static_cast<char>(b));
    for (int k = 0; k < 40; ++k)
        text += k % 3 == 0 ? "\x85" : "ab";
    for (size_t start = 0; start < text.size(); start += 5)
        for (size_t length = 0; length <= 80 && start + length <= text.size(); ++length) {
            const std::string_view bytes(text.data() + start, length);
            ASSERT_EQ(From_Cp1252(bytes), Plain_Decode(bytes))
                << "at " << start << ", " << length << " bytes";
        }
    // Texts of hundreds of bytes, as a bucket's lines are, decoded as one
    // piece: every length over several hundred, with the mapped bytes
    // standing at every place of a run.
    std::string long_mixed;
    while (long_mixed.size() < 2'400)
        long_mixed += text;
    for (size_t length = 400; length <= 1'000; ++length) {
        const std::string_view bytes(long_mixed.data(), length);
        ASSERT_EQ(From_Cp1252(bytes), Plain_Decode(bytes)) << length << " bytes";
    }
    EXPECT_EQ(From_Cp1252(long_mixed), Plain_Decode(long_mixed));
    const std::string long_text(100'000, 'a');
    EXPECT_EQ(From_Cp1252(long_text), Text(100'000, U'a'));
    EXPECT_EQ(From_Cp1252(""), U"");
}

class ChannelLines : public ::testing::Test {
  protected:
    void TearDown() override {
        Close_All_Channels();
        Forget_Memory_Files();
    }
    // Reads the file through Line_Input and Line_Input_Bytes and compares
    // both with the plain split.
    void Expect_Lines(const std::string& bytes) {
        Serve_From_Memory(U"lines.txt", bytes);
        const std::vector<std::string> expected = Plain_Lines(bytes);

        ASSERT_TRUE(Open_Channel(5, U"lines.txt", ChannelMode::Input));
        std::vector<std::string> got;
        std::string_view raw;
        while (Line_Input_Bytes(5, raw))
            got.emplace_back(raw);
        EXPECT_TRUE(raw.empty());
        EXPECT_EQ(got, expected);

        ASSERT_TRUE(Open_Channel(5, U"lines.txt", ChannelMode::Input));
        std::vector<Text> decoded;
        Text line = U"left over from before";
        while (Line_Input(5, line))
            decoded.push_back(line);
        EXPECT_EQ(line, U"");
        ASSERT_EQ(decoded.size(), expected.size());
        for (size_t i = 0; i < expected.size(); ++i)
            EXPECT_EQ(decoded[i], Plain_Decode(expected[i]));
        Close_Channel(5);
    }
};

TEST_F(ChannelLines, EveryKindOfBreakSplitsAsByteByByte) {
    const std::vector<std::string> files = {
        "",
        "a",
        "\r\n",
        "one\r\ntwo\r\n",
        "no final break",
        "lone\rcarriage\rreturns",
        "lone\nline\nfeeds\n",
        "\r\r\n\n\n\r",
        "two breaks\n\r in the other order",
        "seven.\r\neight...\r\nsixteen.........\r\n",
        "p\xE4\xE4sana;1:1\r\n\xF6ljy;3:1\r\n\x93quoted\x94\r\n",
    };
    for (const std::string& file : files) {
        SCOPED_TRACE(file);
        Expect_Lines(file);
    }
    // A break at every place of a sixteen-byte run and of an eight-byte
    // word, after lines of every length up to three runs.
    std::string stepped;
    for (size_t length = 0; length < 50; ++length)
        stepped += std::string(length, 'x') + (length % 2 ? "\r\n" : "\n");
    Expect_Lines(stepped);
    // A byte that the table decodes (0x80..0x9F) at every place of lines of
    // every length up to three eight-byte runs, among ASCII and ä, read
    // into one line variable one after another.
    std::string mapped;
    for (size_t length = 1; length <= 24; ++length)
        for (size_t at = 0; at < length; ++at) {
            std::string line(length, length % 2 ? 'y' : '\xE4');
            line[at] = at % 2 ? '\x85' : '\x9F';
            mapped += line + "\r\n";
        }
    Expect_Lines(mapped);
}

TEST_F(ChannelLines, TheRestOfAChannelSplitsAsItsLines) {
    const std::string file = "first\r\nsecond\rthird\n\nfourth";
    Serve_From_Memory(U"rest.txt", file);
    ASSERT_TRUE(Open_Channel(5, U"rest.txt", ChannelMode::Input));
    std::string_view raw;
    ASSERT_TRUE(Line_Input_Bytes(5, raw));
    size_t pos = 99;
    const auto contents = Take_Rest_Of_Channel(5, pos);
    ASSERT_NE(contents, nullptr);
    EXPECT_EQ(pos, 7u);
    EXPECT_TRUE(Channel_Eof(5));
    // The contents outlive the channel.
    Close_Channel(5);
    std::vector<std::string> lines;
    while (Next_Line_Of(*contents, pos, raw))
        lines.emplace_back(raw);
    EXPECT_EQ(lines, (std::vector<std::string>{"second", "third", "", "fourth"}));
    EXPECT_EQ(Take_Rest_Of_Channel(5, pos), nullptr);
    EXPECT_EQ(pos, 0u);
}

TEST_F(ChannelLines, ClosedOrUnknownChannelsReadNothing) {
    std::string_view raw = "stale";
    EXPECT_FALSE(Line_Input_Bytes(6, raw));
    EXPECT_TRUE(raw.empty());
    EXPECT_FALSE(Line_Input_Bytes(-1, raw));
    EXPECT_FALSE(Line_Input_Bytes(kMaxChannel + 1, raw));
    Serve_From_Memory(U"one.txt", "line\r\n");
    ASSERT_TRUE(Open_Channel(6, U"one.txt", ChannelMode::Input));
    EXPECT_TRUE(Line_Input_Bytes(6, raw));
    EXPECT_EQ(raw, "line");
    EXPECT_FALSE(Line_Input_Bytes(6, raw));
    // A seek back reads the line again.
    ASSERT_TRUE(Seek_Channel(6, 3));
    EXPECT_TRUE(Line_Input_Bytes(6, raw));
    EXPECT_EQ(raw, "ne");
}

}  // namespace
}  // namespace quorva
