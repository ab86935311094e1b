// Adessive possession: the owner and the Finnish verb after it become the
// English owner with "has", "does not have" ...
#include "phrase_fixture.h"

namespace quorva {
namespace {

class AdessiveHaveTest : public PhraseRulesTest {};

bool Call_Adessive_Have() {
    Translate_Adessive_Have(RuleFired);
    return RuleFired > 0;
}

TEST_F(AdessiveHaveTest, OwnerAndVerbBecomeHas) {
    Run(
        {
            {"waiting preposition and a noun before on", U"x| |miehellä| |on| |auto", 3, U"x| |man", U"88",
             U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"at";
             },
             true, U"x| |the man has", U"8888", 5, [] { EXPECT_EQ(To_Utf8(PendingWord), ""); }},
            // After a word that modifies it the noun keeps its words.
            {"a noun owner after a noun", U"x| |miehellä| |on| |auto", 3, U"x| |man", U"01", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"at";
             },
             true, U"x| |man has", U"0188", 5, nullptr},
            // A common noun owner is a known one; a name is not given "the".
            {"a name as the owner", U"x| |Pekalla| |on| |auto", 3, U"x| |Pekka", U"01", U"",
             [] {
                 WordClass = 2;
                 PendingWord = U"at";
             },
             true, U"x| |Pekka has", U"0188", 5, nullptr},
            {"which as the owner", U"x| |jolla| |on| |auto", 3, U"x| |which", U"01", U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"with";
             },
             true, U"x| |which has", U"0188", 5, nullptr},
            {"preposition in the slot, ei ole after it", U"x| |talolla| |ei ole| |katto", 3,
             U"x| |on the house", U"01", U"", [] { WordClass = 9; }, true, U"x| |the house does not have",
             U"0188", 5, nullptr},
            // "minulla on": the owner pronoun is the subject of "have".
            {"minulla on at the start of a sentence", U"minulla| |on| |auto", 1, U"at me", U"", U"",
             [] { WordClass = 9; }, true, U"I have", U"88", 3, nullptr},
            {"a third person owner pronoun has", U"hänellä| |oli| |auto", 1, U"with him", U"", U"",
             [] { WordClass = 9; }, true, U"he had", U"88", 3, nullptr},
            {"ei oli", U"x| |talolla| |ei oli", 3, U"x| |on the house", U"01", U"", [] { WordClass = 9; },
             true, U"x| |the house did not have", U"0188", 5, nullptr},
            // The token joining makes one token of the negated past and
            // of the negated perfect.
            {"ei ollut", U"minulla| |ei ollut| |aikaa", 1, U"with me", U"", U"", [] { WordClass = 9; }, true,
             U"I did not have", U"88", 3, nullptr},
            {"ei ole ollut", U"meillä| |ei ole ollut| |aikaa", 1, U"with us", U"", U"", [] { WordClass = 9; },
             true, U"we have not had", U"88", 3, nullptr},
            {"eivät ole", U"x| |taloilla| |eivät ole", 3, U"x| |on houses", U"01", U"", [] { WordClass = 9; },
             true, U"x| |houses do not have", U"0188", 5, nullptr},
            {"on and then ei ole: both tokens are taken", U"x| |talolla| |on| |ei ole", 3,
             U"x| |on the house", U"01", U"", [] { WordClass = 9; }, true, U"x| |the house does not have",
             U"0188", 7, nullptr},
            // No verb follows: the slot loses its article and preposition, the
            // preposition waits, and the word is not complete. "common" keeps
            // the "on" inside it.
            {"no verb after the owner", U"x| |maalla| |kasvaa", 3, U"x| |on the common ground", U"01", U"",
             [] { WordClass = 9; }, false, U"x| |common ground", U"01", 3,
             [] { EXPECT_EQ(To_Utf8(PendingWord), "on"); }},
            {"a noun-like owner with no verb keeps its slot", U"x| |miehellä| |kävelee", 3, U"x| |man", U"01",
             U"",
             [] {
                 WordClass = 1;
                 PendingWord = U"at";
             },
             false, U"x| |man", U"01", 3, [] { EXPECT_EQ(To_Utf8(PendingWord), "at"); }},
        },
        Call_Adessive_Have);
}

TEST_F(AdessiveHaveTest, FlagIsClearedOnEntry) {
    Lay(U"x| |talolla| |kasvaa", 3, U"x| |on the house");
    ClassCodes = U"01";
    WordClass = 9;
    RuleFired = 1;
    Translate_Adessive_Have(RuleFired);
    EXPECT_EQ(RuleFired, 0);
}

}  // namespace
}  // namespace quorva
