// English to Finnish: an -ing clause that opens the sentence, closed by a
// comma before the subject ("Speaking to reporters, he said no."), tells
// when the subject did what the rest says: the Finnish temporal construction,
// the verb's form in -essa or -essä with the subject's possessive ending
// ("Puhuessaan toimittajille hän sanoi ei.").
#include "enfi/english_analysis/en_stage1_rules.h"
#include "enfi/english_analysis/english_analysis_terms.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

using namespace english_analysis;

namespace {

// Words in -ing that open a sentence as prepositions, not as verbs.
constexpr TextView kIngPrepositions =
    U" according including regarding following concerning considering excluding during notwithstanding "
    U"barring pending assuming supposing beginning starting ";

// "having" and "being" open a perfect or a passive clause, which Finnish
// says otherwise; a particle after the verb makes a phrasal verb of it
// ("Looking back"), whose sense the verb alone does not give.
constexpr TextView kNotTemporal = U" having being ";
constexpr TextView kParticles = U" back up down out off away over forward around along ahead ";

// Subject pronouns with the possessive ending of their person, in the
// harmony of back vowels; the front form swaps "a" for "ä".
constexpr struct {
    const char32_t* pronoun;
    const char32_t* ending;
} kPersonEndings[] = {
    {U"i", U"ni"},  {U"you", U"si"}, {U"he", U"an"},   {U"she", U"an"},
    {U"it", U"an"}, {U"we", U"mme"}, {U"they", U"an"},
};

// Finite verbs that follow a subject.
constexpr TextView kFiniteVerbs =
    U" is are was were has have had will would can could shall should must may might ";

// Words that open a noun subject after the comma: a determiner, or a
// capitalised word (a name).
constexpr TextView kSubjectOpeners = U" the a an his her their my our your its this that these those ";

// The source slot of the comma that closes the clause, and the possessive
// ending of the subject after it, and whether the subject is a pronoun; 0
// when no subject follows the first comma.
long Comma_Before_Subject(Text& ending, bool& pronoun) {
    for (long k = SourceIndex + 1; k + 1 <= SourceCount; k += 2) {
        const Text& separator = SourceWords[k];
        if (separator != U", ") {
            // A finite verb before any comma makes the -ing word the
            // subject ("Swimming ... had 615,000 viewers").
            if (separator != U" " || In_List_Lower(SourceWords[k + 1], kFiniteVerbs)) return 0;
            continue;
        }
        const Text& subject = SourceWords[k + 1];
        for (const auto& row : kPersonEndings) {
            if (!Lower_Is(subject, row.pronoun)) continue;
            ending = row.ending;
            pronoun = true;
            return k;
        }
        // A name is the subject where a lower-case word, its verb, follows.
        const bool name = !subject.empty() && Is_Letter(subject[0]) && LCase_Char(subject[0]) != subject[0] &&
                          k + 3 <= SourceCount && SourceWords[k + 2] == U" " && !SourceWords[k + 3].empty() &&
                          LCase_Char(SourceWords[k + 3][0]) == SourceWords[k + 3][0];
        if (In_List_Lower(subject, kSubjectOpeners) || name) {
            ending = U"an";
            return k;
        }
        return 0;
    }
    return 0;
}

// The -ing word of the clause last made and its Finnish form, for the word
// after it.
Text OpeningIngWord;
Text OpeningIngForm;
Text OpeningIngVerb;
Text OpeningIngHeadword;

}  // namespace

Text Opening_Ing_Verb(Text& english) {
    if (OpeningIngWord.empty() || SourceWords[1] != OpeningIngWord || TargetWords[1] != OpeningIngForm)
        return Text();
    english = OpeningIngHeadword;
    return OpeningIngVerb;
}

bool After_Opening_Ing_Verb() {
    // A word that says where or when keeps its own reading ("Walking home":
    // kotiin).
    return SourceIndex == 3 && SourceWords[2] == U" " && !OpeningIngWord.empty() &&
           SourceWords[1] == OpeningIngWord && TargetWords[1] == OpeningIngForm &&
           !In_List_Lower(SourceWords[3],
                          U" home today tonight yesterday tomorrow abroad downtown upstairs downstairs ");
}

bool Opening_Ing_Clause() {
    if (SourceIndex > 2 || !Ends_In(Word(), U"ing") || Len(Word()) < 6 || InList(Word(), kIngPrepositions) ||
        InList(Word(), kNotTemporal) || In_List_Lower(Next_Word(), kParticles))
        return false;
    Text ending;
    bool pronoun = false;
    const long comma = Comma_Before_Subject(ending, pronoun);
    if (comma == 0) return false;
    const Text saved = LookupWord;
    if (!Verb_Probes({{3, U""}, {4, U""}, {3, U"e"}})) {
        Withdraw_Standing_Hit();
        LookupWord = saved;
        return false;
    }
    // The verb's first word, its infinitive in -a or -ä.
    Text verb = T(0);
    const long blank = InStr(verb, U" ");
    if (blank > 0) verb = Left(verb, blank - 1);
    if (Len(verb) < 3 || (verb.back() != U'a' && verb.back() != U'\u00e4')) {
        Withdraw_Standing_Hit();
        LookupWord = saved;
        return false;
    }
    const bool front = verb.back() == U'\u00e4';
    if (front) ending = Replace(ending, U"a", U"\u00e4");
    // The stem is the infinitive without its last vowel (puhua: puhu-,
    // tehdä: tehd-, juosta: juost-); a verb in -eA turns its "e" into "i"
    // before the ending (lukea: lukiessa, lähteä: lähtiessä).
    Text stem = Left(verb, Len(verb) - 1);
    if (Len(stem) > 2 && stem.back() == U'e' && !Is_Vowel(stem[stem.size() - 2])) stem.back() = U'i';
    const Text form = stem + (front ? U"ess\u00e4" : U"essa") + ending;
    // Before a subject pronoun Finnish writes no comma; before a noun or a
    // name the comma stays, where it closes the phrase before it.
    if (pronoun) SourceWords[comma] = U" ";
    Emit(form, 8);
    OpeningIngWord = SourceWords[1];
    OpeningIngForm = TargetWords[1];
    OpeningIngVerb = verb;
    OpeningIngHeadword = LCase(Headword);
    return true;
}

}  // namespace quorva
