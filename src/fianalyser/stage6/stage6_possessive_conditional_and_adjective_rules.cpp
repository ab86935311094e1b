// Stage 6, possessive suffixes ("your", "our", the subject's possessive,
// "to" before the translation), conditional persons ("would", "we would"),
// adjectives in -inen, plural and genitive stems, the comitative, the
// translative ("to be"), local cases, two past forms and one fixed word.
#include "fianalyser/stage6/stage6_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// "-aansa", "-aamme", "-aanne": the owner before a noun; a verb is not
// taken here. The owner is not said twice when the previous translation
// already begins with it.
bool Noun_With_Owner() {
    if (!Tail_In(5, U" aansa äänsä aamme äämme aanne äänne ")) return false;
    if (!(Probe(4) && Accept_Or_Undo(WordClass != 3))) return false;
    const Text ending(Tail(2));
    if (ending == U"ne"sv) PendingWord = U"your";
    if (ending == U"me"sv) PendingWord = U"our";
    if (ending == U"sa"sv || ending == U"sä"sv) PendingWord = PossessivePronoun;
    if (TargetIndex >= 2 && Left(T(-2), Len(PendingWord) + 1) == PendingWord + U" ") PendingWord.clear();
    return true;
}

// A word in a long vowel: a verb read as a plural, or a noun stem.
bool Long_Vowel() {
    if (!Tail_In(2, U" aa ee ii oo uu yy ää öö ")) return false;
    if (Probes({{1, U"a"}, {1, U""}}) && Verb_Hit()) return Plural_Hit();
    if (Noun_Stem_Probe(7, 0)) return true;
    if (Probes({{0, U"da"}, {1, U"ta"}, {3, U"ata"}}) || Verb_Stem_Probe(1, 1) || Probe(1, U"a"))
        return Plural_Hit();
    return false;
}

bool Possessive_Illative() {
    if (!(Tail_In(4, U" oaan iaan iään ") && PrevPendingWord != U"to"sv)) return false;
    if (Noun_Stem_Probe(4, 2)) return Pending_Hit(PossessivePronoun);
    if (Probe(2)) return Pending_Hit(U"to");
    if (Probe(3) && Accept_Or_Undo(WordClass != 3)) return Pending_Hit(PossessivePronoun);
    return false;
}

constexpr EndingGate kPossessiveAndConditionalLateEndings{
    {U" taansa täänsä ", U" lisi ",        U" aista äistä ", U" ksineen ", U" aati ääti ",
     U" taisen täisen ", U" tetun tetyn ", U" aiden äiden ", U" aa ää ",   U" maksan ",
     U" llen llet ",     U" n ",           U" llemme ",      U" pa pä ",   U" aansa äänsä ",
     U" nnin ",          U" isimme ",      U" iinne ",       U" miksi ",   U" auksilla äyksillä ",
     U" yden "}};

bool Possessive_And_Conditional_Rules() {
    if (Noun_With_Owner()) return true;
    if (!Gate_Open(kPossessiveAndConditionalLateEndings)) return false;
    if (Tail_In(6, U" taansa täänsä ") && Probe(4)) return Pending_Hit(PossessivePronoun);
    if (Tail_In(4, U" lisi ") && Probe(3, U"la") && Verb_Hit()) return Pending_Hit(U"would");
    if (Tail_In(5, U" aista äistä ") && TargetIndex > 1 && Gen(-1) > 0 && Probe(3, U"nen")) return true;
    if (Tail_In(5, U" aista äistä ") && S(2) == U"ja"sv && Source_Ends(4, 3, U" sta stä ") &&
        Probe(3, U"nen"))
        return true;
    if (Tail_In(7, U" ksineen ") && Probe(7, U"s")) {
        PendingWord = U"to";
        return Plural_Hit();
    }
    if (Tail_In(4, U" aati ääti ") && Probe(0, U"a")) return Tense_Hit(1);
    if (Tail_In(6, U" taisen täisen ") && Probe(3, U"nen")) return Genitive_Hit(true);
    if (Tail_In(5, U" tetun tetyn ") && Probe(4, U"taa")) {
        Tense = 3;
        return Genitive_Hit();
    }
    if (Tail_In(5, U" aiden äiden ") && (Probes({{4, U"a"}, {6, U"as"}}) || Noun_Stem_Probe(2, 0)))
        return Genitive_Hit(true);
    // A verb in -aa after the noun that the previous word's entry was (the
    // ending tested first: reading the class code as a number costs more).
    if (Tail_In(2, U" aa ää ") && Val(Right(ClassCodes, 2)) < 3 && TargetIndex > 1 && PrevWordClass != 3 &&
        LCase(S(-2)) == LCase(PrevHeadword) && Probe(1, U"ta"))
        return true;
    // "maksan" after a verb is the liver, not "I pay".
    if (Whole_Word(U"maksan") && CodesEnd(U"03")) {
        Emit(U"liver");
        WordClass = 1;
        return Genitive_Hit();
    }
    if (Tail_In(4, U" llen llet ") && Probe(2, U"a") && Verb_Hit())
        return Pending_Hit(Tail(1) == U"n"sv ? U"i" : U"you");
    if (Tail_In(6, U" llemme ") && Probe(4, U"a") && Verb_Hit()) return Pending_Hit(U"we");
    if (Tail_In(2, U" pa pä ") && (Probes({{2, U""}, {3, U"a"}}) || Verb_Stem_Probe(2, 2))) return true;
    if (Tail_In(5, U" aansa äänsä ") && Probe(4)) return Pending_Hit(U"to");
    if (Tail_In(4, U" nnin ") && Probe(3, U"i")) return Genitive_Hit();
    if (Tail_In(6, U" isimme ") && Probe(6, U"ta")) return Pending_Hit(U"we would");
    if (Tail_In(5, U" iinne ") && Probe(4)) return Pending_Hit(U"to your");
    if (Tail_In(5, U" miksi ") && Probe(5, U"n")) return Pending_Hit(U"to be");
    if (Tail_In(8, U" auksilla äyksillä ") && Probe(6, U"s")) {
        PendingWord = U"with";
        return Plural_Hit();
    }
    // The genitive mark is the ordinary 1, which every reader sees.
    if (Tail_In(4, U" yden ") && Probe(3, U"ys")) return Genitive_Hit();
    return false;
}

constexpr EndingGate kStemLocalCaseAndAdjectiveLateEndings{
    {U" nnan nnän ", U" miin ", U" aisiin äisiin ", U" vastaan västään ", U" tusta tystä ",
     U" toista töistä ", U" via viä ", U" isiaan isiään ", U" pui pyi ", U" aina äinä ", U" kseenne ",
     U" aista äistä ", U" eimpa eimpä "}};

bool Stem_Local_Case_And_Adjective_Rules() {
    if (Long_Vowel()) return true;
    if (Possessive_Illative()) return true;
    if (!Gate_Open(kStemLocalCaseAndAdjectiveLateEndings)) return false;
    if (Tail_In(4, U" nnan nnän ") && Probe(3, U"ta")) return Genitive_Hit();
    if (Tail_In(4, U" miin ") && Probe(2, U"s")) return Pending_Hit(U"to");
    if (Tail_In(6, U" aisiin äisiin ") && Probe(4, U"nen")) return Pending_Hit(U"to");
    if (Tail_In(7, U" vastaan västään ") && Probe(5)) return Pending_Hit(U"from");
    if (Tail_In(5, U" tusta tystä ")) {
        if (Probe(3)) return Pending_Hit(U"from");
        if (Probe(2)) return true;
    }
    if (Tail_In(6, U" toista töistä ") && Probe(3, U"nen")) return true;
    if (Tail_In(3, U" via viä ") && Probe(2, U"a")) return Plural_Hit();
    if (Tail_In(6, U" isiaan isiään ") && Probe(6, U"a") && Accept_Or_Undo(WordClass < 3)) {
        Plural = 1;
        return Pending_Hit(PossessivePronoun);
    }
    if (Tail_In(3, U" pui pyi ") && Probe(1, U"a") && Verb_Hit()) return Tense_Hit(1);
    if (Tail_In(4, U" aina äinä ") && Probe(0, U"a")) return true;
    if (Tail_In(7, U" kseenne ") && Probe(7, U"s")) return Pending_Hit(U"to your");
    if (Tail_In(5, U" aista äistä ") && SourceIndex > 2 && Val(S(-2)) > 0 && Probe(3, U"nen")) {
        WordClass = 5;
        return true;
    }
    if (Tail_In(5, U" eimpa eimpä ") && Probe(3, U"n")) return true;
    return false;
}

}  // namespace

bool Stage6_Possessive_Conditional_And_Adjective_Rules(Stage6Word&) {
    if (Possessive_And_Conditional_Rules()) return true;
    return Stem_Local_Case_And_Adjective_Rules();
}

}  // namespace quorva
