// The verb-group rule list, run whole as a stage calls it: per family of
// rules, a table of sentence states in and out. A state is the source and
// target slots ("|" between them), the codes of the words before the current
// one and their tags; the row says whether the list reported the word done.
#include "verb_group_fixture.h"

namespace quorva {
namespace {

// Shorthands for the setups of the rows.
void Noun() {
    // The class most rows start from. A row that needs another one sets it in its own lambda, as
    // the rows with 81 and 5 do.
    WordClass = 1;
}
// Builds a setup from two steps. The returned function holds its own copy of the second step,
// because the argument is gone by the time a row's setup is run. Noun comes first, so the second
// step may set the class again and its value is the one that stands. The second step must hold a
// function: calling an empty one throws.
std::function<void()> Noun_With(std::function<void()> more) {
    return [more] {
        Noun();
        more();
    };
}
// Builds the closing check of a row. Nothing is compared when the table is written, only when the
// returned function is called after the rules have run.
std::function<void()> Separator_Is(const char32_t* separator) {
    // Only the pointer is captured, so the text must outlive the table. The rows pass string
    // literals, which last for the whole run. The comparison is by characters, not by address.
    return [separator] { EXPECT_EQ(S(1), separator); };
}
// The text given must be ten characters long, trailing blanks included, since five words with two
// characters each are compared. A tag on the first word alone is written as "pr" and eight blanks.
std::function<void()> Tags_Are(const char* tags) {
    return [tags] { EXPECT_EQ(Tags_Of_First_Slots(), tags); };
}

// Words stand in the odd slots and separators in the even ones, so slot 7 is "dd", the fourth
// word. Rows with this source start there, with three words before the current one: six digits of
// codes and, where tags are given, six characters of tags. "ee" is left over as the next source
// word.
constexpr TextView kFour = U"aa| |bb| |cc| |dd| |ee";
// The same layout with one word more. The current word is "ee" in slot 9, so four words come
// before it and the codes have eight digits, as in "01950301".
constexpr TextView kFive = U"aa| |bb| |cc| |dd| |ee| |ff";

// Folds of a participle group with its agent or object behind the noun, the
// joins with the next source word, and the guards of the head of the list.
TEST_F(VerbGroupTest, HeadOfTheListFoldsJoinsAndGuards) {
    // A row gives its name, the source slots, the current slot, the target slots, codes and tags
    // before the run, a setup, the flag wanted, then the target slots, codes and current slot
    // after it, and an optional check. In the first row "010301" pairs off as 01 for "in the
    // house", 03 for "eaten by" and 01 for "man", with "cat" as the current word. The fold leaves
    // one slot, so three codes shrink to a single 88, and the current slot stays 7 because no
    // further source word was used.
    Run({
        {"preposition phrase, participle with agent and noun fold behind the current noun", kFour, 7,
         U"in the house| |eaten by| |man| |cat", U"010301", U"prpp  ", Noun, true,
         U"man cat eaten in the house", U"88", 7, Tags_Are("prpp      ")},
        {"a perfect participle before a genitive noun becomes a relative with which", kFour, 7,
         U"in Finland| |to have lived| |man| |son", U"010301", U"prppg1", [] { WordClass = 81; }, true,
         U"son the man which lived in Finland", U"88", 7, Tags_Are("          ")},
        {"an opening group folds into the third slot and a blank separator ends the list", kFour, 7,
         U"in the house| |eaten| |man| |big", U"010301", U"prpp  ", [] { WordClass = 5; }, false,
         U"| || |man eaten in the house| |big", U"888888", 7, Separator_Is(U", ")},
        {"is not before an auxiliary group becomes has not", kFour, 7, U"dog| |is not| |eaten| |cat",
         U"019503", U"    pp", Noun, false, U"dog| |has not| |eaten| |cat", U"019503", 7, nullptr},
        {"a capitalised word joins the capitalised next word found in the dictionary",
         U"a| |b| |Uusi| |Jorkki|.", 5, U"dog| |eats| |New", U"0103", U"    ", Noun, false,
         U"dog| |eats| |New York", U"0103", 7, nullptr},
        {"a capitalised next word not in the dictionary changes nothing", U"a| |b| |Uusi| |Zorro|.", 5,
         U"dog| |eats| |New", U"0103", U"    ", Noun, false, U"dog| |eats| |New", U"0103", 5,
         [] { EXPECT_EQ(LookupWord, U"zorro"); }},
        {"to have and a participle between two nouns fold into the first slot", kFour, 7,
         U"man| |to have written| |book| |letter", U"018801", U"", Noun, false,
         U"the book which written the man| || || |letter", U"018888", 7, nullptr},
        {"the same group at the third word has no slot for the fold and loses no word", U"aa| |bb| |cc| |dd",
         5, U"to have written| |book| |letter", U"018801", U"", Noun, false,
         U"to have written| |book| |letter", U"018801", 5, nullptr},
        {"a participle after an object pronoun: which has, the pronoun and a comma", kFour, 7,
         U"dog| |it| |eaten| |apple", U"010103", U"    pp", Noun, true,
         U"dog| |the apple which has eaten it,", U"0188", 7, Tags_Are("          ")},
        {"a sentence opening with a preposition phrase and a participle", U"aa| |bb| |cc| |dd", 5,
         U"in the house| |eaten| |apple", U"0103", U"prpp", Noun, true, U"apple eaten in the house", U"88", 5,
         Separator_Is(U", ")},
        {"a sentence opening with a word and a one-word participle", U"aa| |bb| |cc| |dd", 5,
         U"dog| |eaten| |cat", U"0103", U"  pp", Noun, true, U"cat which eaten dog", U"88", 5,
         Separator_Is(U", ")},
        {"have before a participle recodes it as a neutral slot", kFour, 7, U"dog| |man| |have eaten| |cat",
         U"010103", U"    pp", Noun, false, U"dog| |man| |have eaten| |cat", U"010188", 7, nullptr},
        {"a genitive takes the postposition after it", U"kissa| |pöydän| |alla|.", 3, U"cat| |table", U"01",
         U"", Noun_With([] { Gen(0) = 1; }), false, U"cat| |under the table", U"01", 5,
         [] {
             // The setup put 1 here. The join spends that mark when it sets "under" before "the
             // table", and the current slot moves from 3 to 5 because "alla" is used up.
             EXPECT_EQ(Gen(0), 0);
             // Taking in "alla" must not change the class of the current word: it goes on as the
             // noun it was.
             EXPECT_EQ(WordClass, 1);
         }},
        {"the first word of a sentence is never joined with a postposition", U"pöydän| |alla|.", 1, U"table",
         U"", U"", Noun_With([] { Gen(0) = 1; }), false, U"table", U"", 1, nullptr},
        {"a number ends the list", kFour, 7, U"dog| |man| |eaten| |3 %", U"010301", U"", Noun, false,
         U"dog| |man| |eaten| |3 %", U"010301", 7, nullptr},
    });
}

// Relative clauses with which has, which had, an owner with "'s" and "by",
// the catch-all folds that keep the current word after a comma.
TEST_F(VerbGroupTest, RelativeClausesAndCatchAllFolds) {
    // In this table the flag is true exactly where the current word goes into the fold, and false
    // where it keeps a slot of its own or nothing is folded. A false row can therefore still
    // change the text. Words before the folded group keep their codes: with "dog" in front,
    // "010103" becomes "0188", while a group that starts in the first slot leaves "88".
    Run({
        {"to have lived before a genitive owner: the owner which has lived, the current word apart", kFour, 7,
         U"in Finland| |to have lived| |man| |son", U"010301", U"prppg1", Noun, false,
         U"man which has lived in Finland| |son", U"88", 7,
         [] {
             // The slots wanted in this row show a blank between the folded owner and "son", so
             // the comma has to be checked separately.
             EXPECT_EQ(S(1), U", ");
             // Of the tags "prppg1" only the first pair is left. It now belongs to the whole
             // folded group in the first slot, and "son" after it has no tag.
             EXPECT_EQ(Tags_Of_First_Slots(), "pr        ");
         }},
        {"a plural owner before to have: which have", kFour, 7, U"in Finland| |to have lived| |men| |son",
         U"010301", U"prppg1", Noun_With([] { PrevPlural = 1; }), false,
         U"men which have lived in Finland| |son", U"88", 7, nullptr},
        {"an owner before a participle with by takes 's", kFour, 7, U"house| |built by| |man| |son",
         U"010301", U"    g1", Noun, true, U"man's son built by the house", U"88", 7, Separator_Is(U", ")},
        {"been after a preposition phrase: which had been", kFour, 7, U"dog| |garden| |been| |cat", U"010103",
         U"  prpp", Noun, true, U"dog| |cat which had been the garden", U"0188", 7, nullptr},
        {"a participle after a genitive: the noun which has", kFour, 7, U"dog| |man| |eaten| |cat", U"010103",
         U"  g1pp", Noun, true, U"dog| |the cat which has eaten the man", U"0188", 7, nullptr},
        {"a perfect after a genitive keeps its own auxiliary", kFour, 7, U"dog| |man| |have eaten| |cat",
         U"010103", U"  g1pp", Noun, true, U"dog| |the cat which have eaten the man", U"0188", 7, nullptr},
        {"an untagged word ending in by counts as a participle after a genitive", kFour, 7,
         U"dog| |man| |eaten by| |cat", U"010103", U"  g1  ", Noun, true, U"dog| |cat eaten by the man",
         U"0188", 7, Separator_Is(U", ")},
        {"a noun with a possessive suffix recodes the participle and ends the list",
         U"a| |b| |c| |talonsa| |e", 7, U"dog| |man| |eaten| |house", U"010103", U"      ", Noun, false,
         U"dog| |man| |eaten| |house", U"010188", 7, nullptr},
        {"a participle after a preposition phrase folds behind the noun with a comma", kFour, 7,
         U"dog| |in house| |eaten| |cat", U"010103", U"  prpp", Noun, true, U"dog| |cat eaten in house",
         U"0188", 7,
         [] {
             EXPECT_EQ(S(1), U", ");
             // Here the current word went into the fold, and the tags of the phrase and the
             // participle went with it. The "pr" and "pp" of the second and third words must not
             // stay behind for the words that come next.
             EXPECT_EQ(Tags_Of_First_Slots(), "          ");
         }},
        {"an auxiliary group fits has to a singular noun and always ends with a comma",
         U"aa| |bb| |cc| |dd|.", 7, U"in house| |have| |eaten| |cat", U"019503", U"pr  pp", Noun, true,
         U"cat has eaten the in house", U"88", 7, Separator_Is(U", ")},
        {"catch-all: a noun, an auxiliary and a participle fold before the current word", kFive, 9,
         U"in house| |has| |built| |man| |dog", U"01950301", U"pr  pt  ", Noun, false,
         U"man which has built the in house|, |dog", U"88", 9, Tags_Are("pr        ")},
        {"the same with a participle tag: which have for a plural owner, the current word kept", kFive, 9,
         U"in house| |has| |built| |men| |dog", U"01950301", U"pr  pp  ", Noun_With([] { PrevPlural = 1; }),
         false, U"men which have built the in house|, |dog", U"88", 9, nullptr},
        {"catch-all: a noun, a verb and a noun fold before the current word", kFour, 7,
         U"in house| |built| |man| |dog", U"010301", U"prpt  ", Noun, false, U"man built in house|, |dog",
         U"88", 7, nullptr},
        {"a negated verb before the noun ends the list", kFour, 7, U"dog| |man| |is not eaten| |cat",
         U"010103", U"    pp", Noun, false, U"dog| |man| |is not eaten| |cat", U"010103", 7, nullptr},
    });
}

// Participle folds behind the noun, the sentence-start folds and the joins
// with the word after a number or a copied-through name.
TEST_F(VerbGroupTest, ParticipleFoldsAndLookAheadJoins) {
    // A look-ahead join shows in the last number of a row. "0" in slot 7 takes "kissaa" from slot
    // 9, so the text ends in "0 cats" and the current slot becomes 9. The codes stay as they were,
    // because they cover only the words before the current one. When the join is refused, the slot
    // stays 7.
    Run({
        {"a preposition phrase and a past form fold behind the noun", kFour, 7, U"dog| |in house| |ate| |cat",
         U"010103", U"  prpt", Noun, true, U"dog| |cat ate in house", U"0188", 7, Tags_Are("          ")},
        {"an untagged word and a participle: which and the", kFour, 7, U"dog| |man| |eaten| |cat", U"010103",
         U"    pp", Noun, true, U"dog| |cat which eaten the man", U"0188", 7, nullptr},
        {"an untagged word and is with a participle: a blank", kFour, 7, U"dog| |man| |is eaten| |cat",
         U"010103", U"    pp", Noun, true, U"dog| |cat is eaten the man", U"0188", 7, nullptr},
        {"a preposition phrase and a past form before an adjective and the noun", kFive, 9,
         U"dog| |in house| |ate| |big| |cat", U"01010305", U"  prpt  ", Noun, true,
         U"dog| |big cat ate in house", U"0188", 9, nullptr},
        {"an auxiliary group after a preposition phrase, with a waiting word", kFour, 7,
         U"in house| |has| |eaten| |cat", U"019503", U"pr  pp", Noun_With([] { PendingWord = U"in"; }), true,
         U"cat has eaten in house", U"88", 7, Tags_Are("    pp    ")},
        {"a number joins the noun after it", U"a| |b| |c| |0| |kissaa|.", 7, U"dog| |man| |eaten| |0",
         U"010103", U"    pp", Noun_With([] { PendingWord = U"in"; }), false, U"dog| |man| |eaten| |0 cats",
         U"010103", 9, nullptr},
        {"a verb after a number is not joined and leaves the number's class and marks alone",
         U"a| |b| |c| |0| |syö|.", 7, U"dog| |man| |eaten| |0", U"010103", U"    pp", Noun_With([] {
             // The same waiting word as in the row above, so that the word after the number, a
             // verb instead of a noun, is what decides between the two.
             PendingWord = U"in";
             // A known value to start from: without it the check below could not tell a headword
             // that was kept from one replaced while looking at "syö".
             Headword = U"nolla";
         }),
         false, U"dog| |man| |eaten| |0", U"010103", 7,
         [] {
             // Still the class from the setup, not one taken over from the verb that was looked at
             // and refused.
             EXPECT_EQ(WordClass, 1);
             EXPECT_EQ(Headword, U"nolla");
             EXPECT_EQ(Gen(1), 0);
         }},
        {"a copied-through name joins the capitalised word after it", U"a| |b| |Grobble| |Katu|.", 5,
         U"dog| |cat| |Grobble", U"0101", U"", Noun, false, U"dog| |cat| |Grobble Street", U"0101", 7,
         nullptr},
    });
}

// The adjective join, the look-ahead noun join and the folds of an adjective,
// its noun and a participle group; the relatives at the start of a sentence.
TEST_F(VerbGroupTest, AdjectiveJoinsAndSentenceStartRelatives) {
    // Two joins meet in these rows: the adjective with its noun, and the noun with the next source
    // word. In the row with "talo" the noun in slot 9 takes in slot 11, giving "big cat house" and
    // a current slot of 11; with "syö" there the slot stays 9. In the row with "cat's" only the
    // adjective joins, so "01030105" loses its last pair and becomes "010301".
    Run({
        {"a noun joins its adjective after an agent group, which then folds with the", kFive, 9,
         U"dog| |man| |eaten by| |big| |cat", U"01010305", U"    ppNu", Noun, true,
         U"dog| |the big cat eaten by  man", U"0188", 9, nullptr},
        {"the opening group folds into the first slot with which has", kFive, 9,
         U"dog| |written| |letter by| |big| |cat", U"01030105", U"  pp    ", Noun, true,
         U"letter by big cat which written the dog", U"88", 9,
         [] {
             EXPECT_EQ(S(1), U", ");
             // The "pp" of the second word is gone as well. Its slot is free after the fold, and a
             // tag left there would describe a word that no longer stands in it.
             EXPECT_EQ(Tags_Of_First_Slots(), "          ");
         }},
        {"a current word with an apostrophe is not lost from that fold", kFive, 9,
         U"dog| |to have written| |letter by| |big| |cat's", U"01030105", U"  pp    ", Noun, false,
         U"dog| |to have written| |letter by| |big cat's", U"010301", 9, nullptr},
        {"as and a participle: the group folds, the current word stays untagged after it",
         U"aa| |bb| |cc| |dd| |ee| |ff| |gg", 11, U"dog| |as a child| |written| |letter by| |big| |cat",
         U"0101030105", U"g1prpp    ", Noun, false, U"dog| |letter by which written as a child,| |big cat",
         U"0188", 11, Tags_Are("g1        ")},
        {"a noun after an adjective takes the next noun in before the fold with an article",
         U"a| |b| |c| |d| |kissa| |talo| |x|.", 9, U"dog| |in house| |ate| |big| |cat", U"01010305",
         U"  prptva", Noun, true, U"dog| |the big cat house ate in house", U"0188", 11, nullptr},
        {"a verb there is given up: the current word is still a noun and folds",
         U"a| |b| |c| |d| |kissa| |syö| |x|.", 9, U"dog| |in house| |ate| |big| |cat", U"01010305",
         U"  prptva", Noun, true, U"dog| |a big cat ate in house", U"0188", 9,
         [] { EXPECT_EQ(WordClass, 1); }},
    });
}

// The calling protocol: the list only ever stores 1 into the caller's flag.
TEST_F(VerbGroupTest, TheFlagIsOnlyEverSetToOne) {
    // A guard leaves a flag that was already set.
    Lay(kFour, 7, U"dog| |man| |eaten| |3");
    // Run_List clears the flag before each run, so the tables cannot show what happens to a value
    // passed in. This test calls the list directly for that reason.
    Codes_And_Tags(U"010301", U"");
    long flag = 1;
    Apply_Verb_Group_Rules(flag);
    // Ending early does not clear the flag. A caller has to set it to 0 before each word, as
    // Run_List does, or the 1 of an earlier word would be read as this one being done.
    EXPECT_EQ(flag, 1);

    // A word that no rule takes keeps whatever the caller passed.
    Reset();
    // The current word is the second, in slot 3, with one word before it. The folds in the tables
    // above all have at least two words before the current one.
    Lay(U"aa| |bb", 3, U"dog| |cat");
    Codes_And_Tags(U"01", U"");
    Noun();
    // Neither 0 nor 1, so a flag that was left alone can be told from one that was cleared or set.
    flag = 7;
    Apply_Verb_Group_Rules(flag);
    EXPECT_EQ(flag, 7);
    // The unchanged text shows that no rule took the word, rather than one having changed it
    // without reporting.
    EXPECT_EQ(Target_Slots(), U"dog| |cat");

    // A fold sets it to 1 whatever it held.
    Reset();
    // The state of the row with a word and a one-word participle at the start of a sentence, which
    // folds into "cat which eaten dog".
    Lay(U"aa| |bb| |cc| |dd", 5, U"dog| |eaten| |cat");
    Codes_And_Tags(U"0103", U"  pp");
    Noun();
    // Starting from 0 means that the 1 expected below can only have been stored by this call.
    flag = 0;
    Apply_Verb_Group_Rules(flag);
    EXPECT_EQ(flag, 1);
}

}  // namespace
}  // namespace quorva
