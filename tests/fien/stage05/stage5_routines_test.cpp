// The three rule routines of stage 5 on their edge cases: the experiencer
// pronoun before a present or past verb, the possessive that becomes the
// subject before "is" or "are", and the negative form with and without a
// pending pronoun or auxiliary.
#include "stage5_fixture.h"

namespace quorva {
namespace {

// In the present the pronoun joins the verb behind it, so two slots become one, the pronoun's "29"
// is dropped and the class is set to 3. In the past just the pronoun's text changes, and slots,
// codes and class stay. Capitals matter in the first case and not in the second: "Me" is left
// alone with tense 0 but becomes "i am" with tense 1.
TEST_F(Stage5Test, ExperiencerPronounJoinsPresentVerbOrBecomesSubjectInThePast) {
    const struct {
        const char* name;
        TextView pronoun;
        long tense;
        // Holds the slots after "now| |", which is put in front when the result is compared.
        TextView target_out;
        TextView codes_out;
        long word_class_out;
    } cases[] = {
        {"present: the verb takes the object after it", U"me", 0, U"frightens me", U"01", 3},
        {"a capitalised pronoun is not in the list", U"Me", 0, U"Me| |frightens", U"0129", 0},
        {"past: the pronoun becomes the subject", U"Me", 1, U"i am| |frightens", U"0129", 0},
        {"past: him becomes he is", U"him", 1, U"he is| |frightens", U"0129", 0},
        {"her has no subject form here", U"her", 1, U"her| |frightens", U"0129", 0},
        {"a participle changes nothing", U"me", 2, U"me| |frightens", U"0129", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The sentence state is global and the fixture's set-up runs once for the whole test, so
        // the loop has to reset it before each case.
        Fresh_State();
        Lay(U"nyt| |minua| |pelottaa", 5, Text(U"now| |") + Text(c.pronoun) + U"| |frightens", U"0129");
        Tense = c.tense;
        Apply_Experiencer_Rules();
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(Text(U"now| |") + Text(c.target_out)));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_out));
        EXPECT_EQ(WordClass, c.word_class_out);
    }
}

// The be-form may stand in the pending word or at the start of the current slot. With "her", a
// pending "on" and "is here", the pronoun becomes "she" and the pending "on" is replaced by "is".
// Agreement follows the new subject: "My" with "is tired" gives "i" and "am tired".
TEST_F(Stage5Test, PossessiveBeforeIsOrAreBecomesTheSubject) {
    const struct {
        const char* name;
        TextView possessive;
        TextView pending;
        TextView target;
        TextView previous_out;
        TextView target_out;
        TextView pending_out;
    } cases[] = {
        {"a pending are stays and agrees", U"your", U"are", U"tired", U"you", U"tired", U"are"},
        {"a capitalised my before is: i am", U"My", U"", U"is tired", U"i", U"am tired", U""},
        {"their before is: they are", U"their", U"", U"is here", U"they", U"are here", U""},
        {"another pending word takes the be-form", U"her", U"on", U"is here", U"she", U"is here", U"is"},
        {"not a possessive: nothing changes", U"the", U"is", U"tired", U"the", U"tired", U"is"},
        {"a capitalised Is is not the be-form", U"my", U"Is", U"tired", U"my", U"tired", U"Is"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(U"minun| |väsynyt", 3, Text(c.possessive) + U"| |" + Text(c.target), U"98");
        PendingWord = Text(c.pending);
        Possessive_To_Subject();
        EXPECT_EQ(To_Utf8(T(-2)), To_Utf8(c.previous_out));
        EXPECT_EQ(To_Utf8(T(0)), To_Utf8(c.target_out));
        EXPECT_EQ(To_Utf8(PendingWord), To_Utf8(c.pending_out));
        // The routine rewrites text and neither joins nor completes anything, so the old code and
        // the slot number must survive even when the possessive has become a subject.
        EXPECT_EQ(To_Utf8(ClassCodes), "98");
        EXPECT_EQ(TargetIndex, 3);
    }
}

// The Finnish negative verb ("ei") stands in slot 3 with its code "78";
// once the English negation is written its slot is empty and neutral.
TEST_F(Stage5Test, NegativeFormPutsDoesDoOrDidNotBeforeTheVerb) {
    // The pending pronoun decides between "does" and "do" before the plural flag does: "we" with
    // plural 0 still takes "do". In the past the number no longer matters. Where no rule fits,
    // "not" keeps its slot and its "78", and the verb gets no code.
    const struct {
        const char* name;
        TextView pending;
        long plural;
        long tense;
        TextView target_out;
        TextView codes_out;
        long handled_out;
    } cases[] = {
        {"singular present", U"", 0, 0, U"Matti| || |does not come", U"018803", 1},
        {"plural present", U"", 1, 0, U"Matti| || |do not come", U"018803", 1},
        {"past whatever the number", U"", 1, 1, U"Matti| || |did not come", U"018803", 1},
        {"a pending pronoun goes first as written", U"He", 0, 0, U"Matti| || |He does not come", U"018803",
         1},
        {"a plural pronoun takes do", U"we", 0, 0, U"Matti| || |we do not come", U"018803", 1},
        {"a past auxiliary with a simple past: no rule", U"had", 0, 1, U"Matti| |not| |come", U"0178", 0},
        {"a passive participle: no rule", U"", 0, 3, U"Matti| |not| |come", U"0178", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Fresh_State();
        Lay(U"Matti| |ei| |tule", 5, U"Matti| |not| |come", U"0178");
        PendingWord = Text(c.pending);
        Plural = c.plural;
        Tense = c.tense;
        WordClass = 3;
        long handled = 0;
        Make_Negative_Form(handled);
        EXPECT_EQ(To_Utf8(Target_Slots()), To_Utf8(c.target_out));
        EXPECT_EQ(To_Utf8(ClassCodes), To_Utf8(c.codes_out));
        EXPECT_EQ(handled, c.handled_out);
    }
}

// A pending auxiliary takes the place of "does" and the verb turns into its participle, so "has"
// and "break" give "has not broken". The "not" of slot 3 must go, or the sentence would be negated
// twice.
TEST_F(Stage5Test, NegativeFormWithPendingAuxiliaryWritesOneNot) {
    Lay(U"hän| |ei| |rikkonut", 5, U"he| |not| |break", U"2978");
    PendingWord = U"has";
    Tense = 2;
    WordClass = 3;
    long handled = 0;
    Make_Negative_Form(handled);
    EXPECT_EQ(handled, 1);
    EXPECT_EQ(To_Utf8(T(0)), "has not broken");
    EXPECT_EQ(To_Utf8(T(-2)), "");
    EXPECT_EQ(To_Utf8(ClassCodes), "298803");
}

TEST_F(Stage5Test, NegativeFormLeavesTheFlagWhenNoRuleApplies) {
    Lay(U"ei| |tule", 3, U"not| |come", U"78");
    PendingWord = U"would";
    WordClass = 3;
    // Starting from 5 tells a flag left alone from one set to 0, which the cases above, starting
    // from 0, cannot show.
    long handled = 5;
    Make_Negative_Form(handled);
    EXPECT_EQ(handled, 5);
    EXPECT_EQ(To_Utf8(Target_Slots()), "not| |come");
}

}  // namespace
}  // namespace quorva
