// Stage 4, the checkpoint and the rules after it. The checkpoint ends the
// stage for words that the later rules must not see (phrases, two-letter
// words, text with a comma or a full stop in it), answers five whole words
// and turns question marks in the word into "ä" (text that lost its "ä" on
// the way in). The rules after it read questions in -ko/-kö ("does", "did"),
// past participles, the past passive ("was"), essives ("as"), partitives
// after nouns, quantity words and numbers, illatives, genitives, plurals,
// possessive suffixes and the necessive participle after "is" ("must").
#include <algorithm>

#include "fianalyser/stage4/stage4_rules.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Whole words with a fixed translation, and a genitive plural read from its
// base form.
bool Whole_Words() {
    if (Whole_Word(U"uusinut")) {
        Emit_Word(U"renew", 3);
        return Tense_Hit(2);
    }
    if (Whole_Word(U"kuuden")) {
        Emit_Word(U"six", 1);
        return Genitive_Hit();
    }
    // Only a found base form takes the marks: on a miss the word goes on to
    // the rules after the checkpoint.
    if (Whole_Word(U"tapahtumien") && Probe(3, U"a")) return Genitive_Hit(true);
    if (Whole_Word(U"kiitosta")) return Emit_Word(U"thanks", 2);
    if (Whole_Word(U"etsimä")) {
        Emit_Word(U"search by", 3);
        return Tense_Hit(2);
    }
    return false;
}

// The checkpoint's tests on the word look for single characters and pairs:
// they are read from the word directly.
bool Checkpoint(Stage4Word& word) {
    const size_t blank = Find_Char(LookupWord, U' ');
    if (blank != Text::npos && WordClass == 9) return true;
    LookupFound = 0;
    word.EntryCopy = LookupWord;
    // The first blank is the third character from the end (InStr gives 0 for
    // none, so a word of two letters without a blank ends the stage too).
    const long first_blank = blank == Text::npos ? 0 : static_cast<long>(blank) + 1;
    if (first_blank == Len(LookupWord) - 2) return true;
    Yield_To_Window();
    word.EntryCopy = LookupWord;
    if (Whole_Words()) return true;
    // ", " and " ." hold a blank: most words have none and need no search.
    if (Holds_Char(LookupWord, U' ') && (Contains(LookupWord, U", ") || Contains(LookupWord, U" .")))
        return true;
    if (Len(LookupWord) < 2) return true;
    std::replace(LookupWord.begin(), LookupWord.end(), U'?', U'ä');
    return false;
}

// The verb of a question waits in PendingPhrase behind "does" or "did".
bool Question_Holding_Its_Verb(TextView auxiliary) {
    PendingPhrase = T(0);
    T(0) = Text(auxiliary);
    return true;
}

constexpr EndingGate kQuestionParticipleAndPartitiveEndings{
    {U" seeko ", U" kiko kikö ", U" unut ynyt ", U" tiin ", U" stikin ", U" na nä ", U" ttaan ttään ",
     U" nineet ", U" ninut ninyt ", U" piin ", U" ui yi ", U" viin ", U" don dön ", U" ltu lty ", U" ret ",
     U" kit "},
    {{2, U"aaää"}, {1, U"aä"}}};

bool Question_Participle_And_Partitive_Rules() {
    if (!Gate_Open(kQuestionParticipleAndPartitiveEndings)) return false;
    if (Tail_In(5, U" seeko ") && Probe(5, U"a")) return Question_Holding_Its_Verb(U"does");
    if (Tail_In(4, U" kiko kikö ") && Probe(4, U"hda")) return Question_Holding_Its_Verb(U"did");
    if (Tail_In(4, U" unut ynyt ") && Probe(3, U"a")) return Tense_Hit(2);
    if (Tail_In(4, U" tiin ") && Probes({{4, U"a"}, {4, U"da"}, {6, U"aa"}}) &&
        Accept_Or_Undo(WordClass == 3)) {
        Tense = 2;
        return Pending_Hit(U"was");
    }
    if (W_Ends(U"stikin") && Probe(3)) return Pending_Hit(U"also");
    if (Tail_In(2, U" na nä ") && Probe(2) && Accept_Or_Undo(WordClass == 5)) return Pending_Hit(U"as");
    if (Tail_In(5, U" ttaan ttään ") && Probes({{5, U"s"}, {5, U""}})) return Pending_Hit(PossessivePronoun);
    if (Tail_In(6, U" nineet ") && Probe(5, U"ata")) return Tense_Hit(2);
    if (Tail_In(5, U" ninut ninyt ") && Probe(4, U"ata")) return Tense_Hit(2);
    // A partitive object after a noun that was found in its own form.
    if (CodesEnd(U"01") && Tail_Inside(2, U"aaää") && !Ends_With(PrevHeadword, U"inen") &&
        PrevHeadword == LCase(S(-2)) && !S(2).empty() && Probe(1, U"ta"))
        return true;
    if (CodesEnd(U"01") && Tail_Inside(1, U"aä") && In_List_Lower(T(-1), U" many several few ") && Probe(1))
        return Plural_Hit();
    if (Tail_Inside(2, U"aaää") && SourceIndex > 2 && Probe(1)) return Plural_Hit();
    if (Tail_In(4, U" piin ") && Probe(2)) return Pending_Hit(U"to");
    if (Tail_In(2, U" ui yi ") && Probe(1, U"a") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
    if (Tail_In(4, U" viin ") && Probe(3, U"a")) {
        Plural = 1;
        return Pending_Hit(U"to");
    }
    if (Tail_In(3, U" don dön ") && Probe(3, U"to")) return Genitive_Hit();
    if (Tail_In(3, U" ltu lty ") && Probe(2, U"la")) return Tense_Hit(2);
    if (Tail_In(3, U" ret ") && Probe(2, U"i")) return Plural_Hit();
    if (Tail_In(3, U" kit ") && Probe(2, U"ki")) return Plural_Hit();
    return false;
}

constexpr EndingGate kPossessiveGenitiveAndPluralEndings{
    {U" stani stäni stasi stäsi ", U" han hän ", U" ttamme ttämme ", U" ja jä ", U" iita iitä ", U" lien ",
     U" toja töjä ", U" nia niä ", U" eista eistä "},
    {{5, U" oivat öivät "}, {7, U" televat televät "}, {3, U" vat vät "}, {2, U"aaää"}}};

bool Possessive_Genitive_And_Plural_Rules() {
    if (!Gate_Open(kPossessiveGenitiveAndPluralEndings)) return false;
    if (Tail_In(5, U" stani stäni stasi stäsi ")) {
        if (Probe(2, U"ta") && Accept_Or_Undo(WordClass == 3)) return Tense_Hit(1);
        if (Probe(5)) return Pending_Hit(Ends_With(LookupWord, U"ni") ? U"from my" : U"from your");
        if (Probe(2, U"a")) return Tense_Hit(1);
    }
    if (Tail_In(3, U" han hän ")) {
        if (Probe(1)) return Genitive_Hit();
        if (Probe(3)) return true;
    }
    if (Tail_In(6, U" ttamme ttämme ") && Probe(6)) return Pending_Hit(U"our");
    if (Tail_In(2, U" ja jä ") && Probe(2)) return Plural_Hit();
    if (Tail_In(4, U" iita iitä ") && Probe(3, U"s")) return true;
    if (Tail_In(4, U" lien ") && Probe(3, U"a")) return Genitive_Hit(true);
    if (Tail_In(4, U" toja töjä ") && Probe(2)) return Plural_Hit();
    if (Tail_In(3, U" nia niä ") && Probe(1)) return Plural_Hit();
    if (Tail_Inside(5, U" oivat öivät ") && Probe(4, U"a")) return Tense_Hit(1);
    if (Tail_Inside(7, U" televat televät ") && Probe(7, U"ella")) return true;
    if (Tail_Inside(5, U" oivat öivät ") && Probe(5, U"ata")) return Tense_Hit(1);
    if (Tail_Inside(3, U" vat vät ") && SourceIndex > 4 && S(-4) == U"ja"sv && Probe(4, U"ta")) return true;
    // A partitive after a genitive or after the word's own base form
    // ("kuppi kahvia" as written).
    if (CodesEnd(U"01") && Tail_Inside(2, U"aaää") &&
        (Gen(-1) > 0 || S(-2) == PrevHeadword + U"a" || S(-2) == PrevHeadword + U"ä") && Probe(1))
        return true;
    if (Tail_In(5, U" eista eistä ") && TargetIndex > 1 && Gen(-1) > 0 && Probe(3, U"nen")) return true;
    return false;
}

// The word before is a number or a quantity word.
bool After_Number_Word() {
    return Tag(-1) == U"Nu"sv || In_List_Lower(T(-1), NumberWords);
}

// A partitive in -aa/-ää after a verb, an adjective, a genitive, a number or
// a quantity.
bool Partitive_After_Verb_Or_Quantity() {
    if (!(Tail_Inside(2, U"aaää") && TargetIndex > 1)) return false;
    const bool context = CodesEnd(U"03") || CodesEnd(U"0509") || Right(T(-1), 5) == U" been"sv ||
                         Gen(-1) > 0 || CompoundSplitting > 0 || PrevWordClass == 5 ||
                         Source_Ends(2, 3, U" vat vät ");
    if (context && !CodesEnd(U"01") && Probe(1)) return true;
    return After_Number_Word() && Probe(1) && Plural_Hit();
}

// "on tehtävä": "is" before a necessive participle becomes "must".
bool Necessive_After_Is() {
    if (!(Tail_In(3, U" iva ivä ova övä eva evä uva yvä ava ävä  ") && TargetIndex > 2)) return false;
    long is_slot = 0;
    if (Lower_Is(T(-1), U"is")) is_slot = TargetIndex - 1;
    if (Lower_Is(T(-3), U"is")) is_slot = TargetIndex - 3;
    if (is_slot == 0 || !Probe(2, U"a")) return false;
    TargetWords[is_slot] = U"must";
    WordClass = 9;
    return true;
}

constexpr EndingGate kLastPartitiveAndPastEndings{
    {U" via viä ", U" eina einä ", U" jattu jätty ", U" aa ää ", U" stivat stivät "}};

bool Last_Partitive_And_Past_Rules() {
    if (!Gate_Open(kLastPartitiveAndPastEndings)) return false;
    if (Tail_In(3, U" via viä ")) {
        if (Probe(1)) return true;
        if (Probe(2, U"a")) return Plural_Hit();
    }
    if (Tail_In(4, U" eina einä ") && Probe(4, U"i")) return Pending_Hit(U"as");
    if (Tail_In(5, U" jattu jätty ") && Probe(3, U"ta")) return Tense_Hit(3);
    // A word in -aa/-ää after a number, a quantity, an adjective, a verb or an
    // auxiliary is no verb; elsewhere, not last in the sentence, it may be a
    // plural partitive of a verb's base.
    if (Tail_In(2, U" aa ää ") && TargetIndex > 1) {
        const bool after_modifier = After_Number_Word() || CodesEnd(U"05") || CodesEnd(U"03") ||
                                    PrevPendingWord == U"would"sv || CodesEnd(U"95");
        if (after_modifier && Probe(1) && Accept_Or_Undo(WordClass != 3)) return true;
        if (Gen(-1) == 0 && SourceIndex + 2 < SourceCount && !Ends_With(S(2), U"mmin") && Probe(1, U"ta") &&
            Accept_Or_Undo(WordClass == 3))
            return Plural_Hit();
    }
    if (!CodesEnd(U"03") && Tail_In(6, U" stivat stivät ") &&
        (Ends_With(S(-2), U"t") || PrevHeadword == U"kaikki"sv || Ends_With(S(2), U"t")) && Probe(4, U"aa"))
        return Tense_Hit(1);
    return false;
}

}  // namespace

bool Stage4_Checkpoint_And_Partitive_Rules(Stage4Word& word) {
    if (Checkpoint(word)) return true;
    if (Question_Participle_And_Partitive_Rules()) return true;
    if (Possessive_Genitive_And_Plural_Rules()) return true;
    if (Partitive_After_Verb_Or_Quantity()) return true;
    if (Necessive_After_Is()) return true;
    return Last_Partitive_And_Past_Rules();
}

}  // namespace quorva
