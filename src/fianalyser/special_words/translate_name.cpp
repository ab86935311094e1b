// Finnish source words that the dictionary alone would translate wrongly:
// surnames that are also common words (kept as names), organisations and
// abbreviations, numbers with a case ending after a colon, clock times with
// "kello", a few verb forms with one fixed sense, given names (which set the
// possessive pronoun), and the necessive "on tehtävä" as "must".
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/special_words/hyphen_word_steps.h"
#include "fianalyser/special_words/list_entry_gate.h"
#include "fianalyser/special_words/name_word_tests.h"
#include "fianalyser/special_words/special_words.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// Common nature words that are frequent family names: written with a capital
// after the first word of a sentence they stand for a person.
constexpr RuleList kSurnamesAlsoWords = U" Virta Koski Niemi Mäki Laine Salo Kallio ";

bool Name_Slot(TextView text, long word_class) {
    Place_Slot(text, word_class);
    return true;
}

bool Name_Slot_Pending(TextView text, long word_class, TextView pending) {
    Place_Slot(text, word_class);
    PendingWord = Text(pending);
    return true;
}

bool Name_Slot_Genitive(TextView text, long word_class) {
    Place_Slot(text, word_class);
    GenitiveFlags[TargetIndex] = 1;
    return true;
}

// A word follows the current one in this sentence, so a rule may move on to it.
bool Next_Word_Exists() {
    return SourceIndex + 2 <= SourceCount && !S(2).empty();
}

// Moves on to the next word, which becomes the word of the rules after this.
void Move_To_Next_Word() {
    SourceIndex += 2;
    LookupWord = LCase(S(0));
}

bool Digit_First(TextView word) {
    return Is_Digit(Char_At(word, 1));
}

// The second character is not a lower-case letter (or there is none).
bool Second_Not_Lower(TextView word) {
    const Char c = Char_At(word, 2);
    return c == 0 || UCase_Char(c) == c;
}

// Fixed words, organisations and abbreviations, up to the clock times.
bool First_Names_And_Fixed_Words() {
    Text& W = LookupWord;
    if (SourceWord == U"koske"sv) return Name_Slot(U"touch", 3);
    if (SourceWord == U"IT"sv) return Name_Slot(U"IT", 2);
    if (SourceWord == U"PM"sv) return Name_Slot(U"PM", 2);
    if (SourceWord == U"öiden"sv) return Name_Slot(U"nights", 4);
    if (SourceWord == U"US"sv) {
        SourceWord = U"United States";
        S(0) = SourceWord;
        W = U"united states";
    }
    if (Second_Not_Lower(SourceWord)) {
        Translate_Acronym();
        if (LookupFound > 0) return true;
    }
    if (W == U"tammi"sv && S(1) == U"- "sv) {
        W = U"tammikuu";
        S(0) = W;
    }
    if (W == U"f-16-hävittäjään"sv) return Name_Slot_Pending(U"F16 fighter plane", 1, U"to");
    if (W == U"f-16-hävittäjän"sv) return Name_Slot_Genitive(U"F16 fighter plane", 1);
    if (W == U"f-16-hävittäjä"sv) return Name_Slot(U"F16 fighter plane", 1);
    if (Holds_Char(S(0), U':')) {
        Translate_Acronym();
        if (LookupFound > 0) return true;
    }
    if (SourceWord == U"Maan"sv && TargetIndex > 1) return Name_Slot_Genitive(U"Earth", 2);
    if (S(0) == U"Lataa"sv && SourceIndex == 1) return Name_Slot(U"load", 3);
    if (W == U"mm:n"sv) return Name_Slot_Genitive(U"mm", 2);
    if (W == U"seyn"sv) return Name_Slot_Genitive(U"SEY", 2);
    if (W == U"yin"sv) return Name_Slot(U"yin", 2);
    if (W == U"olevien"sv && Next_Word_Exists()) Move_To_Next_Word();
    if (SourceIndex > 2 && In_Words(SourceWord, kSurnamesAlsoWords)) return Name_Slot(SourceWord, 2);
    return false;
}

// "kello" forms, colon endings and fixed verb forms.
bool Clock_Words_And_Verb_Forms() {
    Text& W = LookupWord;
    if (SourceWord == U"kello"sv && S(4) == U"alkaen"sv && Val(S(2)) > 0) {
        Name_Slot(U"starting", 8);
        S(4) = U"";
        return true;
    }
    if (SourceWord == U"kello"sv && S(2) == U"puoli"sv) Move_To_Next_Word();
    if (Ends_With(W, U":een")) {
        W = Replace(W, U":een", U"");
        return Name_Slot_Pending(W, 5, U"to");
    }
    if (Word_Tail_In(W, 3, U" vaa vää ") && TargetIndex == 0 && Probe(1)) return true;
    if (W == U"tuo"sv && !S(1).empty()) {
        Name_Slot(U"bring", 3);
        Plural = 1;
        return true;
    }
    if (W == U"olevasta"sv && S(1) == U" "sv && Next_Word_Exists()) {
        Move_To_Next_Word();
        PendingWord.clear();
    }
    if (W == U"cnn"sv) return Name_Slot(U"CNN", 2);
    if (W == U"usa:ssa"sv) return Name_Slot_Pending(U"usa", 2, U"in");
    if (W == U"uhkaa"sv) {
        Name_Slot(U"threaten", 3);
        Plural = 1;
        return true;
    }
    if (W == U"aa-liike"sv) return Name_Slot(U"alcoholics anonymous association", 2);
    if (W == U"tullut"sv) {
        Name_Slot(U"come", 3);
        Tense = 2;
        return true;
    }
    if (W == U"sd"sv) return Name_Slot(U"SD", 2);
    if (S(0) == U"Sakon"sv) return Name_Slot_Genitive(U"Sako", 2);
    if (W == U"ry"sv) return Name_Slot(U"ry", 2);
    if (W == U"stt:lle"sv) return Name_Slot_Pending(U"STT", 1, U"to");
    if (W == U"liput"sv && SourceIndex > 2 && Val(S(-2)) == 0 && Is_Capitalised(S(-2))) {
        Name_Slot(U"flag", 1);
        Plural = 1;
        return true;
    }
    // " -5 astetta": the minus sign moves from the separator onto the number.
    const bool positive_number = Val(W) > 0;
    if (positive_number && SourceIndex > 1 && Left(S(2), 3) == U"ast"sv && S(-1) == U" -"sv) {
        T(0) = U" ";
        return Name_Slot(U"-" + W, 5);
    }
    if (positive_number && S(2) == U"%"sv) {
        S(2) = S(0) + U"%";
        Move_To_Next_Word();
    }
    if (Starts_With(S(0), U"tammi-")) S(0) = Replace(S(0), U"tammi-", U"tammikuu-");
    Lower_Case_Into(W, S(0));
    return false;
}

// Tokens as written: organisations, fixed words, numbers with endings.
bool Tokens_As_Written() {
    Text& W = LookupWord;
    const Text& token = S(0);
    if (In_Words(token, U" TAK RAU ALT YTN OP CAA CNN PAM EIT TTP IPCR ")) return Name_Slot(token, 2);
    if (token == U"vkk"sv) return Name_Slot(token, 2);
    if (token == U"Kolarissa"sv && SourceIndex > 2) return Name_Slot(U"Kolari", 2);
    if (token == U"hyökännyt kimppuun"sv) {
        Name_Slot(U"attack", 3);
        Tense = 2;
        return true;
    }
    if (token == U"olivat"sv) return Name_Slot(U"were", 8);
    if (token == U"Istuin"sv) return Name_Slot(U"I sat", 8);
    if (W == U"de"sv) return Name_Slot(U"de", 2);
    if (W == U"la"sv) return Name_Slot(U"la", 2);
    if (token == U"Varmaan"sv) return Name_Slot_Genitive(U"Varma", 2);
    if (token == U"vanhempaa"sv && S(1) != U" "sv) {
        Name_Slot(U"parent", 1);
        Plural = 1;
        return true;
    }
    if (W == U"vuoroa"sv && SourceIndex > 2 && Val(S(-2)) > 0) {
        Name_Slot(U"shift", 1);
        Plural = 1;
        return true;
    }
    // Numbers with a case ending after a colon.
    const bool digit_first = Digit_First(W);
    if (digit_first && Word_Tail_In(W, 3, U" :aa :ää ")) return Name_Slot(Left(W, Len(W) - 3), 5);
    if (digit_first && Word_Tail_In(W, 4, U" :lla :llä "))
        return Name_Slot_Pending(Left(W, Len(W) - 4), 5, U"by");
    if (digit_first && Word_Tail_In(W, 4, U" :lta :ltä "))
        return Name_Slot_Pending(Left(W, Len(W) - 4), 5, U"from");
    if (digit_first && Word_Tail_In(W, 4, U" :tta :ttä ")) return Name_Slot(Left(W, Len(W) - 4), 5);
    if (Word_Tail_In(W, 4, U" :ssa :ssä ")) return Name_Slot_Pending(Left(W, Len(W) - 4), 2, U"in");
    if (digit_first && (Ends_With(W, U":een") || Ends_With(W, U":ään")))
        return Name_Slot_Pending(Left(W, Len(W) - 4), 5, U"to");
    if (In_Words(token, U" IATA KKV ")) return Name_Slot(token, 2);
    if (W == U"ap"sv) return Name_Slot(U"associated press", 2);
    if (W == U"elo"sv && Starts_With(S(1), U"-")) return Name_Slot(U"August", 2);
    if (W == U"touko"sv && Starts_With(S(1), U"-")) return Name_Slot(U"May", 2);
    if (In_Words(W, U" vihr vihr. ")) return Name_Slot(U"Green", 8);
    return false;
}

// Rewrites of the word, plural verbs, "noin", "kello" with an hour, and the
// necessive after an auxiliary.
bool Rewrites_Clock_Hours_And_Necessive() {
    Text& W = LookupWord;
    if (Ends_With(W, U".")) {
        W = Replace(W, U".", U"");
        S(0) = W;
    }
    if (Starts_With(W, U"yo-")) {
        W = Replace(W, U"yo-", U"yliopisto-");
        S(0) = W;
    }
    // "X 3:n": the number joins the previous word as its genitive.
    if (W == U"3:n"sv && SourceIndex > 2 && Next_Word_Exists()) {
        T(-1) += U" 3";
        GenitiveFlags[TargetIndex - 1] = 1;
        Move_To_Next_Word();
    }
    if (Word_Tail_Inside(W, 3, U" via viä ") && Probe(1)) {
        Plural = 1;
        return true;
    }
    // A verb in "-vat": its participle only without a plural subject. A noun
    // in "-t" just before is a plural subject too, even when the analysis of
    // this word has reset the previous word's plural mark.
    if (Word_Tail_In(W, 3, U" vat vät ") && Len(W) > 5 && SourceIndex > 2) {
        const bool plural_noun_before = Last_Char_Is(S(-2), U't') && PrevWordClass < 3;
        if (Probe(0)) return true;
        if (!Last_Char_Is(S(2), U't') && PrevPlural == 0 && !plural_noun_before && Probe(1)) return true;
        if (Last_Char_Is(S(-2), U't') && PrevWordClass < 3 && Probe(3, U"a")) return true;
        if (Last_Char_Is(S(2), U't') && Probe(1)) return true;
    }
    if (W == U"noin"sv && Ends_With(S(2), U":een")) {
        Name_Slot(U"to about " + Replace(S(2), U":een", U""), 9);
        SourceIndex += 2;
        return true;
    }
    if (W == U"kello"sv && Val(S(2)) > 0 && (Len(S(2)) == 1 || Len(S(2)) == 2)) {
        Name_Slot((Len(S(2)) == 1 ? U"at 0" : U"at ") + S(2) + U":00", 8);
        SourceIndex += 2;
        return true;
    }
    if (Starts_With(W, U"elo-")) {
        W = Replace(W, U"elo", U"elokuu");
        S(0) = W;
        SourceWord = W;
    }
    if (Starts_With(W, U"heinä-")) {
        W = Replace(W, U"heinä", U"heinäkuu");
        S(0) = W;
        SourceWord = W;
    }
    // A necessive participle after an auxiliary: the auxiliary becomes "must"
    // and the verb keeps its own slot.
    if (Word_Tail_In(W, 5, U" ttava ttävä ")) {
        const long p = First_Code_Pos(U"95");
        if (p > 0 && Probe(4, U"a")) {
            if (WordClass == 3) {
                TargetWords[p] = U"must";
                Set_Code_At(p, U"88");
                return true;
            }
            LookupFound = 0;
            TargetIndex -= 1;
        }
    }
    return false;
}

// Colon endings of names, given names and the last fixed words.
bool Given_Names_And_Last_Words() {
    Text& W = LookupWord;
    if (SourceWord == U"x-tilillään"sv) return Name_Slot(U"in his x account", 8);
    if (SourceWord == U"Maahan"sv) return Name_Slot_Pending(U"Earth", 2, U"to");
    if (W == U"alvin"sv) return Name_Slot_Genitive(U"VAT", 2);
    if (W == U"sanoo"sv) return Name_Slot(U"says", 8);
    if (W == U"kertoo"sv) return Name_Slot(U"tells", 8);
    if (Word_Tail_In(W, 2, U" :a :ä ")) return Name_Slot(Left(W, Len(W) - 2), 5);
    if (Word_Tail_In(W, 3, U" :ta :tä ")) return Name_Slot(Left(W, Len(W) - 3), 5);
    if (Ends_With(W, U".fi")) return Name_Slot(SourceWord, 8);
    if (In_Words(W, U" i ii iii iv v vi vii viii ix x ")) return Name_Slot(S(0), 2);
    // "a fix": the word after it is read as "korjaus".
    if (W == U"fix"sv && SourceIndex > 2 && S(-2) == U"a"sv && Next_Word_Exists()) {
        SourceIndex += 2;
        S(0) = U"korjaus";
        W = S(0);
    }
    // A name with a colon ending that nothing else took.
    const struct {
        const char32_t* ending;
        const char32_t* pending;
    } colon_endings[] = {{U":lle", U"to"}, {U":sta", U"from"}, {U":n", nullptr}};
    for (const auto& e : colon_endings) {
        const TextView ending = e.ending;
        if (!Ends_With(W, ending)) continue;
        Place_Slot(Left(SourceWord, Len(SourceWord) - static_cast<long>(ending.size())), 2);
        LookupFound = 2;
        if (e.pending)
            PendingWord = e.pending;
        else
            GenitiveFlags[TargetIndex] = 1;
        return true;
    }
    const ListEntryGate::Shape shape = ListEntryGate::Shape_Of(W);
    if (MaleNameGate.May_Hold(MaleNames, shape) && InList(W, MaleNames)) {
        PossessivePronoun = U"his";
        return Name_Slot(SourceWord, 2);
    }
    if (FemaleNameGate.May_Hold(FemaleNames, shape) && InList(W, FemaleNames)) {
        PossessivePronoun = U"her";
        return Name_Slot(SourceWord, 2);
    }
    if (W == U"oleva"sv && Next_Word_Exists()) {
        SourceIndex += 2;
        W = S(0);
    }
    const Text& token = S(0);
    if (token == U"Muista"sv) return Name_Slot(U"remember", 3);
    if (token == U"T-paita"sv) return Name_Slot(U"T-shirt", 1);
    if (W == U"x:ssä"sv) return Name_Slot_Pending(U"X", 2, U"in");
    if (W == U"eu:ssa"sv) return Name_Slot_Pending(U"EU", 2, U"in");
    if (token.find(U"-on-"sv) != Text::npos) return Name_Slot(token, 2);
    // "(word)": the parenthesis goes to the separator, before what it held.
    if (Last_Char_Is(token, U')')) {
        S(0) = Replace(token, U")", U"");
        S(1) = U")" + S(1);
    }
    if (S(0) == U"M"sv && S(2) == U"S"sv) {
        S(2) = U"M/S";
        SourceIndex += 2;
    }
    if (W == U"on"sv && S(1) != U" "sv && Word_Tail_In(S(2), 2, U" va vä ")) return Name_Slot(U"is", 95);
    if (Word_Tail_In(W, 2, U" va vä ") && SourceIndex > 2) Translate_Must(RuleFired);
    return LookupFound > 0;
}

}  // namespace

void Translate_Name() {
    if (First_Names_And_Fixed_Words()) return;
    if (Clock_Words_And_Verb_Forms()) return;
    if (Tokens_As_Written()) return;
    if (Rewrites_Clock_Hours_And_Necessive()) return;
    Given_Names_And_Last_Words();
}

}  // namespace quorva
