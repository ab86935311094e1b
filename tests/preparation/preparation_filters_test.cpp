// The quick answers that let sentence preparation skip work: the word gates
// of the rule lists and the pair filter of the replacement lists. Each is
// compared with the plain question it stands for; a filter may keep what the
// plain question rejects, never the reverse.
#include <gtest/gtest.h>

#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "lexicon/direction.h"
#include "lexicon/word_lists.h"
#include "preparation/pair_filter.h"
#include "preparation/prepare_sentence.h"
#include "prepare_fixture.h"
#include "runtime/fast_find.h"
#include "runtime/text.h"

namespace quorva {

namespace {

using preparation::Word_Gate;

bool Plain_Is_One_Of(TextView token, const std::vector<Text>& words) {
    for (const Text& word : words) {
        if (LCase(token) == LCase(word)) return true;
    }
    return false;
}

// The token in every case the rules may meet it in.
std::vector<Text> Case_Forms(const Text& token) {
    std::vector<Text> forms = {token, LCase(token), UCase(token)};
    if (!token.empty()) {
        Text capitalised = LCase(token);
        capitalised[0] = UCase_Char(capitalised[0]);
        forms.push_back(capitalised);
    }
    return forms;
}

}  // namespace

TEST(WordGate, KeepsEveryTokenThatIsOneOfTheWords) {
    const std::vector<Text> words = {
        U"on",    U"ei",      U"ole", U"päästä", U"ä",
        U"YH",    U"500",     U"'s",  U"it's",   U"\u2014",
        U"asti.", U"tuleen,", U"x",   U"öljy",   U"sytyttäneetkaankohan_pitka_sana_yli"};
    Word_Gate gate;
    for (const Text& word : words)
        gate.Add(word);
    const std::vector<Text> tokens = {U"",
                                      U"on",
                                      U"On",
                                      U"ON",
                                      U"oN",
                                      U"ei",
                                      U"EI",
                                      U"en",
                                      U"ole",
                                      U"olet",
                                      U"päästä",
                                      U"PÄÄSTÄ",
                                      U"Päästä",
                                      U"paasta",
                                      U"ä",
                                      U"Ä",
                                      U"a",
                                      U"yh",
                                      U"YH",
                                      U"500",
                                      U"5000",
                                      U"'s",
                                      U"'S",
                                      U"it's",
                                      U"IT'S",
                                      U"\u2014",
                                      U"\u2013",
                                      U"asti.",
                                      U"asti",
                                      U"x",
                                      U"X",
                                      U"öljy",
                                      U"Öljy",
                                      U"ÖLJY",
                                      U"\u0160",
                                      U"kissa",
                                      U"tuleen",
                                      U"tuleen,",
                                      U"sytyttäneetkaankohan_pitka_sana_yli",
                                      U"SYTYTTÄNEETKAANKOHAN_PITKA_SANA_YLI"};
    for (const Text& token : tokens) {
        for (const Text& form : Case_Forms(token)) {
            if (Plain_Is_One_Of(form, words)) {
                EXPECT_TRUE(gate.May_Be(form)) << To_Utf8(form);
            }
        }
    }
    // It does rule tokens out: an empty token, other lengths, other letters.
    for (const Text token : {U"", U"kissa", U"olet", U"a", U"5000", U"asti", U"paasta"})
        EXPECT_FALSE(gate.May_Be(token)) << To_Utf8(token);
    // A token that begins or ends with a character from U+0100 up is kept.
    EXPECT_TRUE(gate.May_Be(U"\u0160"));
    EXPECT_TRUE(gate.May_Be(U"ab\u2013"));
}

// The text of a source file of the rule lists.
std::string Rule_List_Source(const char* file) {
    std::ifstream in(std::string(QUORVA_SOURCE_DIR) + "/src/preparation/" + file);
    std::stringstream source;
    source << in.rdbuf();
    return source.str();
}

// Every word that the rules in `code` compare the current token with, read
// from the rules as written: the literal as the compiler reads it ("\uXXXX"
// is one character).
std::vector<Text> Tested_Words(const std::string& code) {
    static const std::regex word_test(R"re((?:\bIs\(|Lower_Is\(Token\(\), )U"((?:[^"\\]|\\.)*)"\))re");
    std::vector<Text> words;
    for (std::sregex_iterator it(code.begin(), code.end(), word_test), end; it != end; ++it) {
        const std::string literal = (*it)[1];
        Text word;
        for (size_t i = 0; i < literal.size();) {
            if (literal.compare(i, 2, "\\u") == 0) {
                word += static_cast<Char>(std::stoul(literal.substr(i + 2, 4), nullptr, 16));
                i += 6;
            } else if (literal[i] == '\\') {
                word += From_Utf8(literal.substr(i + 1, 1));
                i += 2;
            } else {
                size_t length = 1;
                while (i + length < literal.size() && (literal[i + length] & 0xC0) == 0x80)
                    ++length;
                word += From_Utf8(literal.substr(i, length));
                i += length;
            }
        }
        words.push_back(std::move(word));
    }
    return words;
}

// Every word that a rule list compares the current token with passes the
// list's gate; otherwise the rule would be skipped where it should fire.
TEST(WordGate, KeepsEveryWordThatTheRuleListsTest) {
    struct List {
        const char* file;
        const Word_Gate& gate;
    };
    const List lists[] = {
        {"prepare_first_list.cpp", preparation::kFirstListWords},
        {"prepare_middle_list.cpp", preparation::kMiddleListWords},
        {"prepare_final_list.cpp", preparation::kFinalListWords},
    };
    for (const List& list : lists) {
        const std::string text = Rule_List_Source(list.file);
        ASSERT_FALSE(text.empty()) << list.file;
        const std::vector<Text> words = Tested_Words(text);
        for (const Text& word : words) {
            for (const Text& form : Case_Forms(word))
                EXPECT_TRUE(list.gate.May_Be(form)) << list.file << ": " << To_Utf8(form);
        }
        EXPECT_GT(words.size(), 40u) << list.file;
    }
}

// A run of word tests behind a gate of its own ("if (listed &&
// kName.May_Be(*token)) { ... }"): every word that a rule of the run
// compares the token with passes that gate, and the run's gate rules out a
// word that only the rules outside the run test.
TEST(WordGate, KeepsEveryWordThatAGatedRunTests) {
    struct Run {
        const char* file;
        const char* gate_name;
        const Word_Gate& gate;
        const char32_t* word_of_another_run;
    };
    const Run runs[] = {
        {"prepare_middle_list.cpp", "kMiddleMarkerWords", preparation::kMiddleMarkerWords, U"selvityksen"},
        {"prepare_middle_list.cpp", "kMiddleJoinWords", preparation::kMiddleJoinWords, U"won't"},
        {"prepare_middle_list.cpp", "kMiddleOpeningWords", preparation::kMiddleOpeningWords, U"ja"},
        {"prepare_final_list.cpp", "kFinalJoinWords", preparation::kFinalJoinWords, U"että"},
    };
    for (const Run& run : runs) {
        const std::string text = Rule_List_Source(run.file);
        const size_t use = text.find(std::string(run.gate_name) + ".May_Be(");
        ASSERT_NE(use, std::string::npos) << run.gate_name;
        // The run is the block that the gate's test opens, to its brace.
        size_t at = text.find('{', use);
        ASSERT_NE(at, std::string::npos) << run.gate_name;
        const size_t begin = at;
        int depth = 0;
        for (; at < text.size(); ++at) {
            if (text[at] == '{') ++depth;
            if (text[at] == '}' && --depth == 0) break;
        }
        ASSERT_LT(at, text.size()) << run.gate_name;
        const std::vector<Text> words = Tested_Words(text.substr(begin, at - begin));
        for (const Text& word : words) {
            for (const Text& form : Case_Forms(word))
                EXPECT_TRUE(run.gate.May_Be(form)) << run.gate_name << ": " << To_Utf8(form);
        }
        EXPECT_GE(words.size(), 8u) << run.gate_name;
        EXPECT_FALSE(run.gate.May_Be(run.word_of_another_run)) << run.gate_name;
    }
}

TEST(WordGate, GatedListAnswersAsThePlainList) {
    const TextView lists[] = {U" can should could must ", U" ei en et emme ",
                              U" minulla sinulla meillä heillä hänellä ", U" a ", U"  kaksi  välilyöntiä  "};
    const Text words[] = {U"", U"can", U"must", U"should could", U"can should", U"could", U"Can", U"ca",
                          U"musts", U" can", U"can ", U"ei", U"en", U"emme", U"et emme", U"EI", U"minulla",
                          U"hänellä", U"heillä ", U"sinulla meillä", U"a", U"ä", U"kaksi", U"välilyöntiä",
                          U"kaksi  välilyöntiä", U" ", U"ei en et emme",
                          // Words with a blank whose ends are no ends of entries.
                          U"an should", U"can shoul", U"x can", U"can x", U"Can Should", U"ä ö",
                          U"\u0161 can", U"can \u0161", U"minulla \u00C4", U"EI EN"};
    for (TextView list : lists) {
        const preparation::Gated_List gated(list);
        // Every piece of the list, runs of entries and fragments of them.
        std::vector<Text> all(std::begin(words), std::end(words));
        for (size_t start = 0; start < list.size(); ++start) {
            for (size_t length = 1; start + length <= list.size(); ++length) {
                all.emplace_back(list.substr(start, length));
                all.push_back(UCase(all.back()));
            }
        }
        for (const Text& word : all) {
            EXPECT_EQ(preparation::In_Words(word, gated), preparation::In_Words(word, list))
                << To_Utf8(Text(list)) << " / " << To_Utf8(word);
            // A word the list rules out is not in it in lower case either:
            // the word tokens are asked about before they are lower-cased.
            if (!gated.May_Hold(word)) {
                EXPECT_FALSE(preparation::In_Words(LCase(word), list))
                    << To_Utf8(Text(list)) << " / " << To_Utf8(word);
            }
        }
    }
}

// Every piece of up to six characters of `text` is held by `held`.
template <class Filter>
void Expect_Holds_Every_Piece(const Filter& held, const Text& text, const std::string& where) {
    EXPECT_TRUE(held.May_Hold(U""));
    for (size_t start = 0; start < text.size(); ++start) {
        for (size_t length = 1; length <= 6 && start + length <= text.size(); ++length) {
            const TextView pattern = TextView(text).substr(start, length);
            EXPECT_TRUE(held.May_Hold(pattern))
                << where << ": " << To_Utf8(text) << " / " << To_Utf8(Text(pattern));
        }
    }
}

template <class Filter>
class PairFilter : public ::testing::Test {};
using Filter_Sizes = ::testing::Types<Pair_Filter, Sentence_Filter>;
TYPED_TEST_SUITE(PairFilter, Filter_Sizes);

TYPED_TEST(PairFilter, NeverRulesOutAPatternThatOccurs) {
    const Text texts[] = {
        U"",
        U"a",
        U"Kissa on iso.",
        U"  kaksi  välilyöntiä ja (sulut) [hakasulut] *tähti* \u2019heittomerkki\u2019",
        U"ÄÖ äö åÅ \u2014 \u2013 \u00AD \u0161 \u201C lainaus \u201D",
        U"I'm sure it can't be: won't do!\r\nUusi rivi\r\n\r\nja 10 000 + 5",
    };
    for (const Text& text : texts) {
        const TypeParam held(text);
        Expect_Holds_Every_Piece(held, text, "made");
    }
    // A filter made again forgets the text before.
    TypeParam held(U"zzz");
    held.Reset(U"Kissa on iso.");
    EXPECT_FALSE(held.May_Hold(U"zz"));
}

TEST(PairFilter, RulesOutWhatTheTextLacks) {
    const Pair_Filter held(U"Kissa on iso.");
    for (const Text absent : {U"z", U"\u2019", U"so.x", U" .", U"ssi", U"KI"})
        EXPECT_FALSE(held.May_Hold(absent)) << To_Utf8(absent);
    const Pair_Filter empty(U"");
    EXPECT_FALSE(empty.May_Hold(U"a"));
}

// The filter is brought up to date around each replacement rather than made
// again: after every row it still holds every piece of the text, and the text
// is that of the plain replacements. The rows insert at the start and the
// end, remove text so that two pieces meet, insert ä and ö, replace one
// character by itself, make so many replacements in a short text that the
// filter is made again, and many (twenty) in a long text, each noted. The
// rows that do not lengthen the text rewrite it in its own room: they meet
// occurrences that run into each other ("aa" in "aaaaa"), a text of blanks
// only, pieces that meet at both ends, and a long line of a thousand hits a row.
TYPED_TEST(PairFilter, ReplacementsInOrderAsThePlainReplacements) {
    const TextView rows[][2] = {
        {U"*", U"( "}, {U"( ", U"("}, {U"x", U"  "}, {U"  ", U" "},     {U"ab", U""},  {U"", U"?"},
        {U"b", U"b"},  {U"q", U"äö"}, {U"k", U""},   {U"ö", U"Ö "},     {U"e", U"ee"}, {U"c", U"c"},
        {U"aa", U"a"}, {U" ", U""},   {U"zy", U"z"}, {U"\u2019", U"'"}, {U"yy", U"y"},
    };
    Text many_apart;
    for (int i = 0; i < 20; ++i)
        many_apart += U"q pitkä sana kaukana k toisesta * ";
    Text long_line;
    for (int i = 0; i < 1000; ++i)
        long_line += U"( zyy\u2019 aab  ";
    const Text texts[] = {
        many_apart,
        long_line,
        U"     ",
        U"aaaaa",
        U"zyyzyyzy",
        U"\u2019\u2019\u2019",
        U" a a ",
        U"",
        U"*",
        U"a*b x",
        U"xxab",
        U"ei mitään",
        U"aab*(  x ab",
        U"q",
        U"kqk akb ab",
        U"abxabxabxabxabxabxabxabxabxabxabxabxabxabxabxabxabxabxab",
        U"e e e e e e e e e e e e e e e e e e e e",
        U"käkkkäk xqx *q* ee",
    };
    for (const Text& start : texts) {
        Text plain = start;
        Text filtered = start;
        TypeParam held(filtered);
        for (const auto& row : rows) {
            plain = Replace(plain, row[0], row[1]);
            Replace_If_Held(filtered, held, row[0], row[1]);
            const std::string where = To_Utf8(start) + " after " + To_Utf8(Text(row[0]));
            EXPECT_EQ(filtered, plain) << where;
            Expect_Holds_Every_Piece(held, filtered, where);
        }
    }
}

// The whole-sentence replacements run behind the filter, and the digits glued
// to words are spaced in one pass: the slots are those of the plain
// replacements.
TEST(SentenceCleaning, DigitsAndReplacementsGiveThePlainSlots) {
    const PrepareCase cases[] = {
        {U"kissa2 ja koira3 ja 2 kissaa.", U"kissa| |2| |ja| |koira| |3| |ja| |2| |kissaa|."},
        {U"vuonna 2000 oli 3+4 ja a+b ja x+.", U"vuonna| |2000| |oli| |3+4| |ja| |a+b| |ja| |x+|."},
        {U"sivu12 ja 1a2 ja auto7+ ovat.", U"sivu| |12| |ja| |1a2| |ja| |auto| |7+| |ovat|."},
        {U"Ääkkönen9 öö8.", U"Ääkkönen| |9| |öö| |8|."},
        {U"9 kissaa", U"9| |kissaa|."},
        {U"a", U"a|."},
        {U"", U""},
        {U"Hän sanoi  \"kyllä\" ja [ehkä] *ei* ( tosin ) .",
         U"Hän| |sanoi| || \"|kyllä|\" |ja| (|ehkä|) |ei| (|tosin)|."},
        {U"I'm sure it can't be done , won't it ?",
         U"i| |am| |sure| |it| |cannot| |be| |done| ||, |will| |not| |it|?"},
        {U"ei koskaan ole ollut niin.", U"ei ole ollut| |koskaan| |niin|."},
        {U"He asettaa hänet syytteeseen huomenna.", U"He| |asettaa| |syytteeseen| |hänet| || |huomenna|."},
    };
    for (const PrepareCase& c : cases)
        EXPECT_EQ(Prepare(c.sentence), Text(c.slots)) << To_Utf8(c.sentence);
}

}  // namespace quorva

namespace quorva {

// The quick answer skips the search for a first character that is an ASCII
// letter or digit: that must hold in both directions, whose lists differ, and
// it must answer as the search on every character the lists hold, on their
// neighbours in the code table, and on words with and without a mark.
TEST(PunctuationTest, AnswersAsTheSearchInBothDirections) {
    for (const TextView direction : {U"QUORVA_SE", U"QUORVA_ES"}) {
        Direction = Text(direction);
        Init_Word_Lists();
        ASSERT_FALSE(PunctuationChars.empty()) << To_Utf8(Direction);
        for (const Char c : PunctuationChars) {
            EXPECT_FALSE((c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z') || (c >= U'0' && c <= U'9'))
                << To_Utf8(Direction) << ": " << static_cast<unsigned>(c);
        }
        std::vector<Text> texts = {
            U"",      U" ",       U"a",      U"ä",       U"Ö",      U"talo", U"Talo", U"?",        U"'s",
            U"-talo", U"\"Talo",  U"9",      U"0",       U"z",      U"Z",    U"@",    U"`",        U"[",
            U"]x",    U"\u00BBa", U"\u201C", U"\u201Dx", U"\u00A0", U"<b>",  U"\r\n", U"...koira", U" talo"};
        for (const Char c : PunctuationChars) {
            for (const Char near : {Char(c - 1), c, Char(c + 1)})
                texts.push_back(Text(1, near) + U"talo");
        }
        for (const Text& text : texts) {
            const bool plain =
                !text.empty() && Find_Text(PunctuationChars, TextView(text).substr(0, 1)) != TextView::npos;
            EXPECT_EQ(preparation::Begins_With_Punctuation(text), plain)
                << To_Utf8(Direction) << ": " << To_Utf8(text);
        }
    }
}

}  // namespace quorva
