// The -ing form of the last English target word, written in place.
//
// The rules before the once-per-word guard handle special words and contexts
// on every call; the rules after it run once per source position and only for
// a verb in its base form, and end with the regular English spelling rules (a
// final "e" dropped, a final consonant doubled).
#include "dictionary/english_forms.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

constexpr RuleList kDoubledVowels = U" aa ee ii oo uu yy ää öö ";
constexpr RuleList kDegreeAdverbs =
    U" extremely all almost over next already still also again after yet under above ";
constexpr RuleList kModalBeforeVerb = U" can ";
constexpr RuleList kWordsWithoutIng =
    U" have has had be was been is are am can can't could couldn't would wouldn't should shouldn't will "
    U"won't "
    U"must ";

const Text kFirstDoubling = U"bdglmpst";
const Text kConsonantsBeforeE = U" bcdfghjklmnpqrstuvwxyz";
const Text kSecondDoubling = U"bdfglmnpst";

// Special words and contexts, tried on every call. Returns true when the word
// is complete.
bool Ing_Special_Words_And_Contexts() {
    // Lowered in place.
    for (Char& c : T(0))
        c = LCase_Char(c);

    if (T(0) == U"focus"sv) {
        T(0) = U"focusing";
        return true;
    }
    if (Starts_With(T(0), U"have ")) {
        T(0) = Replace_Word(T(0), U"have ", U"having ");
        return true;
    }
    // Something that does not begin with a letter is never given an -ing form.
    if (Not_Lower_Case(T(0))) {
        WordClass = 1;
        IngForm = 0;
        return true;
    }
    // After "can" the verb keeps its base form.
    if (TargetIndex > 2 && InList(T(-2), kModalBeforeVerb)) {
        WordClass = 8;
        return true;
    }
    // A degree adverb before a verb whose Finnish form ends in a doubled vowel
    // is joined to it with a hyphen ("still-singing"), in the adverb's slot.
    if (TargetIndex > 2 && InList(Right(S(0), 2), kDoubledVowels) && In_List_Lower(T(-2), kDegreeAdverbs)) {
        T(-2) = T(-2) + U"-" + T(0);
        TargetIndex -= 2;
        Remove_Last_Code();
    }
    // A phrase that begins with an auxiliary keeps its words ("will go").
    if (Holds_Char(T(0), U' ') && Contains(AuxiliaryWords, U" " + Left(T(0), InStr(T(0), U" ")))) return true;
    // A joined word that begins with a capitalised adverb stays as it is.
    if (Not_Lower_Case(T(0))) return true;
    // "noun and noun" before the verb: the subject is plural, so a following
    // progressive takes "are".
    if (CodesEnd(U"8801") && T(-4) == U"and"sv) PrevPlural = 1;
    if (T(0) == U"to be"sv) {
        T(0) = U"being";
        return true;
    }
    if (S(0) == U"tilata"sv) return true;
    if (Plural == 1 && TargetIndex > 2 && T(-2) == U"such"sv) T(-2) = U"this is how";
    return false;
}

// The -ing spelling of a verb or of the first word of a verb phrase.
void Ing_Regular_Form() {
    Text w = Trim(T(0));
    Text tail;
    long blank = InStr(w, U" ");
    if (blank > 0) {
        tail = Mid(w, blank);
        w = Left(w, blank - 1);
    }

    auto letter_from_end = [&w](long back) { return Mid(w, Len(w) - back, 1); };

    // A short word ending consonant-vowel-consonant doubles its last letter.
    if (One_Of(kFirstDoubling, letter_from_end(0)) && One_Of(kVowels, letter_from_end(1)) &&
        !One_Of(kVowels, letter_from_end(2)) && Len(w) < 6)
        w += letter_from_end(0);

    T(0) = w + tail;
    Yield_To_Window();

    // A final "e" after a consonant is dropped ("make", "making").
    if (One_Of(kConsonantsBeforeE, letter_from_end(1)) && letter_from_end(0) == U"e"sv) {
        T(0) = Left(w, Len(w) - 1) + U"ing" + tail;
        return;
    }
    if (Len(w) <= 4 && One_Of(kSecondDoubling, letter_from_end(0)) && !One_Of(kVowels, letter_from_end(0)) &&
        One_Of(kVowels, letter_from_end(1)) && !One_Of(kVowels, letter_from_end(2)))
        w += letter_from_end(0);
    T(0) = w + U"ing" + tail;
}

// The verb rules, once per source position: words that keep their form,
// irregular spellings and the regular form.
void Ing_Verb_Rules() {
    if (SourceIndex == IngDoneSourcePos) return;
    IngDoneSourcePos = SourceIndex;

    if (Tense > 0) return;
    if (WordClass != 3) return;
    Text& w = T(0);
    if (Starts_With(w, U"is ") || Starts_With(w, U"are ") || Starts_With(w, U"was ") ||
        Starts_With(w, U"were "))
        return;
    if (InList(w, kWordsWithoutIng)) return;
    if (Ends_With(w, U"ine")) {
        w = Left(w, Len(w) - 1) + U"ing";
        return;
    }
    if (w == U"open"sv) {
        w = U"opening";
        return;
    }
    if (Starts_With(w, U"open ")) {
        w = Replace_Word(w, U"open ", U"opening ");
        return;
    }
    // A verb said with "be" (syntyä: be born, löytyä: be found, pelätä: be
    // afraid of) has no progressive of its finite present: the form of "be"
    // that the rule puts before it is the present itself ("Lapsi syntyy":
    // the child is born, "Avaimet löytyvät": the keys are found), so the
    // participle stands alone. Elsewhere it is "being" ("on syntymässä":
    // is being born).
    if (Starts_With(w, U"be ")) {
        const Text source = LCase(SourceWord);
        const bool finite_present = InList(Right(source, 2), kDoubledVowels) || Ends_With(source, U"vat") ||
                                    Ends_With(source, U"vät");
        w = finite_present ? Mid(w, 4) : U"being " + Mid(w, 4);
        return;
    }
    static constexpr struct {
        TextView base;
        TextView ing;
    } kIrregularIng[] = {
        {U"control"sv, U"controlling"sv},
        {U"forget"sv, U"forgetting"sv},
        {U"visit"sv, U"visiting"sv},
        {U"do"sv, U"doing"sv},
        {U"go"sv, U"going"sv},
        {U"die"sv, U"dying"sv},
        {U"lie"sv, U"lying"sv},
        {U"tie"sv, U"tying"sv},
        {U"run"sv, U"running"sv},
    };
    for (const auto& form : kIrregularIng) {
        if (w == form.base) {
            w = form.ing;
            return;
        }
    }
    if (Len(w) < 3) return;
    Ing_Regular_Form();
}

}  // namespace

void Make_Ing_Form() {
    if (Ing_Special_Words_And_Contexts()) return;
    Ing_Verb_Rules();
}

}  // namespace quorva
