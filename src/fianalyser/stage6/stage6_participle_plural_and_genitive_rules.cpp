// Stage 6, participles as English past participles (adjectives, "from
// your", "as", "to have "), passive and past forms, three fixed words,
// adjectives in -inen in the plural and the genitive, the conditional
// "would", the -ing flag of -massa forms, and the most general endings: a
// plural in -t (with "you" for a verb) and a genitive in -n (with "i").
#include "fianalyser/stage6/stage6_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A perfect participle: an adjective at the head of the sentence, else
// "to have" and the past participle.
bool Perfect_Participle() {
    if (!(Tail_In(5, U" nneen uneen yneen ineen aneen äneen ") &&
          Probes({{4, U"a"}, {4, U"da"}, {5, U"ta"}}) && Verb_Hit()))
        return false;
    Past_Form(2);
    if (SourceIndex == 1) {
        Set_Genitive();
        WordClass = 5;
    } else {
        Prefix_T(U"to have ");
        WordClass = 8;
    }
    Tense = 0;
    return true;
}

// The general plural in -t; a verb in -t is the second person ("you").
bool Plural_T(Stage6Word& word) {
    if (!(Tail_In(1, U" t ") && !Tail_In(3, U" vat vät "))) return false;
    Probe(1);
    if (Tail(3) == U"dot"sv && !Hit()) Probe(3, U"to");
    if (Tail(3) == U"nat"sv && !Hit()) Probe(3, U"ta");
    // The stem with its consonant doubled again ("tikut" -> "tikku"). A
    // word too short for it has no such stem, and the empty key is never
    // probed.
    if (!Hit() && Len(LookupWord) >= 3) {
        word.Phrase = Mid(LookupWord, Len(LookupWord) - 2, 2);
        Probe(2, word.Phrase);
    }
    if (Hit() && WordClass != 3) {
        Plural = 1;
        return Pending_Hit(U"");
    }
    Accept_Or_Undo(false);
    if (Probe(1, U"a") && Verb_Hit()) return Pending_Hit(U"you");
    return false;
}

// The general genitive in -n; a verb in -n is the first person ("i").
bool Genitive_N() {
    if (!Tail_In(1, U" n ")) return false;
    if (TargetIndex > 1 && (Gen(-1) > 0 || PrevWordClass == 3) && Probe(1)) return Genitive_Hit();
    if (Probe(1, U"a") && Verb_Hit()) return Pending_Hit(U"i");
    if (Probe(1)) return Genitive_Hit();
    return false;
}

constexpr EndingGate kParticipleAndFixedWordEndings{
    {U" mastanne mästänne ", U" mana mänä ", U" pantu vihittiin rikkeistä ", U" hdin ", U" jettiin ",
     U" oin öin ", U" aa ää ", U" sten ", U" tettujen ", U" lloista llöistä ", U" laista läistä ",
     U" kaita käitä ", U" nneen uneen yneen ineen aneen äneen ", U" teena teenä ", U" ksia ksiä "}};

bool Participle_And_Fixed_Word_Rules() {
    if (!Gate_Open(kParticipleAndFixedWordEndings)) return false;
    if (Tail_In(8, U" mastanne mästänne ") && Probes({{8, U""}, {8, U"a"}, {9, U"ta"}}) && Verb_Hit()) {
        Stage6_Participle_As(5);
        PendingWord = U"from";
        Prefix_T(U"your ");
        return true;
    }
    // An agent participle in the essive: "as" and the past participle. A
    // hit of another class is taken back.
    if (Tail_In(4, U" mana mänä ") && Probe(4, U"a") && Verb_Hit()) {
        Stage6_Participle_As(5);
        return Pending_Hit(U"as");
    }
    if (Whole_Word(U"pantu") && Probe(2, U"na")) return Tense_Hit(3);
    if (Whole_Word(U"vihittiin") && Probe(3, U"ää")) return Tense_Hit(2);
    if (Whole_Word(U"rikkeistä") && Probe(6, U"e")) {
        PendingWord = U"from";
        return Plural_Hit();
    }
    if (Tail_In(4, U" hdin ") && Probe(3, U"ti")) return true;
    if (Tail(7) == U"jettiin"sv && Probe(3, U"aa")) {
        PendingWord = U"was";
        return Tense_Hit(2);
    }
    if (CodesEnd(U"05") && Tail_In(3, U" oin öin ") && Probes({{3, U""}, {3, U"a"}}))
        return Pending_Hit(U"with a");
    if (CodesEnd(U"01") && Tail_In(2, U" aa ää ") && Gen(-1) > 0 && Probe(1)) return true;
    if (Tail_In(4, U" sten ") && Probe(3, U"et")) return Genitive_Hit();
    if (Tail_In(2, U" aa ää ") && CodesEnd(U"03") && Probe(1)) return true;
    if (Tail_In(8, U" tettujen ") && Probe(7, U"taa")) {
        Stage6_Participle_As(5);
        return Genitive_Hit(true);
    }
    if (Tail_In(7, U" lloista llöistä ") && Probe(6, U"to")) {
        Plural = 1;
        return Pending_Hit(U"from");
    }
    if (Tail_In(6, U" laista läistä ") && TargetIndex > 2 && Val(T(-1)) > 0 && Probe(3, U"nen"))
        return Plural_Hit();
    if (Tail_In(6, U" laista läistä ") && TargetIndex == 0 && Probe(3, U"nen")) return Plural_Hit();
    if (Tail_In(5, U" kaita käitä ") && Probe(3, U"a")) return Plural_Hit();
    if (Perfect_Participle()) return true;
    if (Tail_In(5, U" teena teenä ") && Probe(5, U"de")) return Pending_Hit(U"as");
    if (Tail_In(4, U" ksia ksiä ") && Probe(4, U"s")) return Plural_Hit();
    return false;
}

constexpr EndingGate kAdjectiveConditionalAndGeneralEndings{
    {U" sta stä ", U" sten ", U" aa ää ", U" iset ", U" tonta töntä ", U" taansa täänsä ", U" tein ",
     U" neiden ", U" aisen äisen ", U" aisia äisiä ", U" aisivat äisivät ", U" massa mässä ",
     U" nut nyt lyt lut su syt ", U" t ", U" n ", U" ien ", U" min "}};

bool Adjective_Conditional_And_General_Rules(Stage6Word& word) {
    if (!Gate_Open(kAdjectiveConditionalAndGeneralEndings)) return false;
    if (Tail_In(3, U" sta stä ") && InList(S(2), U" on ovat oli olla ole ") && Probe(2)) return true;
    if (Tail_In(4, U" sten ") && Probe(4, U"nen")) return Genitive_Hit(true);
    // A partitive plural after a word that does not end in a vowel a/ä.
    if (Tail_In(2, U" aa ää ") && SourceIndex > 2 && !S(-2).empty() && !Contains(U"aä", Right(S(-2), 1)) &&
        Probe(1, U"ta"))
        return Plural_Hit();
    if (Tail_In(4, U" iset ") && Probe(3, U"nen")) return Plural_Hit();
    if (Tail_In(5, U" tonta töntä ") && Probe(2)) return true;
    if (Tail_In(6, U" taansa täänsä ") && Probe(4)) return Pending_Hit(U"to");
    if (Tail_In(4, U" tein ") && Probe(3, U"a")) return Genitive_Hit(true);
    if (Tail_In(6, U" neiden ") && Probe(6, U"a") && Verb_Hit()) {
        Tense = 3;
        return Genitive_Hit();
    }
    if (Tail_In(5, U" aisen äisen ") && Probe(3, U"nen")) return Genitive_Hit();
    if (Tail_In(5, U" aisia äisiä ") && Probe(3, U"nen")) return Plural_Hit();
    if (Tail_In(7, U" aisivat äisivät ") && Probe(6, U"ada")) return Pending_Hit(U"would");
    // The -ing form is left for the rule chain to make.
    if (Tail_In(5, U" massa mässä ") && Probe(5, U"a") && Verb_Hit()) {
        IngForm = 1;
        return true;
    }
    // A past participle that nothing before found ends the analysis here:
    // no later stage reads it better.
    if (Tail_In(3, U" nut nyt lyt lut su syt ")) return true;
    if (Plural_T(word)) return true;
    if (Genitive_N()) return true;
    if (Tail(3) == U"ien"sv && Probes({{2, U""}, {3, U"a"}})) return Genitive_Hit(true);
    if (Tail(3) == U"min"sv && Probe(2, U"pi")) return Plural_Hit();
    return false;
}

}  // namespace

bool Stage6_Participle_Plural_And_Genitive_Rules(Stage6Word& word) {
    if (Participle_And_Fixed_Word_Rules()) return true;
    return Adjective_Conditional_And_General_Rules(word);
}

}  // namespace quorva
