// The small rule routines of stage 10, each as one table from its edge
// cases: what the slots, codes and flag look like afterwards, and that the
// flag is only ever raised, never cleared.
#include "stage10_fixture.h"

namespace quorva {
namespace {

// One case: the state laid before the routine runs and the state expected after it. Texts hold
// words and separators in turn, split at the bars, so words stand at odd indices. Codes and tags
// take two characters per word slot, which puts the pair of slot n at character n: in "880105"
// slot 1 has 88, slot 3 has 01 and slot 5 has 05.
struct Routine_Row {
    const char* name;
    TextView source;
    long source_index;
    TextView target;
    TextView codes;
    TextView tags;
    std::function<void()> setup;
    // The flag before and after. A row with 1 in both would catch a routine that writes 0 when its
    // rule does not apply.
    long flag_in;
    long flag_out;
    TextView target_out;
    TextView codes_out;
    std::function<void()> check;
};

// Rows do not depend on one another, as the state is built anew for each. The routine gets
// RuleFired itself by reference, so a write through the parameter and a write to the global by
// name land in the same place.
void Run_Routine(const std::vector<Routine_Row>& rows, void (*routine)(long&)) {
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        Stage10Test::Fresh_State();
        Stage10Test::Lay(row.source, row.source_index, row.target, row.codes, row.tags);
        // Comes after Lay, so a row's own settings have the last word. An empty std::function must
        // be skipped, since calling it would throw.
        if (row.setup) row.setup();
        RuleFired = row.flag_in;
        routine(RuleFired);
        EXPECT_EQ(RuleFired, row.flag_out);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(row.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(row.codes_out));
        if (row.check) row.check();
    }
}

// The adverb goes from slot 5 into slot 3, behind the first word there, and its own slot is given
// up. The trail stays "2903": the adverb had no code yet and slot 3 keeps its 03.
TEST_F(Stage10Test, LyAdverbMovesIntoTheVerbSlot) {
    const auto adverb = [] { WordClass = 5; };
    Run_Routine(
        {
            {"after a listed auxiliary, inside the phrase", U"on| |ollut| |nopeasti", 5,
             U"it| |has been| |quickly", U"2903", U"", adverb, 0, 1, U"it| |has quickly been", U"2903",
             nullptr},
            {"only the first word of the phrase counts", U"ei| |ole| |nopeasti", 5, U"x| |is not| |quickly",
             U"8803", U"", adverb, 0, 1, U"x| |is quickly not", U"8803", nullptr},
            {"have is not a listed auxiliary", U"on| |ollut| |nopeasti", 5, U"they| |have been| |quickly",
             U"2903", U"", adverb, 0, 0, U"they| |have been| |quickly", U"2903", nullptr},
            {"a slot opening with a blank is no auxiliary", U"on| |ollut| |nopeasti", 5,
             U"it| | is been| |quickly", U"2903", U"", adverb, 0, 0, U"it| | is been| |quickly", U"2903",
             nullptr},
            {"before a one-word verb", U"hän| |juoksi| |nopeasti", 5, U"he| |ran| |quickly", U"2903", U"",
             [] {
                 WordClass = 5;
                 // The headword differs from the source form juoksi, so the verb counts as
                 // inflected and the adverb goes in front of it: "quickly ran".
                 PrevHeadword = U"juosta";
             },
             0, 1, U"he| |quickly ran", U"2903", nullptr},
            {"a verb in its dictionary form keeps the adverb after it", U"hän| |juosta| |nopeasti", 5,
             U"he| |run| |quickly", U"2903", U"",
             [] {
                 WordClass = 5;
                 // The headword now equals the source word in slot 3, so the verb does not count
                 // as inflected and both slots stay.
                 PrevHeadword = U"juosta";
             },
             0, 0, U"he| |run| |quickly", U"2903", nullptr},
            {"not after a verb code", U"hän| |juoksi| |nopeasti", 5, U"he| |ran| |quickly", U"2901", U"",
             adverb, 0, 0, U"he| |ran| |quickly", U"2901", nullptr},
            {"not from a word without -sti", U"hän| |juoksi| |hiljaa", 5, U"he| |ran| |quietly", U"2903", U"",
             adverb, 0, 0, U"he| |ran| |quietly", U"2903", nullptr},
            {"a flag already raised stays raised", U"hän| |juoksi| |hiljaa", 5, U"he| |ran| |quietly",
             U"2903", U"", adverb, 1, 1, U"he| |ran| |quietly", U"2903", nullptr},
        },
        Place_Ly_Adverb);
}

// The whole trail has to match, 8801 for three words or 880105 for four, with a tag on slot 1 and
// g1 on slot 3. The words are then written into slot 1 in a new order, A, B, C giving "C of the B
// A", and the trail shrinks to the one code 88. In 018801 the same pairs start at slot 3, so
// nothing happens.
TEST_F(Stage10Test, OfPhraseIsRebuiltAtTheSentenceStart) {
    const auto noun = [] { WordClass = 1; };
    Run_Routine(
        {
            {"short shape", U"a| |b| |c| ", 5, U"A| |B| |C", U"8801", U"prg1", noun, 0, 1, U"C of the B A",
             U"88",
             [] {
                 // The blank that followed c has become a comma, which sets off the phrase at the
                 // front.
                 EXPECT_EQ(To_Utf8(S(1)), ", ");
                 EXPECT_EQ(Tag_Of(1) + Tag_Of(3), "    ");
             }},
            {"a plural noun takes of without the", U"a| |b| |c| ", 5, U"A| |B| |C", U"8801", U"prg1",
             [] {
                 WordClass = 1;
                 // Plural belongs to the noun in hand, C, and not to B, although it is the article
                 // before B that goes.
                 Plural = 1;
             },
             0, 1, U"C of B A", U"88", nullptr},
            {"an empty first slot leaves one blank", U"a| |b| |c| ", 5, U"| |B| |C", U"8801", U"prg1", noun,
             0, 1, U"C of the B ", U"88", nullptr},
            {"long shape with the adjective", U"a| |b| |c| |d| ", 7, U"A| |B| |C| |D", U"880105", U"prg1",
             noun, 0, 1, U"C D of the B A", U"88", [] { EXPECT_EQ(To_Utf8(TargetWords[5]), "C D"); }},
            {"the sentence's final mark stays", U"a| |b| |c|.", 5, U"A| |B| |C", U"8801", U"prg1", noun, 0, 1,
             U"C of the B A", U"88", [] { EXPECT_EQ(To_Utf8(S(1)), "."); }},
            {"a second tag other than g1", U"a| |b| |c| ", 5, U"A| |B| |C", U"8801", U"prg2", noun, 0, 0,
             U"A| |B| |C", U"8801", nullptr},
            {"no tag on the first slot", U"a| |b| |c| ", 5, U"A| |B| |C", U"8801", U"  g1", noun, 0, 0,
             U"A| |B| |C", U"8801", nullptr},
            {"the same codes later in a sentence", U"x| |a| |b| |c| ", 7, U"X| |A| |B| |C", U"018801",
             U"prg1", noun, 0, 0, U"X| |A| |B| |C", U"018801", nullptr},
        },
        Rebuild_Of_Phrase);
}

// The first slot coded 78 takes the auxiliary before its text and is recoded 88, and the verb gets
// 03, so "2978" becomes "298803". The search has to step by pairs: in "0780" characters 2 and 3
// read 78, but slot 1 has 07 and slot 3 has 80.
TEST_F(Stage10Test, NegatedAuxiliaryGoesIntoTheNegationSlot) {
    // With nothing pending, tense 0 gives does or do by the plural flag of the word before, 1
    // gives did, and 2 with a plural gives have. A pending word replaces does, but together with
    // tense 1 it stops the rule.
    const auto verb = [](long tense, long prev_plural, TextView pending) {
        // Captured by value, because the parameters are gone by the time the row's setup runs.
        return [=] {
            WordClass = 3;
            Tense = tense;
            PrevPlural = prev_plural;
            PendingWord = Text(pending);
        };
    };
    // The auxiliary that was put in must also be left in PendingWord, whether it was chosen by
    // tense or was waiting already.
    const auto pending_is = [](const char* want) { return [=] { EXPECT_EQ(To_Utf8(PendingWord), want); }; };
    Run_Routine(
        {
            {"present after a singular", U"hän| |ei| |syö", 5, U"he| |not| |eat", U"2978", U"",
             verb(0, 0, U""), 0, 1, U"he| |does not| |eat", U"298803", pending_is("does")},
            {"present after a plural", U"he| |eivät| |syö", 5, U"they| |not| |eat", U"2978", U"",
             verb(0, 1, U""), 0, 1, U"they| |do not| |eat", U"298803", pending_is("do")},
            {"simple past", U"he| |eivät| |syöneet", 5, U"they| |not| |ate", U"2978", U"", verb(1, 1, U""), 0,
             1, U"they| |did not| |ate", U"298803", pending_is("did")},
            {"perfect after a plural", U"he| |eivät| |kävelleet", 5, U"they| |not| |walk", U"2978", U"",
             verb(2, 1, U""), 0, 1, U"they| |have not| |walked", U"298803", pending_is("have")},
            {"a waiting auxiliary is used as it is", U"hän| |ei| |syö", 5, U"he| |not| |eat", U"2978", U"",
             verb(0, 0, U"will"), 0, 1, U"he| |will not| |eat", U"298803", pending_is("will")},
            {"a waiting auxiliary with a past does nothing", U"hän| |ei| |syönyt", 5, U"he| |not| |ate",
             U"2978", U"", verb(1, 0, U"will"), 0, 0, U"he| |not| |ate", U"2978", nullptr},
            {"a passive participle does nothing", U"hän| |ei| |syöty", 5, U"he| |not| |eaten", U"2978", U"",
             verb(3, 0, U""), 0, 0, U"he| |not| |eaten", U"2978", nullptr},
            {"only the first negation slot", U"ei| |hän| |ei| |syö", 7, U"not| |he| |not| |eat", U"782978",
             U"", verb(0, 0, U""), 0, 1, U"does not| |he| |not| |eat", U"88297803", nullptr},
            {"no negation code leaves everything", U"hän| |syö", 3, U"he| |eat", U"29", U"", verb(0, 0, U""),
             0, 0, U"he| |eat", U"29", pending_is("")},
            {"a 78 across two codes is no negation", U"x| |y| |syö", 5, U"x| |y| |eat", U"0780", U"",
             verb(0, 0, U""), 0, 0, U"x| |y| |eat", U"0780", nullptr},
        },
        Place_Negated_Auxiliary);
}

// The routine takes no flag, so it cannot go through Run_Routine. It looks back over earlier slots
// and turns is and does into has, did into had, and are and do into have.
TEST_F(Stage10Test, PerfectAuxiliaryReplacesSimpleTenses) {
    const struct {
        const char* name;
        TextView target;
        // Four slots back the code matters: under "8801" slot 1 is neutral and "are" stays, under
        // "0101" it becomes "have". "do" changes even under 88.
        TextView codes;
        long word_class;
        long tense;
        TextView target_out;
    } cases[] = {
        {"it is not", U"it is not .| |done", U"88", 3, 2, U"it has not .| |done"},
        {"he does not", U"he does not x| |done", U"88", 3, 2, U"he has not x| |done"},
        {"we did not", U"we did not x| |done", U"88", 3, 2, U"we had not x| |done"},
        {"you do not", U"you do not x| |done", U"88", 3, 2, U"you have not x| |done"},
        {"no blank before the auxiliary", U"does not| |done", U"88", 3, 2, U"does not| |done"},
        {"every occurrence", U"x it is and it is y| |done", U"88", 3, 2, U"x it has and it has y| |done"},
        {"four back in a neutral slot keeps is", U"x they are not| |a| |done", U"8801", 3, 2,
         U"x they are not| |a| |done"},
        {"four back in another slot", U"x they are not| |a| |done", U"0101", 3, 2,
         U"x they have not| |a| |done"},
        {"do four back even in a neutral slot", U"x they do not| |a| |done", U"8801", 3, 2,
         U"x they have not| |a| |done"},
        {"six back", U"x it is y| |a| |b| |done", U"010101", 3, 2, U"x it has y| |a| |b| |done"},
        {"not before a present", U"x it is y| |done", U"88", 3, 0, U"x it is y| |done"},
        {"not for a noun", U"x it is y| |done", U"88", 1, 2, U"x it is y| |done"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        // The source is one word at index 1 in all cases, while the target runs up to slot 7: the
        // slots looked back at are target slots.
        Lay(U"x", 1, c.target, c.codes);
        WordClass = c.word_class;
        Tense = c.tense;
        Make_Perfect_Auxiliary();
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
    }
}

// The pending word decides the join but is not written out: "garden" and "house" give "garden
// house". If it has two words, the first must equal the opening word of the previous slot and the
// second must be a listed possessive. The separator is carried over as it is, which is how a comma
// gets inside the joined text.
TEST_F(Stage10Test, PendingPossessiveJoinsThePreviousSlot) {
    const auto pending = [](TextView word) { return [=] { PendingWord = Text(word); }; };
    Run_Routine(
        {
            {"a one-word possessive joins whatever the slot holds", U"puutarha| |talo", 3, U"garden| |house",
             U"01", U"", pending(U"their"), 0, 1, U"garden house", U"01", nullptr},
            {"the first word opens the previous slot", U"x| |talo", 3, U"of their| |house", U"01", U"",
             pending(U"of their"), 0, 1, U"of their house", U"01", nullptr},
            {"a comma stays inside the joined slot", U"x|, |talo", 3, U"of their|, |house", U"01", U"",
             pending(U"of their"), 0, 1, U"of their, house", U"01", nullptr},
            {"another first word", U"x| |talo", 3, U"in the| |house", U"01", U"", pending(U"of their"), 0, 0,
             U"in the| |house", U"01", nullptr},
            {"a tail of several words", U"x| |talo", 3, U"in| |house", U"01", U"",
             pending(U"in front of their"), 0, 0, U"in| |house", U"01", nullptr},
            {"an empty tail", U"x| |talo", 3, U"their| |house", U"01", U"", pending(U"their "), 0, 0,
             U"their| |house", U"01", nullptr},
            {"not a listed possessive", U"x| |talo", 3, U"of my| |house", U"01", U"", pending(U"of my"), 0, 0,
             U"of my| |house", U"01", nullptr},
        },
        Merge_Pending_Possessive);
}

}  // namespace
}  // namespace quorva
