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

using namespace std::string_view_literals;

long PrevOriginalWordClass = 0;

namespace {

// Most rules of the list below ask first for a fact of the word that most
// words lack (a class, a length, a waiting word, a letter). The list asks it
// for them, in place, before it calls the rule: Gated<Gate, Rule> calls Rule
// only where Gate holds. Each gate is a test the rule itself makes before it
// changes anything, so a rule that a gate passes over would have returned
// false and left everything as it was; the rule keeps its own test.
template <bool (*Gate)(), bool (*Rule)()>
bool Gated() {
    return Gate() && Rule();
}

// The length and the lowered first letter of the current source word (S(0)),
// read once before the rule list below: many of its gates ask for them, and
// they hold for the whole list. No rule of it writes the current source
// slot, and each one that moves on in the source (Consume) completes the
// word, which ends the list; so every gate that runs reads the same word.
struct Source_Word_Shape {
    size_t size = 0;
    Char first = 0;  // 0 for an empty word
};
Source_Word_Shape Stage1_Shape;

void Read_Source_Word_Shape() {
    const Text& word = S(0);
    Stage1_Shape.size = word.size();
    Stage1_Shape.first = word.empty() ? Char{0} : LCase_Char(word[0]);
}

inline bool Stage1_Is_Verb() {
    return WordClass == 3;
}
// Governed_Case_Preposition clears the marks of a governed phrase for every
// word, then reads only a pronoun, or a noun, a name or an adjective with a
// waiting preposition; for any other word the marks are cleared here.
bool Governed_Case_Of_Such_A_Word() {
    const bool pronoun_class = WordClass == 9 || WordClass == 29;
    if (pronoun_class || (WordClass <= 5 && WordClass != 3 && WordClass != 4 && !PendingWord.empty()))
        return Governed_Case_Preposition();
    GovernedAcrossGenitiveAt = 0;
    GovernedAdjectiveOpensPhrase = false;
    return false;
}
// Elative_Subject_Of_Becoming: a form of "tulla" after two slots.
inline bool May_Be_Becoming() {
    return WordClass == 3 && TargetIndex >= 3 && SourceWord.size() >= 4;
}
// It_Seems_That: a verb of six letters or more ("näyttää", "vaikuttaa").
inline bool May_Seem() {
    return WordClass == 3 && SourceWord.size() >= 6;
}
// Despite_An_Elative and Time_Adverbial_Opening ask for a phrase word.
inline bool Stage1_Is_Phrase_Word() {
    return WordClass == 9;
}
// Clock_Hour_In_A_Case: every hour of its table has seven letters or more.
inline bool May_Be_Clock_Hour() {
    return Stage1_Shape.size >= 7;
}
// Partitive_After_Numeral: an elative waiting with "from".
inline bool May_Be_Counted_Partitive() {
    return WordClass <= 2 && PendingWord == U"from"sv;
}
// Opinion_Of_Person_Suffix: "mielestä" and a suffix.
inline bool May_Be_Opinion_Suffix() {
    return SourceWord.size() >= 10 && (SourceWord[0] == U'm' || SourceWord[0] == U'M');
}
// Particle_Before_Time_Word: a word of direction or "huomenna",
// "ylihuomenna" (its two lists, by their words' first letters and lengths).
inline bool May_Be_Direction_Or_Future_Word() {
    // Word_Shape_Gate::May_Hold_Lower, from the word's shape read once.
    static constexpr Word_Shape_Gate kShapes(kDirectionAndFutureWordList);
    const Source_Word_Shape& shape = Stage1_Shape;
    if (shape.size == 0) return false;
    if (kShapes.lengths_of_letter[shape.first & 31u] & Word_Shape_Gate::Length_Bit(shape.size)) return true;
    return Holds_Char(S(0), U' ');
}
// Weather_Verb_Subject: a form of its table begins with s, t, u or p and
// has four letters or more; or what falls comes after "sataa" ("sataa lunta"
// read as one word).
inline bool May_Be_Weather_Verb() {
    const Source_Word_Shape& shape = Stage1_Shape;
    if (shape.size >= 4) {
        const Char first = shape.first;
        if (first == U's' || first == U't' || first == U'u' || first == U'p') return true;
    }
    return SourceIndex > 2 && shape.size >= 5 && shape.size <= 7 && Starts_With_Lower(S(-2), U"sa"sv);
}
// Weather_Adjective_Subject: a form of "olla" or of its negation ("on",
// "ei ollut", "oli ollut"), of nine letters at most.
inline bool May_Be_Weather_Be_Form() {
    const Source_Word_Shape& shape = Stage1_Shape;
    if (shape.size == 0 || shape.size > 9) return false;
    return shape.first == U'o' || shape.first == U'e';
}
// The four rules from "olla" with a state word to the price asked each begin
// by asking for a source word of their own, by its first letter and its
// length: "kiinni", "rikki" or "kotoisin" after a form of "olla", "kello"
// or "on" in "Mitä kello on", "kuuluu" or "kuului" in "Mitä sinulle
// kuuluu", and a form of "maksaa". Until it matches, none of them changes
// anything.
inline bool May_Be_Olla_State() {
    const size_t n = Stage1_Shape.size;
    if (n != 5 && n != 6 && n != 8) return false;
    return Stage1_Shape.first == U'k' || Stage1_Shape.first == U'r';
}
inline bool May_Ask_The_Time() {
    const Source_Word_Shape& shape = Stage1_Shape;
    return (shape.size == 5 && shape.first == U'k') || (shape.size == 2 && shape.first == U'o');
}
inline bool May_Ask_How_One_Is() {
    return Stage1_Shape.size == 6 && Stage1_Shape.first == U'k';
}
inline bool May_Be_Price_Verb() {
    return Stage1_Shape.size >= 4 && Stage1_Shape.first == U'm';
}
// Measure_Of_Partitive: a noun with no waiting word after the measure.
inline bool May_Be_Measured() {
    return WordClass == 1 && TargetIndex >= 3 && PendingWord.empty();
}
// Place_Demonstrative_Adverb: "tässä" or "tuossa".
inline bool May_Be_Place_Demonstrative() {
    return Stage1_Shape.size == 5 || Stage1_Shape.size == 6;
}
// Quantifier_Of_Pronoun: every elative pronoun of its table has six letters
// and ends in "istä".
inline bool May_Be_Quantified_Pronoun() {
    return TargetIndex >= 3 && Stage1_Shape.size == 6 && Ends_With_Lower(S(0), U"ist\u00e4"sv);
}
// Opinion_Of_Owner: a translation with "one's".
inline bool May_Hold_Owner_Mark() {
    return Holds_Char(T(0), U'\'');
}
// Postposition_Of_Pronoun: every form of its table has six letters or more.
inline bool May_Be_Pronoun_Postposition() {
    return Stage1_Shape.size >= 6;
}
// Surface_Of_Placing: a noun or an adjective.
inline bool Stage1_Is_Noun_Or_Adjective() {
    return WordClass <= 2;
}
// Negated_Perfect_Question and Allative_Subject_Of_Passive: a participle.
inline bool Stage1_Is_Participle() {
    return WordClass == 3 && Tense == 2;
}
// Female_Pronoun_Forms: the text speaks of a woman, and the word is a form
// of "hän" (each begins with "h").
inline bool Speaks_Of_A_Woman() {
    return PossessivePronoun == U"her"sv && Stage1_Shape.first == U'h';
}
// Necessity_With_Genitive_Subject: a verb with no waiting word after a slot.
inline bool May_Be_Necessity_Verb() {
    return WordClass == 3 && TargetIndex > 2 && PendingWord.empty();
}
// Question_Clause_Verb: every rule of it asks for a question, from its
// third source slot on.
inline bool In_A_Question() {
    return SourceIndex >= 3 && Is_Word(SourceWords[SourceCount], U"?"sv);
}
// Nobody_Before_Negation: a slot before, no waiting word, and "kukaan" or
// "mikään" in one of the three source words before, which each of its rules
// reads as its pronoun before it changes anything.
inline bool Is_Nobody_Word(const Text& word) {
    return word.size() == 6 && (Lower_Is(word, U"kukaan"sv) || Lower_Is(word, U"mik\u00e4\u00e4n"sv));
}
inline bool May_Follow_Negation() {
    return TargetIndex >= 3 && PendingWord.empty() &&
           (Is_Nobody_Word(S(-2)) || Is_Nobody_Word(S(-4)) || Is_Nobody_Word(S(-6)));
}
// Negated_Modal_Verb: every form of its tables begins with one of these.
inline bool May_Be_Negated_Modal() {
    if (!PendingWord.empty() || SourceWord.empty()) return false;
    const Char first = LCase_Char(SourceWord[0]);
    return first == U'e' || first == U'v' || first == U'o' || first == U'h' || first == U's';
}

using Stage1_Blocks = Rule_Blocks<
    Verb_Sense_By_Context, Gated<May_Be_Clock_Hour, Clock_Hour_In_A_Case>,
    Gated<May_Be_Counted_Partitive, Partitive_After_Numeral>, Recipient_And_Time_Before_Object,
    Governed_Case_Of_Such_A_Word, Gated<May_Be_Becoming, Elative_Subject_Of_Becoming>,
    Gated<May_Be_Opinion_Suffix, Opinion_Of_Person_Suffix>, Gated<May_Seem, It_Seems_That>,
    Gated<Stage1_Is_Phrase_Word, Despite_An_Elative>, Gated<Stage1_Is_Phrase_Word, Time_Adverbial_Opening>,
    Gated<May_Be_Weather_Verb, Weather_Verb_Subject>,
    Gated<May_Be_Weather_Be_Form, Weather_Adjective_Subject>, Gated<May_Be_Olla_State, Olla_Constructions>,
    Gated<May_Ask_The_Time, Asking_The_Time>, Gated<May_Ask_How_One_Is, Asking_How_One_Is>,
    Gated<May_Be_Price_Verb, Cost_Of_A_Price>, Gated<Stage1_Is_Verb, Would_Like>,
    Gated<May_Be_Measured, Measure_Of_Partitive>,
    Gated<May_Be_Direction_Or_Future_Word, Particle_Before_Time_Word>,
    Gated<May_Be_Place_Demonstrative, Place_Demonstrative_Adverb>,
    Gated<May_Be_Quantified_Pronoun, Quantifier_Of_Pronoun>, Gated<May_Hold_Owner_Mark, Opinion_Of_Owner>,
    Gated<May_Be_Pronoun_Postposition, Postposition_Of_Pronoun>,
    Gated<Stage1_Is_Noun_Or_Adjective, Surface_Of_Placing>,
    Gated<Stage1_Is_Participle, Negated_Perfect_Question>, Gated<Speaks_Of_A_Woman, Female_Pronoun_Forms>,
    Gated<May_Be_Necessity_Verb, Necessity_With_Genitive_Subject>, Gated<In_A_Question, Question_Clause_Verb>,
    Gated<May_Be_Negated_Modal, Negated_Modal_Verb>, Gated<Stage1_Is_Participle, Allative_Subject_Of_Passive>,
    Gated<May_Follow_Negation, Nobody_Before_Negation>, Stage1_Postpositions_Dates_And_Early_Completions,
    Stage1_Joins_Agreement_And_Verb_Groups, Stage1_Negation_Phrase_Fixes_And_Merges,
    Stage1_Word_Fixes_Agreement_And_Year_Phrases, Stage1_Agreement_Quantities_And_Joins,
    Stage1_Perfect_Forms_Prepositions_And_Fixed_Phrases, Stage1_Genitive_Phrases_And_Word_Senses,
    Stage1_Conjunctions_Perfect_Auxiliaries_And_Merges, Stage1_Word_Classes_Possession_And_Articles,
    Stage1_Negation_Numbers_And_Joined_Phrases>;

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

    Read_Source_Word_Shape();
    if (Stage1_Blocks::First_Completes()) return;
    FiEn_Stage_2();
}

}  // namespace quorva
