// The slot helpers that every rule uses: the code grid, tags, word lists and
// whole-word replacement.
#include "sentence/slots.h"

#include <gtest/gtest.h>

namespace quorva {

namespace {

void New_Sentence() {
    Reset_Run_Arrays();
    Reset_Sentence_State();
    SourceIndex = 1;
}

}  // namespace

TEST(SlotHelpers, RelativeSlotsAreSafeOutsideTheArrays) {
    New_Sentence();
    SourceWords[1] = U"kissa";
    SourceWords[3] = U"on";
    EXPECT_EQ(S(0), U"kissa");
    EXPECT_EQ(S(2), U"on");
    EXPECT_EQ(S(-4), U"");
    S(-4) = U"lost";
    EXPECT_EQ(S(-4), U"");
    TargetIndex = kSlotCount;
    T(1) = U"past the end";
    EXPECT_EQ(T(1), U"");
    EXPECT_EQ(TargetWords[kSlotCount + 1], U"");
}

// A word that gets a second code keeps only the second, and the next word's
// code still lands on its own slot.
TEST(SlotHelpers, AppendCodeKeepsTheGrid) {
    New_Sentence();
    TargetIndex = 1;  // first word
    Append_Code(U"01");
    TargetIndex = 3;  // second word, after the separator in slot 2
    Append_Code(U"03");
    Append_Code(U"05");  // a later rule gives the same word another code
    EXPECT_EQ(ClassCodes, U"0105");
    TargetIndex = 4;  // the word's separator already added
    Append_Code(U"09");
    EXPECT_EQ(ClassCodes, U"0109");
    EXPECT_EQ(CodeAt(3), U"09");
    // A trail that lags behind its slots is not padded.
    TargetIndex = 9;
    Append_Code(U"01");
    EXPECT_EQ(ClassCodes, U"010901");
}

TEST(SlotHelpers, CodeSearchAndRewriteStayOnTheGrid) {
    New_Sentence();
    ClassCodes = U"0108950878";
    EXPECT_EQ(Find_Code(U"08"), 3);
    EXPECT_EQ(Find_Code(U"78"), 9);
    EXPECT_EQ(Find_Code(U"89"), 0);  // "0895" holds "89" across two codes
    EXPECT_EQ(Find_Code(U"10"), 0);
    EXPECT_EQ(Find_Code(U"0895"), 3);
    EXPECT_FALSE(Has_Code(U""));
    Replace_Code(U"08", U"88");
    EXPECT_EQ(ClassCodes, U"0188958878");
    ClassCodes = U"9888";
    Replace_Code(U"88", U"01");
    EXPECT_EQ(ClassCodes, U"9801");
    Set_Code_At(3, U"8888");  // never lengthens the trail
    EXPECT_EQ(ClassCodes, U"9888");
    EXPECT_TRUE(CodesEnd(U"88"));
    EXPECT_TRUE(CodesEnd(U"9888"));
    EXPECT_FALSE(CodesEnd(U""));
    Remove_Last_Code();
    EXPECT_EQ(ClassCodes, U"98");
}

TEST(SlotHelpers, ClassCodeHasTwoDigits) {
    EXPECT_EQ(Class_Code(5), U"05");
    EXPECT_EQ(Class_Code(29), U"29");
    EXPECT_EQ(Class_Code(0), U"00");
}

TEST(SlotHelpers, TagsKeepTheirLength) {
    New_Sentence();
    Set_Tag_At(3, U"pr");
    Set_Tag_At(5, U"pp");
    EXPECT_EQ(TagAt(3), U"pr");
    EXPECT_EQ(TagAt(3, 4), U"prpp");
    Set_Tag_At(kSlotTagsLength, U"g1");
    EXPECT_EQ(Len(SlotTags), kSlotTagsLength);
    EXPECT_EQ(Right(SlotTags, 1), U"g");
}

TEST(SlotHelpers, ListMembership) {
    struct Case {
        Text word;
        Text list;
        bool member;
    };
    const Case cases[] = {
        {U"me", U" me us them ", true},      {U"them", U" me us them ", true},
        {U"m", U" me us them ", false},      {U"", U" in  on ", false},  // an empty word is in no list
        {U"us them", U" me us them ", true}, {U"Me", U" me us ", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InList(c.word, c.list), c.member) << To_Utf8(c.word);
    EXPECT_TRUE(InList(U"book", U"*text*book*", U'*'));
    EXPECT_FALSE(InList(U"boo", U"*text*book*", U'*'));
}

TEST(SlotHelpers, WholeWordReplacement) {
    struct Case {
        Text text, word, with, expected;
    };
    const Case cases[] = {
        {U"the man said he was there", U"he", U"she", U"the man said she was there"},
        {U"he, he.", U"he", U"she", U"she, she."},
        {U"ahead he", U"he", U"she", U"ahead she"},
        {U"hänen talonsa", U"hän", U"se", U"hänen talonsa"},
        {U"is is", U"is", U"on", U"on on"},
        {U"x", U"", U"y", U"x"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Replace_Word(c.text, c.word, c.with), c.expected) << To_Utf8(c.text);
}

TEST(SlotHelpers, WordTests) {
    EXPECT_TRUE(Is_Capitalised(U"Äiti"));
    EXPECT_TRUE(Is_Capitalised(U"2024"));
    EXPECT_FALSE(Is_Capitalised(U"äiti"));
    EXPECT_FALSE(Is_Capitalised(U""));
    EXPECT_TRUE(Is_In_Capitals(U"NATO"));
    EXPECT_FALSE(Is_In_Capitals(U"Nato"));
    Direction = U"QUORVA_SE";
    EXPECT_TRUE(FiEn());
    EXPECT_FALSE(EnFi());
    EXPECT_EQ(Source_Letter(), U'S');
    EXPECT_EQ(Target_Letter(), U'E');
}

// A list written as a literal is asked through its letter sets before the
// search: every answer must be the search's for the framed word, for words
// that are entries, parts or runs of entries, in other letters or of one
// letter, and for lists with doubled blanks.
TEST(SlotHelpers, LiteralListsAnswerAsTheSearch) {
    const Text words[] = {U"me",  U"us",  U"them",   U"Me",  U"m",   U"e", U"us them", U"me us them",
                          U"the", U"hem", U"ssa",    U"ss",  U"sa",  U"a", U"lla llä", U"llä",
                          U"in",  U"on",  U"in  on", U" in", U"in ", U"",  U"ä",       U"x y"};
    auto expect_as_search = [&words](const auto& list, TextView text) {
        for (const Text& word : words) {
            const bool found = !word.empty() && Find_Text(text, U" " + word + U" ") != TextView::npos;
            EXPECT_EQ(InList(word, list), found) << To_Utf8(word) << "|" << To_Utf8(Text(text));
            EXPECT_EQ(In_List_Lower(word, list),
                      !word.empty() && Find_Text(text, U" " + LCase(word) + U" ") != TextView::npos)
                << To_Utf8(word) << "|" << To_Utf8(Text(text));
        }
    };
    expect_as_search(RuleList(U" me us them "), U" me us them ");
    expect_as_search(RuleList(U" ssa ssä lla llä a "), U" ssa ssä lla llä a ");
    expect_as_search(RuleList(U" in  on  x y "), U" in  on  x y ");
    static constexpr RuleList kNamed = U" hem the ä ";
    expect_as_search(kNamed, kNamed.view);
    // A list that is no literal has no sets and is searched.
    const Text built = U" me us them ";
    expect_as_search(RuleList(built), built);
    // Written in the call itself.
    EXPECT_TRUE(InList(U"us them", U" me us them "));
    EXPECT_FALSE(InList(U"hem", U" me us them "));
    EXPECT_TRUE(In_List_Lower(U"Them", U" me us them "));
}

}  // namespace quorva
