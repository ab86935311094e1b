// Stage 8, person endings: the second person singular in -t and -it ("you"),
// the conditional -isit ("you would"), and the persons -mme and -tte ("we",
// "you", "our"), with their past, conditional, imperative and case readings.
#include "fianalyser/stage8/stage8_rules.h"
#include "lexicon/word_lists.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// -t: a verb in the second person singular, or a noun in the plural.
// A word of two letters has no stem before its -t to tell a person form
// by, and the -ti stem is tried only where letters stand before it: a probe
// of the bare ending would read "cat" as the word "ti".
bool Second_Person_Or_Plural(const Stage8Word& word) {
    if (!Tail_In(1, U" t ") || Len(LookupWord) <= 2) return false;
    if (LookupFound == 0 && Tail(5) == U"oisit"sv && Probe(4, U"a"))
        return Pending_Hit(U"you would " + word.SecondAlsoWord);
    if (Tail(3) == U"dat"sv) Probe(2, U"e");
    const bool found = Hit() || Probes({{1, U""}, {1, U"a"}}) || Noun_Stem_Probe(3, 0) ||
                       (Len(LookupWord) > 3 && Probe(3, U"ti")) || Probe(1, U"s") || Verb_Stem_Probe(1, 1) ||
                       Verb_Stem_Probe(2, 1);
    if (!found) return false;
    if (WordClass == 3) return Pending_Hit(U"you");
    return Plural_Hit();
}

// The -mme and -tte stem of W (the ending cut) tried as a conditional, a
// second-infinitive, an imperative, a case form or a verb stem.
bool Person_Stem_Forms(Text& person) {
    Cut_Word(3);
    if (Tail(3) == U"isi"sv && Probe(3, U"a")) return Pending_Hit(person + U" would");
    if (Tail(6) == U"telisi"sv) Probe(6, U"ella");
    if (!Hit() && Tail(2) == U"di"sv && Probe(2, U"taa")) Tense = 1;
    if (!Hit() && Tail_In(3, U" kaa kää ") && (Verb_Stem_Probe(1, 3) || Probe(3, U"da")))
        return Pending_Hit(U"let's");
    if (!Hit() && Word_Tail_In(LookupWord, 3, CaseEndings) && Case_Probe()) person = PendingWord + U" our";
    if (!Hit() && Verb_Stem_Probe(1, 6)) Accept_Or_Undo(WordClass == 3);
    if (!Hit() && Tail(5) == U"kaise"sv) Probe(5, U"gaista");
    if (!Hit()) return false;
    PendingWord = person;
    return true;
}

// -mme, -tte (a -han clitic already cut): "we" or "you" before a verb, "our"
// before a noun or an agent participle.
bool First_Or_Second_Person_Plural(const Stage8Word& word) {
    if (!Tail_In(3, U" mme tte ")) return false;
    Text person = Tail(3) == U"tte"sv ? Text(U"you") : Text(U"we");
    // A verb in -teä has one stem for both tenses before the ending's
    // vowel: -ette is the present (lähdette: you leave), -itte and -imme
    // the past (lähditte: you left, lähdimme: we left).
    const bool past_stem = Tail_In(4, U" itte imme ");
    if (Probe(5, U"tea")) {
        if (past_stem) Tense = 1;
    } else {
        Probe(3);
    }
    if (!Hit() && Letters_From_End(LookupWord, 5, 2) == U"ti"sv && Probe(4, U"taa")) Tense = 1;
    const Text agent = Letters_From_End(LookupWord, 6, 3);
    if (!Hit() && agent == U"miä"sv && (Probe(6, U"ä") || Verb_Stem_Probe(1, 6))) Tense = 3;
    if (!Hit() && agent == U"mia"sv && (Probe(6, U"a") || Verb_Stem_Probe(1, 6))) Tense = 3;
    if (!Hit()) Verb_Probe(3, U"a");
    if (Hit()) {
        if (person == U"we"sv && WordClass != 3) person = U"our";
        if (Tense == 3) person = U"our";
        return Pending_Hit(person);
    }
    if (Verb_Stem_Probe(1, 3)) return Pending_Hit(person);
    if (Verb_Stem_Probe(2, 3)) {
        Tense = 1;
        return Pending_Hit(person);
    }
    if (Verb_Stem_Probe(7, 3)) return Pending_Hit(person + U" would");
    if (Person_Stem_Forms(person)) return true;
    Put_Back(word);
    return false;
}

}  // namespace

bool Stage8_Person_Rules(Stage8Word& word) {
    word.SecondAlsoWord.clear();
    if (Tail(3) == U"kin"sv) {
        Cut_Word(3);
        word.SecondAlsoWord = U"also";
    }
    if (Second_Person_Or_Plural(word)) return true;

    Put_Back(word);
    if (Tail_In(2, U" it ") && Probe(2, U"taa")) {
        Tense = 1;
        return Pending_Hit(U"you");
    }
    // The clitic -han/-hän after -mme or -tte is cut before the person.
    if (Tail_In(6, U" mmehan mmehän ttehan ttehän ")) Cut_Word(3);
    return First_Or_Second_Person_Plural(word);
}

}  // namespace quorva
