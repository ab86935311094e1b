// Stage 7, second run of rules: the clitic -kin cut off the word ("also"),
// possessive suffixes and the person endings -mme ("we"), -n ("i") and -t
// ("you"), and a row of short endings: -han, illatives, past persons,
// imperatives, -ain, "voimaan", -mmekin and -ttekin, partitives after a
// number, passive participles and plurals. The cut of -kin lasts for this
// run only: the next run starts from the whole word again.
#include "fianalyser/stage7/stage7_rules.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// -kin: an adjective without it is "also ..."; a verb with "a" in place of
// its last letter is "i ..."; otherwise the clitic is cut off for the rules
// after it, which put "also" before what they find.
bool Kin_Clitic(Stage7Word& word) {
    word.CliticWord.clear();
    if (!(W_Ends(U"kin"))) return false;
    if (Probe(3)) {
        if (WordClass == 5) return Pending_Hit(U"also");
        Undo_Hit();
    }
    if (Probe(1, U"a")) {
        if (WordClass == 3) return Pending_Hit(U"i");
        Undo_Hit();
    }
    Cut_Word(3);
    word.CliticWord = U"also";
    return false;
}

// -mme is "we" before a verb; the other suffixes go to the possessive
// analysis, with "also" before its pronoun when the clitic was cut.
bool Possessive_And_We(const Stage7Word& word) {
    if (!(Tail_In(3, U" nne mme nsa nsä ") || (Tail_In(2, U" ni si ") && !W_Ends(U"ksi")))) return false;
    if (W_Ends(U"mme")) {
        (void)(Probes({{3, U"a"}, {3, U"da"}, {4, U""}}) || Verb_Stem_Probe(1, 3) || Verb_Stem_Probe(2, 3));
        Undo_Unless_Verb();
        if (Hit()) return Pending_Hit(U"we");
    }
    if (Possessive_Probe()) {
        if (!word.CliticWord.empty()) PendingWord = U"also " + PendingWord;
        return true;
    }
    return false;
}

// A verb in the first or second person singular: -n "i", -t "you". A long
// vowel before the ending (saan) keeps the word out, and so does a word of
// one or two letters, which has no letters before its ending to look at.
bool Person_Ending() {
    long flag = 0;
    if (Tail_In(1, U" n t ")) flag = 1;
    if (Len(LookupWord) < 3 || InList(Mid(LookupWord, Len(LookupWord) - 2, 2), U" aa ää ii ee oo uu "))
        flag = 0;
    if (flag == 0) return false;
    const Text pronoun = W_Ends(U"n") ? U"i" : U"you";
    (void)(Probes({{1, U""}, {1, U"da"}}) || Verb_Stem_Probe(1, 1) || Verb_Stem_Probe(2, 1));
    Undo_Unless_Verb();
    if (CodesEnd(U"98") && Hit() && WordClass == 3) Undo_Hit();
    if (Hit()) return Pending_Hit(pronoun);
    return false;
}

constexpr EndingGate kShortEndingsEndings{{U" pon pön ", U" han hän ", U" hteen ", U" din dit ", U" n ",
                                           U" kaa kää ", U" ataa ätää ", U" tuu tyy ", U" ain ", U" voimaan ",
                                           U" mmekin ", U" hin ", U" ttekin "}};

bool Short_Endings() {
    if (!Gate_Open(kShortEndingsEndings)) return false;
    if (Tail_In(3, U" pon pön ") && Probe(2, U"po")) return Genitive_Hit();
    if (Tail_In(3, U" han hän ") && (Probe(3) || Noun_Stem_Probe(4, 3))) return true;
    if (Tail_In(5, U" hteen ") && Noun_Stem_Probe(1, 0)) return true;
    if (Tail_In(3, U" din dit ") && Probe(3, U"taa")) {
        Tense = 1;
        return Pending_Hit(W_Ends(U"n") ? U"i" : U"you");
    }
    if (Tail_In(3, U" kaa kää ") && Probe(1)) return true;
    if (Tail_In(4, U" ataa ätää ") && Probe(3, U"data")) return true;
    if (Tail_In(3, U" tuu tyy ") && Probe(1, U"a")) return Plural_Hit();
    if (Tail_In(3, U" ain ") && Probe(2, U"ada")) {
        Tense = 1;
        return Pending_Hit(U"i");
    }
    if (InList(LookupWord, U" voimaan ") && Probe(2)) return Pending_Hit(U"to");
    if (W_Ends(U"mmekin") && (Probe(7, U"ta") || Verb_Stem_Probe(1, 6) || Verb_Stem_Probe(2, 6)))
        return Pending_Hit(U"we also");
    if (Tail_In(3, U" hin ") && Noun_Stem_Probe(9, 0)) return true;
    if (Tail_In(6, U" ttekin ") && (Verb_Stem_Probe(1, 6) || Verb_Stem_Probe(2, 6)))
        return Pending_Hit(U"you also");
    return false;
}

// A partitive in -ta/-tä after a number, or after a plural adjective or a
// number word: the plural of the word; else a verb in -taa.
bool Partitive_After_Number() {
    if (!(Tail_In(2, U" ta tä ") && TargetIndex > 1)) return false;
    if (Value_Skipping_Blanks(S(-2)) != 0) Probe(2);
    if (CodesEnd(U"05") && !Hit() && PrevPlural > 0) Probe(2);
    if (Tag(-1) == U"Nu"sv && !Hit()) Probe(2);
    if (Hit()) return Plural_Hit();
    if (S(-2) != U"ei"sv && Probe(1, U"taa")) return true;
    return false;
}

constexpr EndingGate kParticipleAndPluralEndingsEndings{
    {U" tut tyt  ", U" oita öitä ", U" aa ää ", U" uu yy ", U" keita keitä "}};

bool Participle_And_Plural_Endings() {
    if (!Gate_Open(kParticipleAndPluralEndingsEndings)) return false;
    if (Tail_In(3, U" tut tyt  ") && (Verb_Stem_Probe(6, 2, U"iin") || Verb_Stem_Probe(6, 2, U"tiin"))) {
        PendingWord.clear();
        return Tense_Hit(3);
    }
    if (Tail_In(4, U" oita öitä ") && TargetIndex < 2 && Verb_Stem_Probe(1, 0)) return true;
    if (Tail_In(2, U" aa ää ") && TargetIndex < 2 && Verb_Stem_Probe(1, 0)) return true;
    if (Tail_In(2, U" uu yy ") && Probe(1, U"a")) {
        if (WordClass == 3) return Plural_Hit();
        Undo_Hit();
    }
    if (Tail_In(5, U" keita keitä ") && (Probe(3, U"a") || Noun_Stem_Probe(4, 0))) return Plural_Hit();
    return false;
}

}  // namespace

bool Stage7_Clitic_Person_And_Short_Ending_Rules(Stage7Word& word) {
    if (Kin_Clitic(word)) return true;
    if (W_Ends(U"si") && Probe(0, U"a")) {
        if (WordClass == 3) {
            Tense = 1;
            return Pending_Hit(word.CliticWord);
        }
        Undo_Hit();
    }
    if (Possessive_And_We(word)) return true;
    if (Person_Ending()) return true;
    if (Short_Endings()) return true;
    if (Partitive_After_Number()) return true;
    return Participle_And_Plural_Endings();
}

}  // namespace quorva
