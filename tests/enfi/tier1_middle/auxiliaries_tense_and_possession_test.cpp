// The first-tier rules on auxiliaries, tense and possession, on prepared
// sentence states: one row per completing, consuming or rewriting rule.
#include "tier1_middle_fixture.h"

namespace quorva {
namespace {

using namespace tier1_middle;

class AuxiliariesTenseAndPossession : public Tier1MiddleTest {};

// Rows: name; source slots, SourceIndex; target slots, codes, WordClass;
// further state; completes; target slots and codes afterwards; further checks.
// clang-format off

TEST_F(AuxiliariesTenseAndPossession, GoingToFutureLeavesTheSubjectPronoun) {
    Run(Tier1_Auxiliaries_Tense_And_Possession, {
        {"am going to speak", U"I| |am going to| |speak", 5, U"x| |olen menossa| |puhua", U"2995", 3,
         [] { Tense = 1; }, false, U"x| |minä| |puhua", U"2929", [] { EXPECT_EQ(Tense, 0); }},
        // The English mark "it" for "se on menossa", matched in any letter case.
        {"it is going to", U"it is going to| |speak", 3, U"Se on menossa| |puhua", U"95", 3,
         {}, false, U"it| |puhua", U"29", {}},
        // The first word has no slot two back.
        {"first word", U"speak", 1, U"puhua", U"", 3,
         {}, false, U"puhua", U"", {}},
        // "is going to" + verb.
        {"is going to", U"he| |is going| |to| |speak", 7, U"hän| |on menossa| |to| |puhua", U"298890", 3,
         {}, false, U"hän| |aikoo| |to| |puhua", U"298890", {}},
    });
}

TEST_F(AuxiliariesTenseAndPossession, CompletingRules) {
    Run(Tier1_Auxiliaries_Tense_And_Possession, {
        {"of after preposition and noun", U"in| |the house| |of", 5, U"in| |talo| |of", U"9001", 91,
         {}, true, U"in| |talo| |of", U"900191", {}},
        {"noun after auxiliary in a question", U"is| |house| |?", 3, U"is| |talo", U"95", 1,
         {}, true, U"is| |talo", U"9501", {}},
        {"olla is an auxiliary", U"to| |be", 3, U"x| |olla", U"88", 9,
         {}, true, U"x| |olla", U"8895", {}},
        {"by after a verb phrase", U"made| |by", 3, U"tehty| |by", U"03", 9,
         {}, true, U"tehty| |by", U"0390", {}},
        // The possessive determiner after noun + "of": its genitive pronoun
        // comes from the routine, the code from the rule.
        {"my after of", U"house| |of| |my", 5, U"talo| |of| |my", U"0191", 8,
         {}, true, U"*", U"019101", [] { EXPECT_EQ(WordClass, 98); }},
        {"noun before has opens a clause", U"the| |house| |has| |a| |roof", 3, U"x| |talo", U"88", 1,
         {}, true, U"x| |talo", U"8801", {}},
        {"genitive after preposition", U"in| |John's", 3, U"in| |talo", U"90", 1,
         {}, true, U"*", U"9001", [] { EXPECT_EQ(Gen(), 1); }},
    });
}

TEST_F(AuxiliariesTenseAndPossession, EnglishIngNominalAfterANounTakesTheMassaForm) {
    Run(Tier1_Auxiliaries_Tense_And_Possession, {
        {"back vowels", U"dog| |singing", 3, U"koira| |laulaminen", U"01", 1,
         {}, true, U"koira| |laulamassa", U"0103", {}},
        {"front vowels", U"dog| |flying", 3, U"koira| |lentäminen", U"01", 1,
         {}, true, U"koira| |lentämässä", U"0103", {}},
        // A preposition before the noun is dropped.
        {"after preposition and noun", U"in| |house| |singing", 5, U"in| |talo| |laulaminen", U"9001", 1,
         {}, true, U"| |talo| |laulamassa", U"888803", {}},
        // -minen after another vowel keeps its n and the rules go on.
        {"other vowel", U"dog| |swimming", 3, U"koira| |uiminen", U"01", 1,
         {}, false, U"koira| |uiminen", U"01", {}},
    });
}

TEST_F(AuxiliariesTenseAndPossession, NounBeforeHasHaveHadBecomesTheAdessiveOwner) {
    Run(Tier1_Auxiliaries_Tense_And_Possession, {
        {"has", U"house| |has| |roof", 5, U"talo| |has| |katto", U"0195", 1,
         {}, false, U"talolla| |on| |katto", U"8888", {}},
        {"had, front vowels", U"village| |had| |roof", 5, U"kylä| |had| |katto", U"0195", 1,
         {}, false, U"kylällä| |oli| |katto", U"8888", {}},
        {"held plural noun", U"dogs| |have| |roof", 5, U"x| |have| |katto", U"0195", 1,
         [] { HeldPluralNoun = U"koira"; }, false, U"koirilla| |on| |katto", U"8888",
         [] { EXPECT_EQ(Plural, 1); }},
        // An auxiliary other than has/have/had leaves the noun alone.
        {"is", U"house| |is| |roof", 5, U"talo| |is| |katto", U"0195", 1,
         {}, false, U"talo| |is| |katto", U"0195", {}},
    });
}

TEST_F(AuxiliariesTenseAndPossession, WordSensesAndNeutralPrepositions) {
    Run(Tier1_Auxiliaries_Tense_And_Possession, {
        {"että at the end", U"so| |that", 3, U"niin| |että", U"05", 8,
         {}, false, U"niin| |sitä", U"05", {}},
        {"että with words after it", U"that| |it| |is", 1, U"että", U"", 8,
         {}, false, U"että", U"", {}},
        {"että before a verb", U"that| |speaks", 3, U"että| |puhua", U"88", 3,
         {}, false, U"tuo| |puhua", U"88", {}},
        {"like after plural nouns", U"dogs| |like", 3, U"koira| |pitää", U"01", 3,
         [] { PrevPlural = 1; }, false, U"koira| |kuin", U"01", [] { EXPECT_EQ(WordClass, 8); }},
        {"back in a past form, before to", U"dog| |backed| |to", 3, U"koira| |selkä", U"01", 1,
         [] { Tense = 1; }, false, U"koira| |takaisin", U"01", [] { EXPECT_EQ(WordClass, 8); }},
        {"back before an article", U"back| |the| |dog", 1, U"selkä", U"", 1,
         {}, false, U"tukea", U"", [] { EXPECT_EQ(WordClass, 3); }},
        {"for before an allative noun", U"for| |village| |house", 5, U"x| |for| |kylälle| |talo", U"889001", 1,
         {}, false, U"x| |to| |kylälle| |talo", U"889001", {}},
        {"preposition and noun before a verb", U"in| |house| |speaks", 5, U"in| |talo| |puhua", U"9001", 3,
         {}, false, U"| |talo| |puhua", U"8888", {}},
        {"preposition and noun after a comma", U"in| |house|, |dog| |x", 5, U"in| |talo| |koira", U"9001", 1,
         {}, false, U"| |talo| |koira", U"8888", {}},
        {"sole before a noun", U"sole| |dog", 3, U"kengänpohja| |koira", U"01", 1,
         {}, false, U"ainoa| |koira", U"05", {}},
    });
}

TEST_F(AuxiliariesTenseAndPossession, TenseBeforeTheConjugation) {
    Run(Tier1_Auxiliaries_Tense_And_Possession, {
        // In a has-question the first auxiliary becomes "onko" and turns
        // neutral; the conjugation gives the verb the perfect participle.
        {"has question", U"has| |he| |spoken| |?", 5, U"has| |hän| |puhua", U"9529", 3,
         [] { Tense = 2; Tier1.Pos95 = 1; }, true, U"onko| |hän| |puhunut", U"882903", {}},
        // The conjugation takes the simple past after the noun.
        {"participle after a noun", U"dog| |spoken", 3, U"koira| |puhua", U"01", 3,
         [] { Tense = 2; Plural = 1; }, true, U"koira| |puhui", U"0103",
         [] { EXPECT_EQ(Tense, 1); EXPECT_EQ(Plural, 0); }},
        // The passive participle after the adjective: its essive.
        {"past after adjective and comma", U"old|, |spoken", 3, U"vanha|, |puhua", U"05", 3,
         [] { Tense = 1; }, true, U"vanha|, |puhuttuna", U"0503", [] { EXPECT_EQ(Tense, 3); }},
        {"need is present", U"I| |need", 3, U"x| |tarvita", U"29", 3,
         [] { Tense = 1; Headword = U"need"; }, false, U"x| |tarvita", U"29", [] { EXPECT_EQ(Tense, 0); }},
        {"after ei", U"not| |speak", 3, U"ei| |puhua", U"88", 3,
         [] { Tense = 1; }, false, U"ei| |puhua", U"88",
         [] { EXPECT_EQ(Tense, 0); EXPECT_EQ(Plural, 1); }},
    });
}

// clang-format on

}  // namespace
}  // namespace quorva
