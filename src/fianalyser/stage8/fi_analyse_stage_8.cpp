// Stage 8 of the Finnish word-form analyser, its last: one ordered list of
// ending rules on the word as the analyser received it (elatives, negated
// and passive verb forms, clitics, person endings, third infinitives,
// possessives, place and street names). The first rule that completes the
// word ends the analysis. When none does, a capitalised genitive is kept as
// a name; any other word is left unfound.
#include "fianalyser/stage8/fi_analyse_stage_8.h"

#include "fianalyser/special_words/nominative_names.h"
#include "fianalyser/stage8/stage8_rules.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Run_Stage_8(Stage8Word& word) {
    if (Tail_In(3, U" sta stä ") && Stage8_Elative_Rules(word)) return true;
    if (Stage8_Verb_Form_And_Clitic_Rules(word)) return true;
    if (Stage8_Person_Rules(word)) return true;
    if (Stage8_Infinitive_And_Possessive_Rules(word)) return true;
    if (Stage8_Place_And_Name_Rules(word)) return true;
    return Stage8_Verb_Stem_Rules(word);
}

// How many letters of a capitalised word in -n or -in are its genitive
// ending (Lontoon is Lontoo's, Helsingin Helsing's); 0 for any other word
// and for a name that ends in "n" itself (Helminen, Clinton, Erdogan).
// While a compound is split the word is a part of a longer token, whose
// first letter says nothing about the part.
long Name_Cut() {
    if (CompoundMode || TargetIndex <= 2 || !Capital_Proof(S(0)) || Contains(LookupWord, U"-")) return 0;
    if (Tail(2) == U"in"sv) return 2;
    if (Tail(1) == U"n"sv && !Nominative_Name_In_N(LookupWord)) return 1;
    return 0;
}

// A name that ends in a long vowel or a diphthong takes the illative in
// -hVn (Murrayhin, Sydneyhin, Shanghaihin: to Murray), which would otherwise
// be cut as a genitive in "-in".
bool Illative_Of_Name_In_Two_Vowels(TextView word) {
    const Text lower = LCase(word);
    const size_t n = lower.size();
    if (n < 7 || lower[n - 1] != U'n' || lower[n - 3] != U'h' || !Is_Vowel(lower[n - 2])) return false;
    auto vowel_like = [](Char c) { return Is_Vowel(c) || c == U'w'; };
    return vowel_like(lower[n - 4]) && vowel_like(lower[n - 5]);
}

}  // namespace

void Fi_Analyse_Stage_8() {
    Stage8Word word;
    const Reused_Text_Lease entry_lease(word.EntryCopy);
    word.EntryCopy = AnalysedWord;
    LookupWord = word.EntryCopy;
    if (Run_Stage_8(word)) return;

    LookupWord = AnalysedWord;
    const long cut = Name_Cut();
    // The subject of its clause is the name whole (Exxon on yhtiö).
    if (cut > 0 && Name_In_Nominative_Place()) {
        Write_Name_Slot(S(0));
        return;
    }
    if (cut == 2 && Illative_Of_Name_In_Two_Vowels(LookupWord)) {
        PendingWord = U"to";
        Write_Name_Slot(Left(S(0), Len(S(0)) - 3));
        return;
    }
    // The genitive of a -nen name is "-sen" after a vowel (Hakkaraisen:
    // Hakkarainen's).
    if (cut == 1 && Len(S(0)) > 5 && Tail(3) == U"sen"sv &&
        TextView(U"aeiouyäö").find(Char_At(LookupWord, Len(LookupWord) - 3)) != TextView::npos) {
        Write_Name_Slot(Left(S(0), Len(S(0)) - 3) + U"nen");
        Set_Genitive();
        return;
    }
    if (cut > 0 && Len(S(0)) > cut) {
        Write_Name_Slot(Left(S(0), Len(S(0)) - cut));
        Set_Genitive();
        return;
    }
    // A word that nothing resolved leaves the analyser unfound. The driver
    // hands such a word to the unknown-word handler itself, once, after the
    // rest of its own analysis: a hand-over from here would come before that
    // analysis (which still finds some of these words), and the analyser
    // also reads words ahead of the current one, whose hand-over would copy
    // and list the current token in their place.
    Yield_To_Window();
}

}  // namespace quorva
