// Stage 3, eighth run of rules: a case ending with a possessive suffix
// ("talossaan": in his house) through the case-ending analysis, infinitives
// of purpose, plural participles, comparatives, the plural in -t, and a
// present plural tried against the word after it.
#include "fianalyser/case_rules/case_endings.h"
#include "fianalyser/stage3/stage3_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The case endings with a third-person suffix and, in the same columns, the
// English prepositions that stand for them.
constexpr RuleList kSuffixedCaseEndings = U" ssaan ssään staan stään llaan llään lleen ";
constexpr RuleList kSuffixedCasePrepositions = U" in    in    from  from  with  with  to    ";

// "talossaan": the verb form "is being", or the case form without its
// suffix through the case-ending analysis, with "in his" in front. When
// nothing is kept, the word and the English words waiting before it are
// set back.
bool Case_With_Possessive_Suffix(const Stage3Word& word) {
    // Most words end in none of them: they are turned away without making the framed ending.
    if (!Tail_In(5, kSuffixedCaseEndings)) return false;
    const long column = InStr(kSuffixedCaseEndings.view, U" " + Text(Tail(5)) + U" ");
    if (column == 0) return false;
    if (Probe(2) && Accept_Or_Undo(WordClass == 3)) {
        PendingWord = U"is being";
        return Tense_Hit(2);
    }

    const Text pending_before = PendingWord;
    LookupWord.resize(LookupWord.size() - 2);
    long case_seen = 0;
    Text preposition;
    Mark_Before_Lookup();
    Check_Case_Ending(case_seen, preposition);
    const Text owner = Trim(Mid(kSuffixedCasePrepositions, column + 1, 4)) + U" his";
    if (Hit()) {
        if (WordClass < 3) return Pending_Hit(owner);
        if (WordClass == 3 && Tense == 3) {
            Make_Past_Form();
            WordClass = 5;
            Tense = 0;
            return Pending_Hit(owner);
        }
        Undo_Keeping_Class();
    }
    PendingWord = pending_before;
    LookupWord = word.SavedWord;
    return false;
}

constexpr EndingGate kPurposeParticipleAndComparativeEndings{
    {U" akseen äkseen ", U" ren ", U" mia miä ", U" ttuja ttyjä iduja idyjä ", U" aa ää ", U" lain ",
     U" neet ", U" dotut dötyt ", U" mmat mmät ", U" stamme stämme ", U" leensa leensä ",
     U" tettuaan tettyään ", U" iaan iään "}};

bool Purpose_Participle_And_Comparative_Rules() {
    if (!Gate_Open(kPurposeParticipleAndComparativeEndings)) return false;
    if (Tail_In(6, U" akseen äkseen ") && Probe(6, U"ta") && Accept_Or_Undo(WordClass == 3))
        return Pending_Hit(U"in order to");
    if (Tail_In(3, U" ren ") && Probe(2, U"i") && Accept_Or_Undo(WordClass < 3)) return Genitive_Hit();
    if (Tail_In(3, U" mia miä ")) {
        if (Probe(2, U"a")) return Plural_Hit();
        if (Probe(3, U"a") && Accept_Or_Undo(WordClass == 3)) {
            Suffix_T(U" by");
            return Tense_Hit(2);
        }
    }
    // Plural participles as adjectives; "be born" becomes "born".
    if (Tail_In(5, U" ttuja ttyjä iduja idyjä ") &&
        Probes({{4, U"a"}, {3, U"a"}, {6, U"tia"}, {6, U"taa"}, {3, U"aa"}, {7, U"taa"}, {5, U"a"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        if (Left(T(0), 3) == U"be "sv) {
            T(0).erase(0, 3);
            WordClass = 5;
            return true;
        }
        Participle_As(2, 5);
        return Plural_Hit();
    }
    if (Tail_In(2, U" aa ää ") && CodesEnd(U"03") && Probe(1) && Accept_Or_Undo(WordClass < 3)) return true;
    if (Tail_In(4, U" lain ") && Probe(4)) {
        Suffix_T(U" law");
        WordClass = 1;
        return Genitive_Hit();
    }
    if (Tail_In(4, U" neet ") && Probe(4, U"a") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(2);
    if (Tail_In(5, U" dotut dötyt ") && Probe(5, U"toa") && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(3);
    if (Tail_In(4, U" mmat mmät ") && Probes({{4, U"n"}, {3, U"pi"}})) return Plural_Hit();
    if (Tail_In(6, U" stamme stämme ") && Probe(3, U"a")) return Pending_Hit(U"we");
    if (Tail_In(6, U" leensa leensä ")) {
        if (Probe(2)) return true;
        if (Probe(5, U"a")) {
            Participle_As(2, 8);
            Prefix_T(U"to have ");
            return true;
        }
    }
    if (Tail_In(8, U" tettuaan tettyään ") && Probes({{7, U"aa"}, {7, U"taa"}})) {
        PendingWord = U"when he";
        return Tense_Hit(1);
    }
    if (Tail_In(4, U" iaan iään ") && Probe(3)) return Pending_Hit(U"to");
    return false;
}

constexpr EndingGate kPluralGenitiveAndPartitiveEndings{
    {U" t ", U" vat vät ", U" neiden ", U" tettua tettyä ", U" mman mmän mmin ", U" ta tä ", U" sta stä ",
     U" teta tetä ", U" tomienkin tömienkin ", U" ivat ivät ", U" sivat sivät "}};

bool Plural_Genitive_And_Partitive_Rules() {
    if (!Gate_Open(kPluralGenitiveAndPartitiveEndings)) return false;
    // A word in -t, not after a personal pronoun: a plural, or a verb for "you".
    if (Tail_In(1, U" t ") && !CodesEnd(U"29") && !Tail_In(3, U" vat vät ") && Probe(1)) {
        if (WordClass < 3 || WordClass == 5) return Plural_Hit();
        if (WordClass == 3) return Pending_Hit(U"you");
        Undo_Keeping_Class();
    }
    if (Tail_In(6, U" neiden ") && Probes({{6, U"a"}, {6, U"taa"}}) && Accept_Or_Undo(WordClass == 3)) {
        Participle_As(3, 5);
        return Genitive_Hit(true);
    }
    if (Tail_In(6, U" tettua tettyä ") && Probes({{5, U"taa"}, {5, U"aa"}})) {
        Participle_As(3, 5);
        return true;
    }
    if (Tail_In(4, U" mman mmän mmin ")) {
        if (Probe(3, U"pi")) return true;
        if (Probe(4, U"n")) return Genitive_Hit();
    }
    if (Tail_In(2, U" ta tä ") && !Tail_In(3, U" sta stä ") && !Tail_In(4, U" teta tetä ") &&
        !Has_Code(U"78") && Probe(2))
        return true;
    if (Tail_In(9, U" tomienkin tömienkin ") && Probe(9, U"on")) {
        Prefix_T(U"also ");
        return Genitive_Hit();
    }
    if (Tail_In(4, U" ivat ivät ") && TargetIndex > 1 && PrevWordClass < 3 && PrevPlural > 0 &&
        Probes({{4, U"a"}, {4, U"aa"}}) && Accept_Or_Undo(WordClass == 3))
        return Tense_Hit(1);
    if (Tail_In(5, U" sivat sivät ") && TargetIndex > 1 && Probes({{5, U"a"}, {5, U"taa"}}))
        return Tense_Hit(1);
    return false;
}

// A present plural between a plural noun and a word in -t: when the next
// word is a noun, the current word is the plural of a noun too.
bool Plural_Between_Noun_And_Word_In_T(Stage3Word& word) {
    if (!(Tail_In(3, U" vat vät ") && TargetIndex > 1 && PrevWordClass < 3 && PrevPlural > 0 &&
          Ends_With(S(2), U"t")))
        return false;
    word.SavedWord = LookupWord;
    LookupWord = LCase(S(2));
    if (Probe(1)) {
        const bool next_is_noun = WordClass <= 2;
        Undo_Keeping_Class();
        Plural = 0;
        if (next_is_noun) {
            LookupWord = word.SavedWord;
            if (Probe(1)) return Plural_Hit();
        }
    }
    LookupWord = word.SavedWord;
    return false;
}

}  // namespace

bool Stage3_Case_Possessive_And_Look_Ahead_Rules(Stage3Word& word) {
    if (Case_With_Possessive_Suffix(word)) return true;
    if (Purpose_Participle_And_Comparative_Rules()) return true;
    if (Plural_Genitive_And_Partitive_Rules()) return true;
    return Plural_Between_Noun_And_Word_In_T(word);
}

}  // namespace quorva
