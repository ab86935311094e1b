// The word-sense fixes that the of-chain rules run first (the military
// sense of "strike" kept over sentences, "as", "alussa" with a number,
// "it's", untranslated names) and the word-form routines: a slot put into
// one of its forms, a join into the previous slot, and the case forms of a
// -minen noun.
#include "sentence/lookup_state.h"
#include "tail_fixture.h"

namespace quorva::tier2_test {
namespace {

// One call of the fixes on a laid state.
struct SenseCase {
    const char* what;
    const char32_t* source;
    long source_index;
    // Holds the whole trail, whose last slot is the word under test; target_after holds that last
    // word alone.
    const char32_t* target;
    long cls;
    const char32_t* target_after;
    long cls_after;
    // Differs from source_index where the fix also uses up the next source word: "2020" pulled
    // into "2020 alussa" and "will" after "they" both move it from 1 to 3.
    long source_index_after;
};

// Several rows differ in a single feature. "when" becomes "kun" before "." but not before "?",
// "Bill" changes its sense by its capital alone, and "It's" passes its capital on although the
// entry "se" is lower case. The entry "is" for "on" goes two ways: opening the sentence it becomes
// the verb "On" with class 3, later the preposition "on" with class 90.
TEST_F(Tier2TailTest, WordSensesByTheirNeighbours) {
    const SenseCase cases[] = {
        {"as before a capitalised word waits as its mark", U"as| |John| |came", 1, U"as", 8, U"\uE00B", 8, 1},
        {"as before a number too", U"as| |5| |x", 1, U"as", 8, U"\uE00B", 8, 1},
        {"as at the end of the sentence", U"as", 1, U"as", 8, U"\uE00B", 8, 1},
        {"as before a lower-case word is kun", U"as| |he| |said", 1, U"as", 8, U"kun", 8, 1},
        {"alussa before a number takes the number", U"start| |2020| |x", 1, U"alussa", 1, U"2020 alussa", 8,
         3},
        {"alussa before a word stays", U"start| |the| |x", 1, U"alussa", 1, U"alussa", 1, 1},
        {"it's is se on", U"it's| |big", 1, U"se", 29, U"se on", 8, 1},
        {"It's in capitals too", U"It's| |big", 1, U"se", 29, U"Se on", 8, 1},
        {"with after the first word is kanssa", U"x| |with", 3, U"x| |with", 90, U"kanssa", 61, 3},
        {"with as the first word stays", U"with| |x", 1, U"with", 90, U"with", 90, 1},
        {"Bill with a capital is a bill of law", U"x| |Bill", 3, U"x| |lasku", 1, U"Lakiehdotus", 1, 3},
        {"bill in lower case stays", U"x| |bill", 3, U"x| |lasku", 1, U"lasku", 1, 3},
        {"On opening the sentence as is: the verb", U"On| |x", 1, U"is", 90, U"On", 3, 1},
        {"on as is: the preposition", U"x| |on", 3, U"x| |is", 95, U"on", 90, 3},
        {"ovat is the English auxiliary", U"x| |are", 3, U"x| |ovat", 3, U"are", 95, 3},
        {"when in a statement is kun", U"x| |when| |y|.", 3, U"x| |milloin", 8, U"kun", 8, 3},
        {"when in a question stays", U"x| |when| |y|?", 3, U"x| |milloin", 8, U"milloin", 8, 3},
        {"a name leaves as a noun", U"x| |Anna", 3, U"x| |Anna", 2, U"Anna", 1, 3},
        {"will after a subject pronoun is taken", U"they| |will| |go", 1, U"he", 29, U"he", 29, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Lay({.source = c.source, .source_index = c.source_index, .target = c.target, .word = {.cls = c.cls}});
        SourceToken = SourceWord;
        Fix_Word_Senses();
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.target_after));
        EXPECT_EQ(WordClass, c.cls_after);
        EXPECT_EQ(SourceIndex, c.source_index_after);
    }
}

TEST_F(Tier2TailTest, StrikeIsAMilitaryBlowOnceAMilitaryWordWasSeen) {
    auto strike = [](long cls, const char32_t* entry) {
        Lay({.source = U"the| |strike", .source_index = 3, .target = U"the| |x", .word = {.cls = cls}});
        // Lay puts a placeholder in the current slot, so the entry under test is written over it
        // afterwards.
        T(0) = entry;
        Headword = U"strike";
        Fix_Word_Senses();
        return T(0);
    };
    // Needs the fixture's SetUp, which clears the military context; a context left by an earlier
    // test would turn this into "isku".
    EXPECT_EQ(strike(1, U"lakko"), U"lakko");
    // A military headword in any later word of the run.
    Lay({.source = U"the| |army", .source_index = 3, .target = U"the| |armeija"});
    Headword = U"army";
    Fix_Word_Senses();
    EXPECT_EQ(MilitaryContext, 1);
    // The next sentence still knows it.
    Reset_Sentence_State();
    // The class picks the replacement: the noun (1) becomes "isku" and the verb (3) below becomes
    // "iskeä", whatever form the entry had.
    EXPECT_EQ(strike(1, U"lakko"), U"isku");
    EXPECT_EQ(strike(3, U"lakkoilla"), U"iskeä");
    // Resetting the sentence state did not clear the context, so it needs this reset of its own.
    Reset_Military_Context();
    EXPECT_EQ(strike(1, U"lakko"), U"lakko");
}

TEST_F(Tier2TailTest, AnUntranslatedNameInInKeepsItsLastLetter) {
    for (const char32_t* name : {U"Martin", U"Berlin"}) {
        Lay({.source = Text(U"x| |") + name,
             .source_index = 3,
             .target = Text(U"x| |") + name,
             .word = {.cls = 2}});
        Fix_Word_Senses();
        // Both names end in -in, just as the genitive "johnin" does, but here the -in is part of
        // the name and must not be cut.
        EXPECT_EQ(T(0), name);
        EXPECT_EQ(GenitiveFlags[3], 1);
    }
}

TEST_F(Tier2TailTest, MarksFollowTheSourceWord) {
    Lay({.source = U"x| |dog's", .source_index = 3, .target = U"x| |koira", .tags = U"  pl"});
    Fix_Word_Senses();
    // The laid tag pl stands at character 3, which is slot 3, and g1 replaces it.
    EXPECT_EQ(TagAt(3), U"g1");
    EXPECT_EQ(GenitiveFlags[3], 1);

    Lay({.source = U"x| |two", .source_index = 3, .target = U"x| |kaksi", .word = {.cls = 5}});
    Fix_Word_Senses();
    EXPECT_EQ(TagAt(3), U"Nu");

    // A pending modal anywhere in the trail is an auxiliary.
    Lay({.source = U"x| |y| |z", .source_index = 5, .target = U"x| |y| |z", .codes = U"av01"});
    Fix_Word_Senses();
    // The mark av is in slot 1 while the current word is in slot 5, so the search goes back past
    // the nearest word. Just those two characters change; the 01 of slot 3 stays.
    EXPECT_EQ(ClassCodes, U"9501");
}

// The forms replace -nen with -se- and add the case ending: "puhuminen" with "in" gives "puhumise"
// + "lla". The ending follows the vowels of the word, hence "syömisellä" and "kävelymisestä"; "to"
// and "for" use -lle and -ksi, which have one shape.
TEST_F(Tier2TailTest, MinenNounsTakeTheCaseOfThePreposition) {
    struct Case {
        const char32_t* preposition;
        const char32_t* noun;
        const char32_t* form;
    } const cases[] = {
        {U"in", U"puhuminen", U"puhumisella"},       {U"on", U"puhuminen", U"puhumisella"},
        {U"at", U"syöminen", U"syömisellä"},         {U"from", U"puhuminen", U"puhumisesta"},
        {U"from", U"kävelyminen", U"kävelymisestä"}, {U"to", U"syöminen", U"syömiselle"},
        {U"for", U"puhuminen", U"puhumiseksi"},
    };
    for (const auto& c : cases) {
        Lay({.source = U"x| |y| |z",
             .source_index = 5,
             .target = Text(U"x| |") + c.preposition + U"| |" + c.noun,
             .codes = U"0190"});
        Make_Minen_Case();
        // The case ending now carries the preposition, so slot 3 is emptied. The slot itself stays
        // and its 90 becomes 88, which keeps text and codes in step and leaves no preposition
        // waiting.
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(Text(U"x| || |") + c.form));
        EXPECT_EQ(ClassCodes, U"0188");
        EXPECT_EQ(WordClass, 61);
    }
    // Another preposition, or no waiting preposition, leaves enowthing.
    for (const auto& [codes, preposition] : {std::pair{U"0190", U"with"}, std::pair{U"0101", U"in"}}) {
        Lay({.source = U"x| |y| |z",
             .source_index = 5,
             .target = Text(U"x| |") + preposition + U"| |puhuminen",
             .codes = codes});
        Make_Minen_Case();
        // The two layouts fail for different reasons: "with" has the waiting code 90 but no case
        // here, while "in" has a case but the code 01.
        EXPECT_EQ(Target_Slots(), Text(U"x| |") + preposition + U"| |puhuminen");
        EXPECT_EQ(ClassCodes, codes);
        EXPECT_EQ(WordClass, 1);
    }
}

TEST_F(Tier2TailTest, InflectTargetWordAndJoinToPreviousWord) {
    Lay({.source = U"x| |y", .source_index = 3, .target = U"talo| |puhua", .codes = U"01"});
    // The second argument is the slot to change, 1 here and 3 in the next call, so words before
    // the current one can be inflected too. The last one picks the form: 2 gives the genitive
    // plural "talojen".
    Inflect_Target_Word(1, 1, 2);
    EXPECT_EQ(TargetWords[1], U"talojen");
    Inflect_Target_Word(2, 3, 1);
    EXPECT_EQ(TargetWords[3], U"puhu");
    // A number's cut is longer than the number: the slot keeps its text.
    TargetWords[1] = U"5";
    Inflect_Target_Word(1, 1, 1);
    EXPECT_EQ(TargetWords[1], U"5");
    // Changing a word's form does not touch the codes.
    EXPECT_EQ(ClassCodes, U"01");

    Lay({.source = U"x| |y", .source_index = 3, .target = U"vanha| |talo", .codes = U"05"});
    Join_To_Previous_Word();
    EXPECT_EQ(Target_Slots(), U"vanha talo");
    // The joined word is open again, so the 05 of "vanha" is dropped and the index goes back from
    // 3 to 1. The next code appended then belongs to slot 1.
    EXPECT_EQ(ClassCodes, U"");
    EXPECT_EQ(TargetIndex, 1);
}

}  // namespace
}  // namespace quorva::tier2_test
