// Person endings after a subject pronoun, the conditional after "olisi", and
// verb forms rebuilt at a slot.
#include "shared_rules_fixture.h"

namespace quorva::shared_rules_test {
namespace {

struct PersonCase {
    const char32_t* previousEnglish;  // source slot before the verb
    const char32_t* subject;          // target slot before the verb
    const char32_t* verb;
    long tense;
    const char32_t* slots;  // expected target slots 1..3
    long newTense;
};

TEST_F(SharedRulesTest, PersonEndingsFollowTheSubject) {
    const PersonCase cases[] = {
        {U"i", U"i", U"tulla", 0, U"minä| |tulen", 0},
        {U"you", U"you", U"tulla", 0, U"sinä| |tulet", 0},
        {U"we", U"We", U"tulla", 0, U"me| |tulemme", 0},
        {U"they", U"they", U"tulla", 0, U"he| |tulevat", 0},
        {U"they", U"they", U"mennä", 0, U"he| |menevät", 0},
        // The third person singular lengthens the stem vowel in the present
        // only.
        {U"he", U"he", U"tulla", 0, U"hän| |tulee", 0},
        {U"she", U"she", U"tulla", 1, U"hän| |tuli", 1},
        {U"it", U"it", U"mennä", 0, U"se| |menee", 0},
        // A stem ending in a long vowel or a diphthong stays as it is.
        {U"it", U"it", U"syödä", 0, U"se| |syö", 0},
        {U"i", U"i", U"syödä", 0, U"minä| |syön", 0},
        // A perfect or passive verb takes the past endings.
        {U"i", U"i", U"tulla", 2, U"minä| |tulin", 1},
        {U"we", U"we", U"mennä", 3, U"me| |menimme", 1},
        // Finnish subjects already translated.
        {U"i", U"minä", U"tulla", 0, U"minä| |tulen", 0},
        {U"you", U"sinä", U"tulla", 1, U"sinä| |tulit", 1},
        {U"he", U"hän", U"tulla", 0, U"hän| |tulee", 0},
        // The Finnish "he" is "they" when the English word was "they",
        {U"they", U"he", U"tulla", 0, U"he| |tulevat", 0},
        // and the English "he" otherwise.
        {U"he", U"he", U"tulla", 0, U"hän| |tulee", 0},
        // No person word: no ending, the subject stays.
        {U"John", U"John", U"tulla", 0, U"John| |tule", 0},
        // Only the first word of an entry takes the ending.
        {U"i", U"i", U"tulla takaisin", 0, U"minä| |tulen takaisin", 0},
        // "tehdä": the past stem "teki"; the present keeps its own stem.
        {U"he", U"he", U"tehdä", 1, U"hän| |teki", 1},
        {U"i", U"i", U"tehdä", 0, U"minä| |teen", 0},
        // The first and second persons of the past stand on the weak stem.
        {U"i", U"i", U"tehdä", 1, U"minä| |tein", 1},
        // A phrase led by the negation verb: "ei" takes the person.
        {U"i", U"i", U"ei voi", 0, U"minä| |en voi", 0},
        {U"we", U"we", U"ei voi", 0, U"me| |emme voi", 0},
        {U"they", U"they", U"ei voi", 0, U"he| |eivät voi", 0},
        {U"he", U"he", U"ei voi", 0, U"hän| |ei voi", 0},
        // "täytyä" and a modal without person: third person, genitive subject.
        {U"we", U"we", U"täytyä", 0, U"meidän| |täytyy", 0},
        {U"i", U"i", U"pitäisi tehdä", 0, U"minun| |pitäisi tehdä", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.subject) + " " + U8(c.verb) + " tense " + std::to_string(c.tense));
        SetUp();
        Lay(Text(c.previousEnglish) + U"| |x", 3, Text(c.subject) + U"| |" + c.verb, U"29");
        WordClass = 3;
        Tense = c.tense;
        RuleFired = 0;
        Add_Person_Ending();
        EXPECT_EQ(U8(Target_Slots()), U8(c.slots));
        EXPECT_EQ(U8(ClassCodes), "8803");
        EXPECT_EQ(Tense, c.newTense);
        EXPECT_EQ(RuleFired, 0);
    }
}

struct ConditionalCase {
    const char32_t* source;
    long sourceIndex;
    const char32_t* target;
    const char32_t* codes;
    long tense;
    const char32_t* slots;
    const char32_t* newCodes;
    long wordClass;
    long sourceIndexAfter;
};

TEST_F(SharedRulesTest, ConditionalTakesTheSubjectsEnding) {
    const ConditionalCase cases[] = {
        // I would go: "olisi" goes, the subject gives its ending and goes;
        // the conditional stays a verb for the object after it.
        {U"i| |would| |go|.", 5, U"i| |olisi| |mennä", U"2995", 0, U"| || |menisin", U"2988", 3, 5},
        {U"you| |would| |go|.", 5, U"sinä| |olisi| |mennä", U"2995", 0, U"| || |menisit", U"2988", 3, 5},
        {U"we| |would| |come|.", 5, U"we| |olisi| |tulla", U"2995", 0, U"| || |tulisimme", U"2988", 3, 5},
        // they keeps its slot; the ending follows the verb's harmony.
        {U"they| |would| |go|.", 5, U"they| |olisi| |mennä", U"2995", 0, U"they| || |menisivät", U"2988", 3,
         5},
        {U"they| |would| |come|.", 5, U"they| |olisi| |tulla", U"2995", 0, U"they| || |tulisivat", U"2988", 3,
         5},
        // The third person singular and the Finnish "he" take no ending.
        {U"he| |would| |go|.", 5, U"he| |olisi| |mennä", U"2995", 0, U"he| || |menisi", U"2988", 3, 5},
        // A verb of several words: the ending before the rest.
        {U"i| |would| |go| |away|.", 5, U"i| |olisi| |mennä pois", U"2995", 0, U"| || |menisin pois", U"2988",
         3, 5},
        // "and" follows: the first verb with "ja" takes the slot of "olisi",
        // which waits for the next verb with the subject's ending; "and" is
        // consumed.
        {U"i| |would| |go| |and| |eat", 5, U"i| |olisi| |mennä", U"2995", 0, U"| |menisi ja| |olisin",
         U"2995", 3, 7},
        {U"they| |would| |go| |and| |eat", 5, U"they| |olisi| |mennä", U"2995", 0,
         U"they| |menisi ja| |olisivat", U"2995", 3, 7},
        // A past form after "would be" is taken as the verb,
        {U"it| |would| |be| |done|.", 7, U"se| |olisi| |tehdä", U"2995", 2, U"se| || |tekisi", U"2988", 3, 7},
        // and so is one after a first verb joined with "ja".
        {U"i| |would| |go| |and| |ate|.", 9, U"x| |menisi ja| |olisi| |tehdä", U"018895", 1,
         U"x| |menisi ja| || |tekisi", U"018888", 3, 9},
        // A past form after "would" alone is left to the tier.
        {U"i| |would| |done|.", 5, U"i| |olisi| |tehdä", U"2995", 2, U"i| |olisi| |tehdä", U"2995", 3, 5},
        // No "olisi" before the verb: nothing.
        {U"i| |go|.", 3, U"i| |mennä", U"29", 0, U"i| |mennä", U"29", 3, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(U8(c.source));
        SetUp();
        Lay(c.source, c.sourceIndex, c.target, c.codes);
        WordClass = 3;
        Tense = c.tense;
        Make_Conditional();
        EXPECT_EQ(U8(Target_Slots()), U8(c.slots));
        EXPECT_EQ(U8(ClassCodes), U8(c.newCodes));
        EXPECT_EQ(WordClass, c.wordClass);
        EXPECT_EQ(SourceIndex, c.sourceIndexAfter);
    }
}

TEST_F(SharedRulesTest, VerbFormAtASlotStartsFromTheSavedEntry) {
    // Earlier rules rewrote the current verb; the form is built on the entry
    // as looked up.
    Lay(U"x", 1, U"hän| |tulee", U"29");
    SavedVerbEntry = U"tulla takaisin";
    long index = TargetIndex;
    Text ending;
    Make_Verb_Form_At(index, 4, ending);
    EXPECT_EQ(U8(Target_Slots()), "hän| |tullut takaisin");

    // The ending follows the verb's harmony, also in the caller's variable.
    SavedVerbEntry = U"mennä";
    ending = U"na";
    Make_Verb_Form_At(index, 1, ending);
    EXPECT_EQ(U8(T(0)), "menenä");
    EXPECT_EQ(U8(ending), "nä");

    // Another slot: rebuilt there, while the current slot is put back to the
    // saved entry all the same.
    TargetWords[1] = U"kirjoittaa";
    T(0) = U"menee";
    SavedVerbEntry = U"mennä";
    long first = 1;
    ending.clear();
    Make_Verb_Form_At(first, 2, ending);
    EXPECT_EQ(U8(Target_Slots()), "kirjoitti| |mennä");
}

}  // namespace
}  // namespace quorva::shared_rules_test
