// The first-tier rules on preposition phrases, agreement and -ing forms, on
// prepared sentence states.
#include "tier1_middle_fixture.h"

namespace quorva {
namespace {

using namespace tier1_middle;

class PrepositionPhrasesAgreementAndIngForms : public Tier1MiddleTest {};

// Rows: name; source slots, SourceIndex; target slots, codes, WordClass;
// further state; completes; target slots and codes afterwards; further checks.
// clang-format off

TEST_F(PrepositionPhrasesAgreementAndIngForms, PrepositionPhrases) {
    Run(Tier1_Preposition_Phrases_Agreement_And_Ing_Forms, {
        // Preposition + noun + noun: the second noun and the current word
        // share a slot, which follows the preposition's noun; no word is lost.
        {"preposition, noun, noun, word", U"in| |house| |dog| |now", 7, U"in| |talo| |koira| |nyt",
         U"900101", 8, [] { Tier1.PrepCodePos = 1; ClauseCodePos = 1; }, false, U"in| |talo| |koira nyt", U"9001", {}},
        // A "'s" word after a preposition: the genitive, capitalised after
        // a capital.
        {"'s after a preposition", U"in| |Mary's", 3, U"in| |kerrostalo", U"90", 1,
         {}, true, U"in| |Kerrostalon", U"9001", [] { EXPECT_EQ(To_Utf8(Tags_Used()), "  g1"); }},
        {"noun after a preposition", U"in| |the| |house|.", 5, U"in| |talo", U"90", 1,
         {}, true, U"| |talossa", U"9001", {}},
    });
}

TEST_F(PrepositionPhrasesAgreementAndIngForms, AgreementJoinsIntoTheAdjectivesSlot) {
    Run(Tier1_Preposition_Phrases_Agreement_And_Ing_Forms, {
        {"adjective after a verb phrase", U"saw| |village", 3, U"näki| |kylä", U"03", 5,
         {}, true, U"näki| |kylän", U"0305", [] { EXPECT_EQ(To_Utf8(Tags_Used()), "  g1"); }},
        {"adjective + plural noun", U"big| |houses| |stand", 3, U"iso| |talo", U"05", 1,
         [] { Plural = 1; }, true, U"iso taloja", U"01", {}},
        {"adjective + plural noun before of", U"big| |houses| |of", 3, U"iso| |talo", U"05", 1,
         [] { Plural = 1; }, false, U"iso| |talo", U"05", {}},
        {"verb, adjective, noun", U"saw| |big| |house", 5, U"näki| |iso| |talo", U"0305", 1,
         [] { Tier1.PrepCodePos = 1; }, true, U"näki| |iso talon", U"0301", {}},
        {"verb, adjective, plural noun", U"saw| |big| |houses", 5, U"näki| |iso| |talo", U"0305", 1,
         [] { Tier1.PrepCodePos = 1; Plural = 1; }, true, U"näki| |iso talojen", U"0301", {}},
    });
}

TEST_F(PrepositionPhrasesAgreementAndIngForms, IngForms) {
    Run(Tier1_Preposition_Phrases_Agreement_And_Ing_Forms, {
        // be + -ing: the auxiliary's slot takes the verb's past form.
        {"is speaking", U"x| |is| |speaking", 5, U"x| |is| |puhua", U"8895", 3,
         [] { IngForm = 1; ClauseCodePos = 3; }, true, U"x| |puhui", U"8803", {}},
        {"were asking", U"x| |were| |asking", 5, U"x| |were| |kysyä", U"8895", 3,
         [] { IngForm = 1; ClauseCodePos = 3; }, true, U"x| |kysyi", U"8803", {}},
        {"has speaking", U"x| |has| |speaking", 5, U"x| |has| |puhua", U"8895", 3,
         [] { IngForm = 1; ClauseCodePos = 3; }, false, U"x| |has| |puhua", U"8895", {}},
        // An -ing verb before any clause code: the -massa form by harmony.
        {"-massa", U"speaking", 1, U"puhua", U"", 3,
         [] { IngForm = 1; }, true, U"puhumassa", U"03", {}},
        {"-mässä", U"asking", 1, U"kysyä", U"", 3,
         [] { IngForm = 1; }, true, U"kysymässä", U"03", {}},
        {"several words", U"speaking", 1, U"puhua paljon", U"", 3,
         [] { IngForm = 1; }, true, U"puhumassa paljon", U"03", {}},
        // "nothing to" + verb: the -ava form in the slot of "to".
        {"nothing to say", U"have| |nothing| |to| |say", 7, U"ei| |to| |puhua", U"8890", 3,
         {}, true, U"ei mitään| |puhuttava", U"8888", {}},
        // A verb without a table keeps its text, with the rest of the
        // translation, instead of being lost behind the slot of "to".
        {"nothing to + unknown verb", U"have| |nothing| |to| |do it", 7, U"ei| |to| |tehdä se", U"8890", 3,
         {}, true, U"ei mitään| |tehdä se", U"8888", {}},
    });
}

TEST_F(PrepositionPhrasesAgreementAndIngForms, RelativesCodesAndWordFixes) {
    Run(Tier1_Preposition_Phrases_Agreement_And_Ing_Forms, {
        {"who after a singular noun", U"dog| |who| |speaks| |.", 5, U"koira| |kuka| |puhua", U"0188", 3,
         [] { ClauseCodePos = 1; }, false, U"koira| |joka| |puhua", U"0188", {}},
        {"who after a plural noun", U"dogs| |who| |speak| |.", 5, U"koira| |kuka| |puhua", U"0188", 3,
         [] { ClauseCodePos = 1; Set_Tag_At(1, U"pl"); }, false, U"koira| |jotka| |puhua", U"0188", {}},
        {"who in a question", U"dog| |who| |speaks| |?", 5, U"koira| |kuka| |puhua", U"0188", 3,
         [] { ClauseCodePos = 1; }, false, U"koira| |kuka| |puhua", U"0188", {}},
        {"auxiliary over a neutral slot", U"x| |x", 3, U"x| |puhua", U"88", 3,
         [] { PrevWordClass = 95; ClauseCodePos = 1; }, false, U"x| |puhua", U"95", {}},
        {"was + modifier + participle", U"was| |well| |spoken", 5, U"was| |hyvin| |puhua", U"9505", 3,
         [] { Tense = 1; ClauseCodePos = 1; }, false, U"was| |hyvin| |puhua", U"8805", [] { EXPECT_EQ(Tense, 2); }},
        {"modifier before a function word", U"very| |x", 3, U"hyvin| |x", U"05", 9,
         {}, false, U"hyvin| |x", U"88", {}},
        {"set of", U"a| |set| |of", 3, U"x| |sarja", U"01", 1,
         [] { ClauseCodePos = 1; }, false, U"x| |sarja", U"88", {}},
        {"'s left in the word", U"x| |y", 3, U"x| |John's's", U"88", 8,
         {}, false, U"x| |John", U"88", [] { EXPECT_EQ(Gen(), 1); }},
        {"'s inside only", U"x| |y", 3, U"x| |a's b", U"88", 8,
         {}, false, U"x| |a's b", U"88", [] { EXPECT_EQ(Gen(), 0); }},
        {"of after preposition and noun", U"in| |house| |of", 5, U"in| |talo| |of", U"9001", 91,
         {}, true, U"in| |talo| |of", U"900191", {}},
        {"noin before a noun", U"about| |house", 3, U"noin| |talo", U"88", 1,
         [] { ClauseCodePos = 1; }, false, U"from| |talo", U"90", {}},
        {"alla before a noun", U"under| |house", 3, U"alla| |talo", U"88", 1,
         [] { ClauseCodePos = 1; }, false, U"alla| |talo", U"61", {}},
    });
}

// clang-format on

}  // namespace
}  // namespace quorva
