// Conjugation rules for a verb that opens the sentence, for the perfect after
// an English "has"/"have" or a Finnish auxiliary that earlier rules built,
// and for past participles used as adjectives or as passive participles.
#include <utility>

#include "enfi/conjugation/verb_conjugation.h"
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/third_person_present.h"
#include "enfi/shared/word_alone.h"
#include "sentence/rule_helpers.h"
#include "sentence/sentence_state.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The perfect and pluperfect auxiliary after a subject pronoun. "they"
// stands for the Finnish "he" until the sentence is polished.
struct PerfectAuxiliary {
    const char32_t* subject;
    const char32_t* present;
    const char32_t* past;
};
constexpr PerfectAuxiliary kSubjectPerfectAuxiliaries[] = {
    {U"minä", U"olen", U"olin"},   {U"sinä", U"olet", U"olit"},   {U"me", U"olemme", U"olimme"},
    {U"te", U"olette", U"olitte"}, {U"they", U"ovat", U"olivat"}, {U"hän", U"on", U"oli"},
    {U"se", U"on", U"oli"},
};

bool Is_Subject_Pronoun(const Text& word) {
    const Text pronoun = LCase(word);
    for (const auto& row : kSubjectPerfectAuxiliaries)
        if (pronoun == row.subject) return true;
    return false;
}

// A single word that is no case form an earlier rule made: no plural in
// "t", no genitive in "n" (a word in "-nen" is none), no partitive plural ("vertailuja", "voimia").
bool Plain_Nominative(const Text& word) {
    if (InStr(word, U" ") > 0 || word.empty()) return false;
    if (Ends_With(word, U"t") || (Ends_With(word, U"n") && !Ends_With(word, U"nen"))) return false;
    for (const char32_t* ending : {U"ja", U"jä", U"ia", U"iä", U"ita", U"itä"})
        if (Ends_With(word, ending)) return false;
    return true;
}

// A suggestion to do something together ("Let's go home.", which sentence
// preparation read as "Go home." and marked in SuggestionOpening): the verb
// that opens the sentence takes the passive present in place of the
// imperative ("Mennään kotiin.", "Tehdään se."), and after the negation verb
// that "not" made the passive's negative form, the present without its last
// vowel and "n" ("Ei mennä.", "Ei aloiteta.").
bool Suggestion_In_The_Passive(VerbConjugation& v) {
    if (!SuggestionOpening || Tense != 0) return false;
    const bool negated = TargetIndex == 3 && CodesEnd(U"88") && Lower_Is(Trim(T(-2)), U"ei");
    if (TargetIndex != 1 && !negated) return false;
    Refresh_Verb_Table();
    Set_Present_Passive_Ending(T(0), Right(T(0), 1) == U"a");
    Text form = Verb_Form(v, 6, U"", false);
    // A verb whose table gives no passive keeps the imperative's rules.
    if (!Ends_In(form, 3, U" aan ään ")) {
        Refresh_Verb_Table();
        return false;
    }
    if (negated) form = Left(form, Len(form) - 2);
    T(0) = form + v.VerbTail;
    return Fire(U"03");
}

bool Sentence_Start_And_Participles(VerbConjugation& v) {
    // A present verb that opens the sentence: the bare present stem, the
    // imperative. A verb given alone, without a mark, is looked up: its
    // dictionary form stands.
    if (TargetIndex == 1 && Tense == 0) {
        if (Word_Given_Without_Mark())
            T(0) += v.VerbTail;
        else
            Set_Verb_Form(v, 1);
        return Fire(U"03");
    }
    // The -ing form of a several-word entry is a modifier.
    if (!v.VerbTail.empty() && IngForm > 0) {
        Set_Verb_Form(v, 1);
        Gen() = 1;
        return Hand_Back(5);
    }
    // has/have + participle: "on" and the active past participle. After a
    // negative verb the auxiliary is "ole" ("ollut", "olleet" for "had");
    // after a subject pronoun it takes the pronoun's person. A plural subject
    // or negative verb takes the plural participle. "had" after a subject
    // pronoun or a negative verb makes the pluperfect in the same way. An
    // adverb that an earlier rule put in front of the auxiliary ("they have
    // already left") goes back after it, and the word before the adverb is
    // the subject: "he ovat jo lähteneet". "never" ("koskaan") negates the
    // auxiliary in the subject's person: "en ole koskaan nähnyt".
    const bool adverb_before = TargetIndex > 6 && CodesEnd(U"8895") &&
                               InList(T(-4), kAdverbsBeforeTheAuxiliary) && InList(T(-2), U" has have had ");
    const long subject_pos = adverb_before ? TargetIndex - 6 : (TargetIndex > 4 ? TargetIndex - 4 : 0);
    const Text subject_slot = subject_pos > 0 ? TargetWords[subject_pos] : Text();
    const Text before = LCase(subject_slot);
    const bool negated = InList(before, U" en et ei emme ette eivät ");
    // A plural noun subject held back for possession ("The boys have
    // eaten"): the nominative plural, "ovat" or "olivat".
    const long noun_pos = negated ? subject_pos - 2 : subject_pos;
    const bool plural_subject = noun_pos > 0 && CodeAt(noun_pos) == U"01" && TagAt(noun_pos) == U"pl";
    const bool possessed = noun_pos > 2 && CodeAt(noun_pos - 2) == U"89";
    const bool plural_noun = plural_subject && !possessed && Plain_Nominative(TargetWords[noun_pos]);
    // A subject already in the nominative plural ("hinnat", "minun
    // veljeni") agrees as well.
    const bool nominative_plural =
        plural_subject && !plural_noun &&
        ((InStr(TargetWords[noun_pos], U" ") == 0 && Ends_With(TargetWords[noun_pos], U"t")) || possessed);
    const bool pluperfect =
        T(-2) == U"had" && (Is_Subject_Pronoun(subject_slot) || negated || plural_noun || nominative_plural);
    if (CodesEnd(U"95") && Tense > 0 && (InList(T(-2), U" has have ") || pluperfect)) {
        const bool never = adverb_before && T(-4) == U"koskaan" && !negated;
        if (adverb_before) std::swap(T(-2), T(-4));
        Text& auxiliary = adverb_before ? T(-4) : T(-2);
        // The English "have" after a noun subject is plural ("the boys and
        // girls have", "who have been"): "ovat" and the plural participle.
        const bool plural_have = T(-2) == U"have" && !adverb_before && !negated &&
                                 (CodeAt(subject_pos) == U"01" || InList(before, U" kuka joka jotka ")) &&
                                 !Is_Subject_Pronoun(subject_slot) &&
                                 !InList(before, U" i you we he she it ");
        const bool plural = InList(before, U" emme ette eivät me te they ") || plural_have;
        const long form = plural ? 5 : 4;
        const Text negated_auxiliary = pluperfect ? (plural ? U"olleet" : U"ollut") : U"ole";
        auxiliary = plural_have ? U"ovat" : U"on";
        if (negated) auxiliary = negated_auxiliary;
        for (const auto& row : kSubjectPerfectAuxiliaries)
            if (before == row.subject) auxiliary = pluperfect ? row.past : row.present;
        if (never) auxiliary = Negation_Verb_Of(before) + U" " + negated_auxiliary;
        if ((plural_noun || nominative_plural) && negated) {
            TargetWords[subject_pos] = U"eivät";
            auxiliary = pluperfect ? U"olleet" : U"ole";
        } else if (plural_noun || nominative_plural) {
            auxiliary = pluperfect ? U"olivat" : U"ovat";
            if (never) auxiliary = U"eivät " + (pluperfect ? Text(U"olleet") : Text(U"ole"));
        }
        Set_Verb_Form(v, plural_noun || nominative_plural ? 5 : form);
        // The subject's table last: the verb's form is built from the
        // table of the verb.
        if (plural_noun) {
            Text& subject = TargetWords[noun_pos];
            const long current = TargetIndex;
            TargetIndex = noun_pos;
            Get_Finnish_Endings(1, subject);
            TargetIndex = current;
            Finnish_Form(subject, 3, subject);
        }
        Set_Code_At(TargetIndex - 2, U"88");
        return Fire(U"03");
    }
    // A participle after a verb and a noun is an adjective.
    if (CodesEnd(U"0301") && Tense > 0) {
        Set_Verb_Form(v, 3);
        Gen() = 1;
        return Hand_Back(5);
    }
    // A participle after an adverb in -sti.
    if (CodesEnd(U"05") && Tense > 0 && Ends_With(T(-2), U"sti")) {
        Set_Verb_Form(v, 4);
        return Fire_With_Driver_Code();
    }
    // A participle after a preposition waiting for its case is an adjective.
    if (CodesEnd(U"90") && Tense > 0) {
        Set_Verb_Form(v, 3);
        return Hand_Back(5);
    }
    // The dictionary index marked the word a past form (6) or a participle (7).
    if (WordClass == 6) Tense = 1;
    if (WordClass == 7) Tense = 2;
    return false;
}

// A Finnish perfect auxiliary two slots back, or four with a neutral slot
// between: the participle of its number, the auxiliary's code neutral.
bool Perfect_After_Finnish_Auxiliary(VerbConjugation& v) {
    v.FormSlot = 0;
    long distance = 0;
    if (CodesEnd(U"95") && Tense > 0) distance = 2;
    if (CodesEnd(U"9588") && Tense > 0) distance = 4;
    if (distance == 0) return false;
    const Text auxiliary = LCase(T(-distance));
    if (InList(auxiliary, U"*olen*olet*hän on*se on*", U'*')) v.FormSlot = 4;
    if (InList(auxiliary, U"*olemme*he ovat*", U'*')) v.FormSlot = 5;
    if (v.FormSlot == 0) return false;
    Set_Verb_Form(v, v.FormSlot);
    Set_Code_At(TargetIndex - distance, U"88");
    return Fire(U"03");
}

bool Passive_Participles_After_Ollut_And_Articles(VerbConjugation& v) {
    // After "ollut": the passive participle.
    if (TargetIndex > 2 && Tense > 0 && (Ends_With(T(-2), U" ollut") || T(-2) == U"ollut")) {
        Refresh_Verb_Table();
        Set_Verb_Form(v, 3);
        return Fire(U"03");
    }
    // A participle after a passive participle that was a verb ("written and
    // signed").
    if (CodesEnd(U"03") && Tense > 0 && PrevTense == 3) {
        Refresh_Verb_Table();
        Set_Verb_Form(v, 3);
        return Fire(U"03");
    }
    // After an article: the passive participle, with a following "and" or
    // "or" joined into the word.
    if (InList(S(-2), U" a an the ")) {
        Refresh_Verb_Table();
        Set_Verb_Form(v, 3);
        if (S(2) == U"and") {
            T(0) += U" ja";
            Consume(2);
        }
        if (S(2) == U"or") {
            T(0) += U" tai";
            Consume(2);
        }
        Fire(U"03");
        Tense = 3;
        return true;
    }
    return false;
}

}  // namespace

bool Conjugation_Suggestion_In_The_Passive(VerbConjugation& v) {
    return Suggestion_In_The_Passive(v);
}

bool Conjugation_Sentence_Start_Perfect_And_Participles(VerbConjugation& v) {
    return Sentence_Start_And_Participles(v) || Perfect_After_Finnish_Auxiliary(v) ||
           Passive_Participles_After_Ollut_And_Articles(v);
}

}  // namespace quorva
