// English words that nothing has translated yet: possessive determiners and
// the retries chosen from the context.
#include "english_words_fixture.h"

namespace quorva {
namespace {

class EnglishPossessiveDeterminerTest : public EnglishWordTest {
  protected:
    static void Run() { Translate_Possessive_Determiner(RuleFired); }
};

TEST_F(EnglishPossessiveDeterminerTest, DeterminersBecomeGenitivePronouns) {
    Run_Table(Run, {
                       {U"my", 1, U"", U"[minun] c98 s1 found rule1"},
                       {U"your", 1, U"", U"[sinun] c98 s1 found rule1"},
                       {U"our", 1, U"", U"[meidän] c98 s1 found rule1"},
                       {U"their", 1, U"", U"[heidän] c98 s1 found rule1"},
                       {U"his", 1, U"", U"[hänen] c98 s1 found rule1"},
                       {U"her", 1, U"", U"[hänen] c98 s1 found rule1"},
                       {U"its", 1, U"", U"[sen] c98 s1 found rule1"},
                       // The conjunction gets no word of its own.
                       {U"cats| |and| |my| |dogs", 3, U"01", U"[minun] c98 s5 found rule1"},
                       // "and" at the end of a sentence stays where it is.
                       {U"cats| |and", 3, U"01", U"[] c0 s3 w=and prefernoun"},
                   });
}

TEST_F(EnglishPossessiveDeterminerTest, ContextRetries) {
    Run_Table(Run, {
                       // A plural genitive: the noun, marked, in one slot.
                       {U"the| |workers'", 3, U"", U"[työntekijä] c1 s3 found rule2 tag3=g1"},
                       // An -ing form after a verb or before a determiner: its verb.
                       {U"they| |like| |walking", 5, U"2903", U"[kävellä] c3 s5 found plural rule1"},
                       {U"walking| |the| |dog", 1, U"", U"[kävellä] c3 s1 found plural rule1"},
                       {U"walking| |The| |dog", 1, U"", U"[] c0 s1 w=walking"},
                       // A capitalised unknown word inside the sentence is a name.
                       {U"I| |met| |Zorblat", 5, U"2903", U"[Zorblat] c2 s5 found rule1 prefernoun"},
                       {U"Zorblat| |came", 1, U"", U"[] c0 s1 w=zorblat"},
                       // Before "be": the word without its plural "s".
                       {U"the| |zz-tops| |are", 3, U"", U"[huippu] c1 s3 found plural rule2 prefernoun"},
                       // After "to", only a verb reading stands.
                       {U"want| |to| |walk", 5, U"0390", U"[kävellä] c3 s5 found rule1"},
                       {U"want| |to| |war", 5, U"0390", U"[] c1 s5 w=war"},
                       // A question of one verb and one noun so far: the verb, and
                       // the caller goes on.
                       {U"work| |men| |walk| |?", 5, U"0301", U"[kävellä] c3 s5 found"},
                   });
}

// An irregular past form is looked up as its verb; the token and the tense
// change only when that verb is found.
TEST_F(EnglishPossessiveDeterminerTest, IrregularPastForms) {
    Run_Table(Run, {
                       {U"they| |overate", 3, U"29", U"[ahmia] c3 s3 found tense1 rule1 S3=overeat"},
                       {U"they| |overeaten", 3, U"29", U"[ahmia] c3 s3 found tense1 rule1 S3=overeat"},
                       {U"they| |forsook", 3, U"29", U"[] c0 s3 w=forsook"},
                   });
}

}  // namespace
}  // namespace quorva
