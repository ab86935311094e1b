// The head of the Finnish-to-English rule chain: the per-word entry steps, the
// rule blocks in their order of priority, and the hand-over to stage 2.
#include "fien/stage01/fien_stage1.h"

#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "fien/rule_blocks.h"
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/stage02/fien_stage2.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tools.h"
#include "runtime/yield.h"
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

long PrevOriginalWordClass = 0;

namespace {

// The four rules from "olla" with a state word to the price asked each begin
// by asking for a source word of their own: "kiinni", "rikki" or
// "kotoisin" after a form of "olla", "kello" or "on" in "Mitä kello on",
// "kuuluu" or "kuului" in "Mitä sinulle kuuluu", and a form of "maksaa".
// Until it matches, none of them changes anything, so a word that begins
// with none of the letters k, r, o or m passes all four at once.
bool Olla_Time_How_And_Cost_Rules() {
    const Text& word = S(0);
    if (word.empty()) return false;
    const Char first = LCase_Char(word[0]);
    if (first != U'k' && first != U'r' && first != U'o' && first != U'm') return false;
    return Olla_Constructions() || Asking_The_Time() || Asking_How_One_Is() || Cost_Of_A_Price();
}

using Stage1_Blocks =
    Rule_Blocks<Verb_Sense_By_Context, Clock_Hour_In_A_Case, Partitive_After_Numeral,
                Recipient_And_Time_Before_Object, Governed_Case_Preposition, Elative_Subject_Of_Becoming,
                Opinion_Of_Person_Suffix, It_Seems_That, Despite_An_Elative, Time_Adverbial_Opening,
                Weather_Verb_Subject, Weather_Adjective_Subject, Olla_Time_How_And_Cost_Rules, Would_Like, Measure_Of_Partitive,
                Particle_Before_Time_Word, Place_Demonstrative_Adverb, Quantifier_Of_Pronoun,
                Opinion_Of_Owner, Postposition_Of_Pronoun, Surface_Of_Placing, Negated_Perfect_Question,
                Female_Pronoun_Forms, Necessity_With_Genitive_Subject, Question_Clause_Verb,
                Negated_Modal_Verb, Allative_Subject_Of_Passive, Nobody_Before_Negation,
                Stage1_Postpositions_Dates_And_Early_Completions, Stage1_Joins_Agreement_And_Verb_Groups,
                Stage1_Negation_Phrase_Fixes_And_Merges, Stage1_Word_Fixes_Agreement_And_Year_Phrases,
                Stage1_Agreement_Quantities_And_Joins, Stage1_Perfect_Forms_Prepositions_And_Fixed_Phrases,
                Stage1_Genitive_Phrases_And_Word_Senses, Stage1_Conjunctions_Perfect_Auxiliaries_And_Merges,
                Stage1_Word_Classes_Possession_And_Articles, Stage1_Negation_Numbers_And_Joined_Phrases>;

}  // namespace

void FiEn_Stage_1() {
    Yield_To_Window();
    RuleFired = 0;
    CompoundTriedPos = 0;
    PrevOriginalWordClass = OriginalWordClass;
    OriginalWordClass = WordClass;
    // The first word of a sentence continues at slot 1.
    if (TargetIndex == 0) {
        TargetIndex = 1;
        TargetWords[1] = TargetWords[0];
    }
    KeepSingular = WordClass == 2 ? 1 : 0;
    // The word's analysis consumed slots past the end of the sentence.
    if (SourceIndex > SourceCount) {
        T(0).clear();
        PendingWord.clear();
    }
    // A plural genitive form is a plural noun marked genitive.
    if (WordClass == 7) {
        WordClass = 1;
        Gen(0) = 1;
        Plural = 1;
    }
    Trim_In_Place(T(0));
    Keep_Source_Spelling_Of_Name();
    // The third person plural of a verb said with "be" (syntyä: be born,
    // löytyä: be found) is "are" and the participle: "Lapset syntyvät"
    // Children are born; the plural present of any other verb is its base.
    if (WordClass == 3 && Tense == 0 && PendingWord.empty() && Starts_With(T(0), U"be ") &&
        SourceWord != Headword &&
        (Ends_With_Lower(SourceWord, U"vat") || Ends_With_Lower(SourceWord, U"vät")))
        T(0) = U"are " + Mid(T(0), 4);
    // A "plural next word" mark never outlives its sentence.
    if (SourceIndex <= 1) PluralNextPos = 0;
    // "koska" joins a cause; opening a question it asks the time, as the
    // question rules then read it.
    if (SourceIndex == 1 && T(0) == U"because" && Lower_Is(S(0), U"koska") &&
        SourceWords[SourceCount] == U"?")
        T(0) = U"when";

    if (Stage1_Blocks::First_Completes()) return;
    FiEn_Stage_2();
}

}  // namespace quorva
