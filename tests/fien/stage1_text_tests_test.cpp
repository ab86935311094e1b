// The stage-1 text tests that avoid building texts must answer exactly as the
// plain tests they stand for: LCase(a) == b, LCase(a) == LCase(b),
// InList(word, list) for long and short lists, InList(LCase(word), list),
// InStr(s, " "), and the in-place Trim and LCase.
#include "fien/stage01/stage1_text_tests.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace quorva {
namespace {

struct Case_Pair {
    TextView a;
    TextView b;
};

TEST(Stage1TextTests, LowerCaseComparisonsAnswerAsLCase) {
    const std::vector<Case_Pair> cases = {
        {U"", U""},
        {U"", U"a"},
        {U"He", U"he"},
        {U"he", U"He"},
        {U"HE", U"he"},
        {U"hE", U"he"},
        {U"Hänet", U"hänet"},
        {U"HÄNET", U"hänet"},
        {U"Šaka", U"šaka"},
        {U"he ", U"he"},
        {U"hen", U"he"},
        {U"on", U"on"},
        {U"Vastapäätä", U"vastapäätä"},
        {U"A-luokka", U"a-luokka"},
        {U"12", U"12"},
        {U"ÿ", U"Ÿ"},
    };
    for (const auto& c : cases) {
        const std::string label = To_Utf8(c.a) + " / " + To_Utf8(c.b);
        EXPECT_EQ(Lower_Is(c.a, c.b), LCase(c.a) == c.b) << label;
        EXPECT_EQ(Lower_Is(c.b, c.a), LCase(c.b) == c.a) << label;
        EXPECT_EQ(Same_Lower(c.a, c.b), LCase(c.a) == LCase(c.b)) << label;
    }
    // The answers the rules rely on.
    EXPECT_TRUE(Lower_Is(U"HE", U"he"));
    EXPECT_FALSE(Lower_Is(U"he", U"HE"));
    EXPECT_TRUE(Same_Lower(U"Lahti", U"LAHTI"));
    EXPECT_FALSE(Same_Lower(U"Lahti", U"Lahtiin"));
}

TEST(Stage1TextTests, JoinsAnswersAsConcatenation) {
    struct Join_Case {
        TextView whole, head, tail;
    };
    const std::vector<Join_Case> cases = {
        {U"taloa", U"talo", U"a"},
        {U"taloa", U"talo", U"ta"},
        {U"talota", U"talo", U"ta"},
        {U"talo", U"talo", U""},
        {U"", U"", U""},
        {U"ta", U"", U"ta"},
        {U"ta", U"talo", U"ta"},
        {U"atalo", U"talo", U"a"},
        {U"talotta", U"talo", U"ttä"},
        {U"talottä", U"talo", U"ttä"},
        {U"Talota", U"talo", U"ta"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Joins(c.whole, c.head, c.tail), Text(c.whole) == Text(c.head) + Text(c.tail))
            << To_Utf8(c.whole) << " = " << To_Utf8(c.head) << " + " << To_Utf8(c.tail);
    EXPECT_TRUE(Joins(U"koiraa", U"koira", U"a"));
    EXPECT_FALSE(Joins(U"koiraa", U"koir", U"a"));
}

// InList(word, list) on a ListText as the plain search of the list's text.
bool Plain_Framed(TextView word, const ListText& list) {
    return !word.empty() && Contains(list.str(), U" " + Text(word) + U" ");
}

// The given-name lists are ListTexts: a word, or a phrase that the list's
// index turns away by a part before any search, answers as the plain search.
TEST(Stage1TextTests, WordListAnswersAsInList) {
    ListText list(U" anna pekka maija liisa ");
    const std::vector<TextView> words = {
        U"",
        U" ",
        U"  ",
        U"anna",
        U"liisa",
        U"pekka",
        U"ann",
        U"nna",
        U"anna pekka",
        U"pekka maija",
        U"maija liisa",
        U"anna maija",
        U"in the",
        U"anna in",
        U"in anna",
        U" anna",
        U"liisa ",
        U"anna  pekka",
        U"pekka maija liisa",
        U"anna pekka maija liisa",
        U"a",
        U"Anna",
        U"john paul",
    };
    for (TextView w : words)
        EXPECT_EQ(InList(w, list), Plain_Framed(w, list)) << "\"" << To_Utf8(w) << "\"";
    EXPECT_TRUE(InList(U"pekka maija", list));
    EXPECT_FALSE(InList(U"anna maija", list));
    EXPECT_FALSE(InList(U"", list));

    // The list changes between calls: replaced, then extended.
    list = U" john paul ";
    for (TextView w : words)
        EXPECT_EQ(InList(w, list), Plain_Framed(w, list)) << "after replace \"" << To_Utf8(w) << "\"";
    EXPECT_TRUE(InList(U"john paul", list));
    list += U"anna pekka ";
    for (TextView w : words)
        EXPECT_EQ(InList(w, list), Plain_Framed(w, list)) << "after append \"" << To_Utf8(w) << "\"";
    EXPECT_TRUE(InList(U"paul anna pekka", list));

    // A list of double blanks and an empty list.
    list = U"  anna  pekka  ";
    for (TextView w : words)
        EXPECT_EQ(InList(w, list), Plain_Framed(w, list)) << "double blanks \"" << To_Utf8(w) << "\"";
    list = U"";
    for (TextView w : words)
        EXPECT_EQ(InList(w, list), Plain_Framed(w, list)) << "empty list \"" << To_Utf8(w) << "\"";

    // More lists asked about in turn than keys are kept for, twice over, and
    // a list whose words begin or end with ä and ö; lists without an outer
    // blank.
    std::vector<ListText> lists;
    for (TextView text : {U" anna pekka ", U" maija liisa ", U"anna liisa", U" äiti öljy ", U" a ",
                          U" john paul anna ", U"  "})
        lists.emplace_back(text);
    const std::vector<TextView> more = {U"äiti", U"öljy", U"äiti öljy", U"a", U"ä", U"paul", U"liisa",
                                        U"anna liisa", U"john paul anna", U"pekka"};
    for (int round = 0; round < 2; ++round)
        for (const ListText& l : lists)
            for (const auto& group : {words, more})
                for (TextView w : group)
                    EXPECT_EQ(InList(w, l), Plain_Framed(w, l))
                        << "\"" << To_Utf8(w) << "\" in \"" << To_Utf8(l) << "\"";
    // The same list object changed after its keys were made.
    lists[0] = U" öljy ";
    EXPECT_TRUE(InList(U"öljy", lists[0]));
    EXPECT_FALSE(InList(U"anna", lists[0]));
    lists[0] += U"anna ";
    EXPECT_TRUE(InList(U"anna", lists[0]));
    EXPECT_TRUE(InList(U"öljy anna", lists[0]));
}

// The remembered answer must follow the word and the list: the same word
// asked again, another word, another list with the same text, and the list
// replaced or extended between two questions for the same word.
TEST(Stage1TextTests, RememberedListAnswerFollowsWordAndList) {
    ListText list(U" alla kohti  vastaan ");
    ListText same_text(U" alla kohti  vastaan ");
    const std::vector<TextView> words = {
        U"", U" ", U"  ", U"alla", U"alla", U"kohti", U"vastaan", U"vastaan", U"a", U"all",
        U"alla kohti", U"kohti  vastaan", U"Alla", U"ääni", U"alla",
    };
    for (int round = 0; round < 2; ++round)
        for (TextView w : words) {
            EXPECT_EQ(In_List_Again(w, list), InList(w, list)) << "\"" << To_Utf8(w) << "\"";
            EXPECT_EQ(In_List_Again(w, same_text), InList(w, same_text)) << "copy \"" << To_Utf8(w) << "\"";
        }

    // The same word before and after each change of the list.
    EXPECT_TRUE(In_List_Again(U"alla", list));
    list = U" kohti vastaan ";
    EXPECT_FALSE(In_List_Again(U"alla", list));
    EXPECT_TRUE(In_List_Again(U"kohti", list));
    EXPECT_FALSE(In_List_Again(U"päin", list));
    list += U"päin ";
    EXPECT_TRUE(In_List_Again(U"päin", list));
    list.clear();
    EXPECT_FALSE(In_List_Again(U"päin", list));
    EXPECT_FALSE(In_List_Again(U"", list));
    EXPECT_FALSE(In_List_Again(U" ", list));

    // A word too long to be kept is answered by the search and leaves the
    // kept answer as it was; one as long as can be kept is kept.
    const Text long_word(33, U'x');
    const Text kept_word(32, U'y');
    list = U" alla " + long_word + U" " + kept_word + U" ";
    EXPECT_TRUE(In_List_Again(U"alla", list));
    EXPECT_TRUE(In_List_Again(long_word, list));
    EXPECT_FALSE(In_List_Again(Text(34, U'x'), list));
    EXPECT_TRUE(In_List_Again(U"alla", list));
    EXPECT_TRUE(In_List_Again(kept_word, list));
    EXPECT_TRUE(In_List_Again(kept_word, list));
    list = U" alla ";
    EXPECT_FALSE(In_List_Again(kept_word, list));
    EXPECT_FALSE(In_List_Again(long_word, list));
}

TEST(Stage1TextTests, PositiveValueAnswersAsVal) {
    const std::vector<TextView> texts = {
        U"",    U" ",    U"0",    U"12",   U"12 kg", U" 5",   U"-5",   U"+5",  U".5",   U"0.0",
        U"1e5", U"&H10", U"&h1f", U"&H",   U"a1",    U"e5",   U"E5",   U"d2",  U"D2",   U"h10",
        U"z9",  U"Z",    U"A",    U"ä1",   U"Ö",     U"x 1",  U"year", U"\t7", U"1 000", U"@1",
    };
    for (TextView t : texts)
        EXPECT_EQ(Positive_Value(t), Val(t) > 0) << "\"" << To_Utf8(t) << "\"";
    EXPECT_TRUE(Positive_Value(U"2000"));
    EXPECT_FALSE(Positive_Value(U"e5"));
}

TEST(Stage1TextTests, PartTestAnswersAsContains) {
    const std::vector<TextView> texts = {
        U"", U" ", U"his", U" his ", U"and his dog", U"and his", U"x-in y", U"-in ", U"-in", U"a:lle",
        U":ll", U"ä:lle ö", U"his his ", U"-", U"--in  ",
    };
    const std::vector<TextView> parts = {U"", U" ", U" his ", U"-in ", U":lle", U"ä", U"his"};
    for (TextView t : texts)
        for (TextView p : parts)
            EXPECT_EQ(Contains_Part(t, p), Contains(t, p)) << "\"" << To_Utf8(t) << "\" / \"" << To_Utf8(p) << "\"";
}

TEST(Stage1TextTests, WordTestAnswersAsEquality) {
    const std::vector<TextView> words = {
        U"",   U" ", U"he",    U"He",    U"she",     U"hen",     U"were",   U"wore",    U"shop",
        U"- ", U"-", U"kello", U"Kello", U"lähtien", U"lähtiän", U"person", U"persona", U"ä",
    };
    for (TextView a : words)
        for (TextView b : words)
            EXPECT_EQ(Is_Word(a, b), a == b) << "\"" << To_Utf8(a) << "\" / \"" << To_Utf8(b) << "\"";
}

// The tests of the trail's last codes read the end of ClassCodes directly:
// they must answer as CodesEnd on every trail, the empty one, one of odd
// length, one shorter than the codes and one whose last code only ends in
// the code's digits.
TEST(Stage1TextTests, LastCodeTestsAnswerAsCodesEnd) {
    const Text saved_codes = ClassCodes;
    const long saved_class = WordClass;
    const std::vector<TextView> trails = {
        U"",     U"0",    U"1",      U"01",  U"10",     U"001",  U"0101", U"0301",
        U"0103", U"0110", U"8801",   U"880", U"010301", U"0188", U"01 ",  U" 01",
        U"05",   U"0105", U"950301", U"29",  U"88",     U"9801", U"1101", U"0011",
    };
    const Char codes[][3] = {U"01", U"03", U"05", U"88", U"10", U"11"};
    for (TextView trail : trails) {
        ClassCodes = Text(trail);
        for (const auto& code : codes)
            EXPECT_EQ(Last_Code_Is(code), CodesEnd(code))
                << "\"" << To_Utf8(trail) << "\" / " << To_Utf8(code);
        EXPECT_EQ(Last_Codes_Are(U"0301"), CodesEnd(U"0301")) << To_Utf8(trail);
        EXPECT_EQ(Last_Codes_Are(U"0103"), CodesEnd(U"0103")) << To_Utf8(trail);
        EXPECT_EQ(Last_Codes_Are(U"010301"), CodesEnd(U"010301")) << To_Utf8(trail);
        EXPECT_EQ(Last_Codes_Are(U"950301"), CodesEnd(U"950301")) << To_Utf8(trail);
        for (long word_class : {-1L, 0L, 1L, 2L, 3L, 4L, 5L, 9L, 81L}) {
            WordClass = word_class;
            EXPECT_EQ(Noun_After_Noun(), WordClass < 3 && CodesEnd(U"01"))
                << "\"" << To_Utf8(trail) << "\" class " << word_class;
        }
    }
    ClassCodes = U"0301";
    WordClass = 1;
    EXPECT_TRUE(Noun_After_Noun());
    WordClass = 3;
    EXPECT_FALSE(Noun_After_Noun());
    ClassCodes = U"010";
    WordClass = 1;
    EXPECT_FALSE(Noun_After_Noun());
    ClassCodes = saved_codes;
    WordClass = saved_class;
}

TEST(Stage1TextTests, InPlaceTrimAndLowerCaseAnswerAsTrimAndLCase) {
    const std::vector<TextView> texts = {
        U"",         U" ",         U"   ",          U"a",      U" a",    U"a ",
        U"  A  ",    U"two words", U" Two  Words ", U"HÄNET",  U" Ä Ö ", U"x\u00A0",
        U"\u00A0x ", U"\ta ",      U"Šaka Ÿ",       U"12:00 ", U"- ",
    };
    for (TextView t : texts) {
        Text trimmed(t);
        Trim_In_Place(trimmed);
        EXPECT_EQ(trimmed, Trim(t)) << "\"" << To_Utf8(t) << "\"";
        Text lowered(t);
        Lower_In_Place(lowered);
        EXPECT_EQ(lowered, LCase(t)) << "\"" << To_Utf8(t) << "\"";
    }
    Text word = U"  the house ";
    Trim_In_Place(word);
    EXPECT_EQ(word, U"the house");
}

TEST(Stage1TextTests, FirstBlankAnswersAsInStr) {
    const std::vector<TextView> texts = {U"",    U" ",   U"a",        U"a b",     U" a",
                                         U"ab ", U"ä ö", U"abc  def", U"x\u00A0y"};
    for (TextView t : texts)
        EXPECT_EQ(First_Blank(t), InStr(t, U" ")) << "\"" << To_Utf8(t) << "\"";
    EXPECT_EQ(First_Blank(U"with the man"), 5);
    EXPECT_EQ(First_Blank(U"man"), 0);
}

TEST(Stage1TextTests, LowerListTestAnswersAsLCaseAndInList) {
    // 32 letters fit the buffer, 33 do not: both lengths are in the list.
    const Text at_limit(32, U'k');
    const Text past_limit(33, U'k');
    const Text list = U" do does hän se could would " + at_limit + U" " + past_limit + U" äö ";
    const Text upper_at_limit(32, U'K');
    const Text upper_past_limit(33, U'K');
    const std::vector<TextView> words = {
        U"",
        U" ",
        U"do",
        U"DO",
        U"Does",
        U"dOeS",
        U"doe",
        U"does hän",
        U"Does Hän",
        U"hän se",
        U"HÄN",
        U"Se",
        U"could would",
        U"Could",
        U"ÄÖ",
        U"äÖ",
        U"d",
        U"o",
        at_limit,
        past_limit,
        upper_at_limit,
        upper_past_limit,
        U"se could",
        U"do does hän se could would",
    };
    for (TextView w : words) {
        EXPECT_EQ(In_List_Lower(w, list), InList(LCase(w), list)) << "\"" << To_Utf8(w) << "\"";
        EXPECT_EQ(In_List_Lower(w, U" Do "), InList(LCase(w), U" Do ")) << "\"" << To_Utf8(w) << "\"";
        EXPECT_EQ(In_List_Lower(w, U""), InList(LCase(w), U"")) << "\"" << To_Utf8(w) << "\"";
    }
    EXPECT_TRUE(In_List_Lower(U"Could", list));
    EXPECT_TRUE(In_List_Lower(upper_past_limit, list));
    EXPECT_FALSE(In_List_Lower(U"", list));
}

TEST(Stage1TextTests, ShortListAnswersAsInList) {
    const Text longest_kept = U" " + Text(250, U'x') + U" my ";
    const Text one_too_long = U" " + Text(251, U'x') + U" my ";
    ASSERT_EQ(longest_kept.size(), 255u);
    EXPECT_TRUE(Short_List(longest_kept).listed);
    EXPECT_FALSE(Short_List(one_too_long).listed);
    EXPECT_TRUE(In_Short_List(TextView(longest_kept).substr(1, 250), Short_List(longest_kept)));
    EXPECT_FALSE(In_Short_List(TextView(longest_kept).substr(1, 249), Short_List(longest_kept)));
    EXPECT_TRUE(In_Short_List(U"my", Short_List(one_too_long)));
    // The longest word first, last and in the middle; a list of one word; an
    // empty list; a list with double blanks.
    const std::vector<TextView> lists = {
        U" their my his ", U" my his their ", U" my their his ", U" it ", U"", U"  is  are  ", U" ä öö ",
        // Words at an unframed start or end, a list of blanks, and lists of
        // as many words as are kept and one more.
        U"my his their", U"my his ", U" my his", U"   ",
        U" a b c d e f g h i j k my ", U" a b c d e f g h i j k l my ",
        // Places are kept in a byte: a list of 255 characters, and one of 256,
        // which is only searched.
        longest_kept, one_too_long,
    };
    const std::vector<TextView> words = {
        U"",      U" ",        U"  ",     U"my",      U"their",   U"theirs",  U"heir",     U"is",
        U"are",   U"is are",   U"my his", U"my  his", U"his my",  U"it",      U"i",        U"t",
        U"ä",     U"öö",       U"ä öö",   U"ööö",     U"My",      U" my",     U"their my", U"theirmy",
        U"their my his", U"x their", U"a",     U"k",        U"l",      U"k my",    U"l my",
        // First letters that share a bit with a listed one ('$' with 'ä', '-' with 'm').
        U"$",     U"-y",
    };
    for (TextView list_text : lists) {
        const Short_List list(list_text);
        for (TextView w : words)
            EXPECT_EQ(In_Short_List(w, list), InList(w, list_text))
                << "\"" << To_Utf8(w) << "\" in \"" << To_Utf8(list_text) << "\"";
    }
    // The lower-case test answers as the plain one on the same lists.
    const std::vector<TextView> mixed_case = {
        U"MY", U"My his", U"THEIR", U"Ä", U"ÖÖ", U"Öö", U"IS Are", U"K", U"L MY", U"Theirs", U"$", U"-Y",
    };
    for (TextView list_text : lists) {
        const Short_List list(list_text);
        for (const auto& group : {words, mixed_case})
            for (TextView w : group)
                EXPECT_EQ(In_Short_List_Lower(w, list), InList(LCase(w), list_text))
                    << "lower \"" << To_Utf8(w) << "\" in \"" << To_Utf8(list_text) << "\"";
    }

    constexpr Short_List pronouns(U" i you we they he she it ");
    static_assert(pronouns.longest == 4);
    static_assert(pronouns.listed && pronouns.count == 7 && pronouns.Word(6) == U"it");
    static_assert(!Short_List(U" a b c d e f g h i j k l m ").listed);
    EXPECT_TRUE(In_Short_List(U"they", pronouns));
    EXPECT_TRUE(In_Short_List(U"we they", pronouns));
    EXPECT_FALSE(In_Short_List(U"theyre", pronouns));
}

// A literal gate turns a text away only when it equals none of the gate's
// texts: it must let through every text of the gate, the first and the last
// among them, and may turn away only texts that are none of them.
TEST(Stage1TextTests, LiteralGateTurnsAwayOnlyTextsItDoesNotHold) {
    struct Gate_Case {
        Literal_Gate gate;
        std::vector<TextView> texts;
    };
    const std::vector<Gate_Case> gates = {
        {{U"under control", U"on", U"ja", U"in the beginning"},
         {U"under control", U"on", U"ja", U"in the beginning"}},
        {{U"Bay", U"be", U"äiti", U"öljy"}, {U"Bay", U"be", U"äiti", U"öljy"}},
        {{U"a", U""}, {U"a", U""}},
        {{U"x"}, {U"x"}},
    };
    const std::vector<TextView> others = {
        U"",
        U"a",
        U"x",
        U"b",
        U"o",
        U"on ",
        U" on",
        U"On",
        U"no",
        U"ja ",
        U"bay",
        U"Bay ",
        U"äiti ",
        U"Äiti",
        U"öljyä",
        U"under controls",
        U"under contro",
        U"in the beginning of",
        U"be",
        U"ä",
        U"ö",
        U"a very long text of well over sixty-four letters that no gate can hold at all",
    };
    for (const auto& c : gates) {
        std::vector<TextView> all = c.texts;
        all.insert(all.end(), others.begin(), others.end());
        for (TextView text : all) {
            const std::string label = "\"" + To_Utf8(text) + "\"";
            // A text of the gate always passes.
            if (std::find(c.texts.begin(), c.texts.end(), text) != c.texts.end()) {
                EXPECT_TRUE(c.gate.May_Be(text)) << label;
                continue;
            }
            // One whose length or first letter no text of the gate has is
            // turned away (no two first letters here share their bit c % 64);
            // any other may pass, and the rules compare it.
            const bool length_held = std::any_of(c.texts.begin(), c.texts.end(),
                                                 [&](TextView held) { return held.size() == text.size(); });
            const bool letter_held =
                text.empty() || std::any_of(c.texts.begin(), c.texts.end(), [&](TextView held) {
                    return !held.empty() && held[0] == text[0];
                });
            if (!length_held || !letter_held) {
                EXPECT_FALSE(c.gate.May_Be(text)) << label;
            }
        }
    }
    // The masks turn away what they can tell apart: another length, another
    // first letter, the empty text when no text of the gate is empty.
    constexpr Literal_Gate phrases = {U"on", U"at the front"};
    EXPECT_FALSE(phrases.May_Be(U""));
    EXPECT_FALSE(phrases.May_Be(U"o"));
    EXPECT_FALSE(phrases.May_Be(U"no"));
    EXPECT_FALSE(phrases.May_Be(U"at the back of"));
    EXPECT_TRUE(phrases.May_Be(U"of"));  // same length and first letter: the rules compare it
}

}  // namespace
}  // namespace quorva
