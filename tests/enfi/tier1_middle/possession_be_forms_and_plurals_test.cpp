// The first-tier rules on possession, be-forms and plural forms, on prepared
// sentence states.
#include "tier1_middle_fixture.h"

namespace quorva {
namespace {

using namespace tier1_middle;

class PossessionBeFormsAndPlurals : public Tier1MiddleTest {};

// Rows: name; source slots, SourceIndex; target slots, codes, WordClass;
// further state; completes; target slots and codes afterwards; further checks.
// clang-format off

// A noun followed by have/has/had, and not by "to", becomes the adessive
// owner with the verb and the comma that the conjugation reads; the English
// verb is taken along.
TEST_F(PossessionBeFormsAndPlurals, NounBeforeHaveBecomesTheAdessiveOwner) {
    Run(Tier1_Possession_Be_Forms_And_Plurals, {
        {"has", U"the| |house| |has| |a| |roof", 3, U"x| |talo", U"88", 1,
         {}, true, U"x| |talolla on,", U"8888", [] { EXPECT_EQ(SourceIndex, 5); }},
        {"had, front vowels", U"the| |village| |had| |a| |roof", 3, U"x| |kylä", U"88", 1,
         {}, true, U"x| |kylällä oli,", U"8888", {}},
        {"plural with have", U"the| |dogs| |have| |a| |roof", 3, U"x| |koira", U"88", 1,
         [] { Plural = 1; ClauseCodePos = 1; Tier1.PrepCodePos = 1; }, true, U"x| |koirilla on,", U"8888", {}},
        // A word in "d" after the verb that no lookup finds is no perfect.
        {"has + unknown word in d", U"the| |house| |has| |zzyd| |roof", 3, U"x| |talo", U"88", 1,
         {}, true, U"x| |talolla on,", U"8888", {}},
        {"has to", U"the| |house| |has| |to", 3, U"x| |talo", U"88", 1,
         {}, false, U"x| |talo", U"88", {}},
        {"plural with has", U"the| |dogs| |has| |a", 3, U"x| |koira", U"88", 1,
         [] { Plural = 1; ClauseCodePos = 1; Tier1.PrepCodePos = 1; }, false, U"x| |koira", U"88", {}},
        {"comma before has", U"the| |house|, |has| |a", 3, U"x| |talo", U"88", 1,
         {}, false, U"x| |talo", U"88", {}},
        {"have not", U"the| |dogs| |have| |not", 3, U"x| |koira", U"88", 1,
         [] { Plural = 1; ClauseCodePos = 1; Tier1.PrepCodePos = 1; }, false, U"x| |koira", U"88", {}},
        {"have been", U"the| |dogs| |have| |been", 3, U"x| |koira", U"88", 1,
         [] { Plural = 1; ClauseCodePos = 1; Tier1.PrepCodePos = 1; }, false, U"x| |koira", U"88", {}},
    });
}

TEST_F(PossessionBeFormsAndPlurals, BeFormsStayEnglishMarks) {
    Run(Tier1_Possession_Be_Forms_And_Plurals, {
        {"ovat before any clause code", U"x| |are", 3, U"x| |ovat", U"01", 3,
         {}, true, U"x| |are", U"0195", {}},
        {"oli after a preposition", U"x| |was", 3, U"x| |oli", U"90", 3,
         [] { ClauseCodePos = 1; }, false, U"x| |was", U"90", {}},
        {"olivat", U"x| |were", 3, U"x| |olivat", U"01", 3,
         {}, true, U"x| |were", U"0195", {}},
        {"on ollut", U"x| |has been", 3, U"x| |on ollut", U"01", 3,
         {}, true, U"x| |on ollut", U"0195", {}},
        {"has translated as is", U"x| |has", 3, U"x| |is", U"01", 8,
         [] { ClauseCodePos = 1; }, false, U"x| |has", U"01", {}},
        {"possession phrase", U"I| |have", 1, U"minulla on", U"", 3,
         [] { ClauseCodePos = 1; }, false, U"minulla on", U"", [] { EXPECT_EQ(WordClass, 95); }},
    });
}

TEST_F(PossessionBeFormsAndPlurals, TranslationsSplitIntoPrepositionAndNoun) {
    Run(Tier1_Possession_Be_Forms_And_Plurals, {
        {"in the UK", U"x| |UK", 3, U"x| |uk:ssa", U"88", 1,
         {}, true, U"x| |in| |Uk:ssa", U"889001", {}},
        {"to each", U"x| |each", 3, U"x| |jokaiselle", U"88", 8,
         {}, true, U"x| |to| |jokaiselle", U"889001", {}},
        {"headword led by a case preposition", U"x| |in front of| |y", 3, U"x| |edessä", U"88", 9,
         [] { Headword = U"in front of"; }, true, U"x| |in| |edessä", U"889001", {}},
        {"headword led by another word", U"x| |because of| |y", 3, U"x| |takia", U"88", 9,
         [] { Headword = U"because of"; ClauseCodePos = 1; }, false, U"x| |takia", U"88",
         [] { EXPECT_EQ(WordClass, 8); }},
    });
}

TEST_F(PossessionBeFormsAndPlurals, PluralFormsAndCodes) {
    Run(Tier1_Possession_Be_Forms_And_Plurals, {
        {"plural noun first", U"dogs| |bark", 1, U"koira", U"", 1,
         [] { Plural = 1; }, true, U"koirat", U"01", [] { EXPECT_EQ(To_Utf8(Tags_Used()), "pl"); }},
        {"plural noun later", U"x| |dogs| |bark", 3, U"x| |koira", U"88", 1,
         [] { Plural = 1; Set_Tag_At(3, U"pl"); }, true, U"x| |koiria", U"8801",
         [] { EXPECT_EQ(To_Utf8(Tags_Used()), ""); }},
        {"plural noun already in the partitive plural keeps its form", U"x| |dogs|.", 3, U"x| |koiria", U"88", 1,
         [] { Plural = 1; Tier1.PartitivePluralMade = true; }, true, U"x| |koiria", U"8801", {}},
        {"plural noun before of", U"x| |dogs| |of", 3, U"x| |koira", U"88", 1,
         [] { Plural = 1; }, false, U"x| |koira", U"88", {}},
        {"plural noun after a preposition", U"x| |dogs| |bark", 3, U"in| |koira", U"90", 1,
         [] { Plural = 1; ClauseCodePos = 1; Tier1.PrepCodePos = 1; }, false, U"in| |koira", U"90", {}},
        {"adjective after auxiliary", U"is| |big", 3, U"on| |iso", U"95", 5,
         {}, true, U"on| |iso", U"9505", {}},
        {"adjective after verb", U"saw| |big", 3, U"näki| |iso", U"03", 5,
         {}, true, U"*", U"0305", {}},
        {"function word before punctuation", U"x| |however|, |y", 3, U"x| |kuitenkin", U"88", 9,
         {}, true, U"x| |kuitenkin", U"8888", {}},
        {"preposition and noun before a verb", U"in| |house| |speaks", 5, U"in| |talo| |puhua", U"9001", 3,
         [] { ClauseCodePos = 1; }, false, U"| |talo| |puhua", U"8888", {}},
        {"preposition and noun before noun + of", U"in| |house| |roof| |of", 5, U"in| |talo| |katto",
         U"9001", 1, [] { ClauseCodePos = 1; }, false, U"| |talo| |katto", U"8888", {}},
    });
}

TEST_F(PossessionBeFormsAndPlurals, WordSensesAndSourceRewrites) {
    Run(Tier1_Possession_Be_Forms_And_Plurals, {
        {"very", U"very| |big", 3, U"kovin| |iso", U"05", 5,
         [] { ClauseCodePos = 1; }, false, U"hyvin| |iso", U"05", {}},
        {"too before punctuation", U"x| |too|.", 3, U"x| |liian", U"88", 8,
         {}, false, U"x| |myös", U"88", {}},
        {"people", U"x| |people", 3, U"x| |ihmisiä", U"88", 5,
         [] { ClauseCodePos = 1; }, false, U"x| |ihminen", U"88",
         [] { EXPECT_EQ(Plural, 1); EXPECT_EQ(WordClass, 1); }},
        {"outside", U"x| |outside", 3, U"x| |ulkona", U"88", 8,
         {}, true, U"x| |ulkona", U"8861", {}},
        {"per cent of", U"per cent| |of", 1, U"prosentti", U"", 8,
         {}, false, U"prosentti", U"", [] { EXPECT_EQ(To_Utf8(S(2)), "from"); }},
        // The translation stood for "demand for": "for" is translated again.
        {"demand for", U"demand| |for", 3, U"x| |kysyntä", U"88", 8,
         {}, false, U"x| |kysyntä", U"88", [] { EXPECT_EQ(SourceIndex, 1); }},
        {"one out of", U"one| |out| |of| |ten", 1, U"yksi", U"", 5,
         {}, false, U"yksi", U"", [] { EXPECT_EQ(SourceIndex, 3); EXPECT_EQ(To_Utf8(SourceWords[5]), "from"); }},
        {"it after a verb", U"x| |it| |y", 3, U"x| |it", U"03", 29,
         {}, false, U"x| |sen", U"03", {}},
        {"with", U"x| |with| |y", 3, U"x| |with", U"88", 9,
         {}, false, U"x| |kanssa", U"88", [] { EXPECT_EQ(WordClass, 61); }},
        {"personal pronoun", U"x| |he", 3, U"x| |hän", U"88", 8,
         {}, false, U"x| |hän", U"88", [] { EXPECT_EQ(WordClass, 29); }},
    });
}

// A personal pronoun right after a verb is its object: the partitive after a
// negated verb, also a negated perfect; "it" the object "sen" before a mark.
TEST_F(PossessionBeFormsAndPlurals, ObjectPronounsAfterAVerb) {
    Run(Tier1_Possession_Be_Forms_And_Plurals, {
        {"it at the end", U"I| |saw| |it|.", 5, U"minä| |näin| |se", U"8803", 29,
         {}, true, U"minä| |näin| |sen", U"880388", {}},
        {"it after a negated verb", U"I| |not| |see| |it|.", 7, U"minä| |en| |näe| |se", U"298803", 29,
         {}, true, U"minä| |en| |näe| |sitä", U"29880388", {}},
        {"him after a negated perfect", U"we| |have| |not| |seen| |him|.", 9,
         U"me| |emme| |ole| |nähneet| |hänet", U"29888803", 29,
         {}, true, U"me| |emme| |ole| |nähneet| |häntä", U"2988880388", {}},
        {"him after a perfect", U"we| |have| |seen| |him|.", 7, U"me| |olemme| |nähneet| |hänet", U"298803", 29,
         {}, false, U"me| |olemme| |nähneet| |hänet", U"298803", {}},
    });
}

// clang-format on

}  // namespace
}  // namespace quorva
