// Stem rules of the case-ending analysis on the cut word: plural -i- and
// -oi- stems, weak grades and the stems of nouns in -s, -nen and -e. A row
// probes only while nothing is found; once a word stands, only the class
// checks and the measure rule still act on it.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/case_ending_rules.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The cut word itself; then a word of a class above 5 is taken back.
void Probe_Cut_Word() {
    if (!Hit()) Probe(0);
    Withdraw_Above_Class_5();
}

// Each group of rows below is gated by the endings (whole words included)
// that its rows test W for before any step with an effect: every row of a
// group starts with its own test of W, so a word that ends in none of the
// group's endings passes no row of it. (A row that fires may change W for
// the rows after it; behind a shut gate none fires.)
constexpr EndingGate kFirstStemEndings{{U" ksi ", U" ei ", U" iaa iää ", U" lle ", U" ee ", U" pui ",
                                        U" kei ", U" aa ää ", U" ji ", U" da dä ", U" aude äyde ", U" me ",
                                        U" ti ", U" ki ", U" de ", U" du ", U" dei "}};

// Plural, weak-grade and oblique stems before the cut word is probed.
bool First_Stem_Rows() {
    if (!Gate_Open(kFirstStemEndings)) return false;

    Row(W_Ends(U"ksi"), {{3, U"s"}});
    if (Row(W_Ends(U"ei"), {{2, U"i"}})) Plural = 1;
    Row(Tail_In(3, U" iaa iää "), {{1, U"s"}});
    if (Row(W_Ends(U"lle"), {{3, U""}})) {
        PendingWord = U"to";
        return true;
    }
    if (Row(W_Ends(U"ee"), {{2, U"a"}})) {
        if (WordClass == 3)
            Tense = 2;
        else
            Withdraw();
    }
    if (Row(W_Ends(U"pui"), {{2, U"pu"}})) Plural = 1;
    if (Row(Tail_In(3, U" kei "), {{3, U"e"}})) Plural = 1;
    Row(Tail_In(2, U" aa ää "), {{1, U"s"}});
    if (Row(Tail_In(2, U" ji "), {{1, U"a"}})) Plural = 1;
    Row(Tail_In(2, U" da dä "), {{2, U"ta"}});
    Row(Tail_In(4, U" aude äyde "), {{2, U"si"}});
    Row(Tail_In(2, U" me "), {{0, U"n"}});
    Row(Tail_In(2, U" ti "), {{1, U"ti"}});
    Row(Tail_In(2, U" ki "), {{1, U"ki"}});
    Row(Tail_In(2, U" de "), {{3, U"ksi"}, {2, U"si"}, {2, U"s"}});
    Row(Tail_In(2, U" du "), {{2, U"tu"}});
    if (Row(Tail_In(3, U" dei "), {{3, U"ti"}})) Plural = 1;
    return false;
}

constexpr EndingGate kSecondStemEndings{{U" tee ",
                                         U" aa ää ",
                                         U" kei ",
                                         U" lloi llöi ",
                                         U" tetui tetyi ",
                                         U" laise läise ",
                                         U" oji ",
                                         U" ei ",
                                         U" ee ",
                                         U" rki ",
                                         U" tei ",
                                         U" nei ",
                                         U" maisi mäisi laisi läisi ",
                                         U" nkai nkäi ",
                                         U" nnei nnei ",
                                         U" doi döi ",
                                         U" hko hkö ",
                                         U" uei ",
                                         U" eista eistä ",
                                         U" nee nei ",
                                         U" lukse luksi ",
                                         U" aisi äisi ",
                                         U" ee ei ",
                                         U" mmi ",
                                         U" i "}};

// More stems, -hko adjectives, plural elatives and past participles.
bool Second_Stem_Rows(CaseEndingWord& word) {
    if (!Gate_Open(kSecondStemEndings)) return false;

    Row(Tail_In(3, U" tee "), {{3, U"de"}});
    Row(Tail_In(2, U" aa ää "), {{1, U"s"}});
    Row(Tail_In(3, U" kei "), {{3, U"e"}});
    if (Row(Tail_In(4, U" lloi llöi "), {{1, U""}})) Plural = 1;
    if (Row(Tail_In(5, U" tetui tetyi "), {{4, U"aa"}, {4, U"ua"}})) Tense = 3;
    Row(Tail_In(5, U" laise läise "), {{2, U"nen"}, {5, U""}});
    if (Row(Tail_In(3, U" oji "), {{1, U"a"}})) Plural = 1;
    if (Row(Tail_In(2, U" ei "), {{1, U""}})) Plural = 1;
    Row(Tail_In(2, U" ee "), {{1, U""}});
    Row(Tail_In(3, U" rki "), {{1, U"ki"}});
    if (Row(Tail_In(3, U" tei "), {{2, U"i"}})) Plural = 1;
    if (Row(Tail_In(3, U" nei "), {{3, U"ta"}})) Plural = 1;
    if (Row(Tail_In(5, U" maisi mäisi laisi läisi "), {{2, U"nen"}})) Plural = 1;
    if (Row(Tail_In(4, U" nkai nkäi "), {{3, U"gas"}})) Plural = 1;
    if (Row(Tail_In(4, U" nnei nnei "), {{3, U"ti"}})) Plural = 1;
    if (Row(Tail_In(3, U" doi döi "), {{3, U"to"}})) Plural = 1;
    // An adjective in -hko/-hkö: "somewhat X", or -ish in place of a final y.
    if (Row(Tail_In(3, U" hko hkö "), {{3, U""}})) {
        if (WordClass == 5) {
            if (Ends_With(T(0), U"y"))
                T(0) = Left(T(0), Len(T(0)) - 1) + U"ish";
            else
                Prefix_T(U"somewhat ");
        } else {
            Withdraw();
        }
    }
    if (Row(Tail_In(3, U" uei "), {{1, U""}})) Plural = 1;
    // A plural elative after a plural subject.
    if (!Hit() && Tail_In(5, U" eista eistä ") && PluralSubject > 0 && Noun_Stem(6, 3, U"")) {
        if (WordClass == 5 && Last_Code() == U"01"sv) Withdraw();
        if (Hit()) {
            PendingWord = U"from";
            Plural = 1;
            return true;
        }
    }
    // Past participles: the preposition of the entry word's case.
    if (!Hit() && Tail_In(3, U" nee nei ") &&
        (Probe(2, U"a") || Verb_Stem(4, 3, U"ut") || Verb_Stem(4, 3, U"yt"))) {
        PendingWord = Case_Preposition_At(word.EndingColumn);
        if (Word_Tail_In(S(0), 2, U" na nä ")) PendingWord = U"as";
        Tense = 2;
        return true;
    }
    if (Row(Tail_In(2, U" ee "), {{0, U"t"}})) {
        PendingWord = Case_Preposition_At(word.EndingColumn);
        return true;
    }
    if (Row(Tail_In(2, U" ei "), {{1, U""}})) Plural = 1;
    if (Row(Tail_In(5, U" lukse luksi "), {{3, U"s"}}) && W_Ends(U"i")) Plural = 1;
    if (Row(Tail_In(4, U" lloi llöi "), {{3, U"to"}})) Plural = 1;
    Row(Tail_In(4, U" aisi äisi "), {{2, U"nen"}});
    // A past participle: agreeing with the next word in case after a noun it
    // stays a verb form; otherwise it becomes an adjective.
    if (!Hit() && Tail_In(2, U" ee ei ") && (Probe(1) || Verb_Stem(4, 2, U"ut") || Verb_Stem(4, 2, U"yt")) &&
        WordClass == 3) {
        Tense = 2;
        bool agree = false;
        for (TextView list : {TextView(U" sta stä "), TextView(U" ssa ssä "), TextView(U" lle ")}) {
            if (Word_Tail_In(S(0), 3, list) && Word_Tail_In(S(2), 3, list)) {
                agree = true;
                break;
            }
        }
        if (Last_Code() == U"01"sv && !PrevPendingWord.empty() && agree) {
            PendingWord.clear();
            Tense = 3;
            return true;
        }
        Make_Past_Form();
        Tense = 0;
        WordClass = 5;
    }
    if (Row(Tail_In(4, U" aisi äisi "), {{2, U"nen"}})) Plural = 1;
    if (Row(Tail_In(3, U" mmi "), {{2, U"pi"}, {4, U"empi"}})) Plural = 1;
    return false;
}

constexpr EndingGate kLastStemEndings{{U" sada ",     U" puvu ",
                                       U" uvi ",      U" rajoi ",
                                       U" leivi ",    U" tee ",
                                       U" ngi ",      U" doi döi ",
                                       U" orvoi ",    U" nnoi nnöi ",
                                       U" koi köi ",  U" ko kö ",
                                       U" hampai ",   U" tui ",
                                       U" tei ",      U" kse ",
                                       U" htei ",     U" hauda ",
                                       U" rei ",      U" mati ",
                                       U" haui ",     U" isoi ",
                                       U" kohtaise ", U" gi ",
                                       U" poi ",      U" laisi laise läisi läise ",
                                       U" si ",       U" teoi ",
                                       U" nti ",      U" ntie ",
                                       U" kirjoi "}};

// A plural stem: probed, and the plural marked found or not.
void Probe_Plural_Stem(long cut, TextView ending) {
    Probe(cut, ending);
    Plural = 1;
}

// Stems of single words and more plural stems.
void Last_Stem_Rows() {
    if (!Gate_Open(kLastStemEndings)) return;
    Text& W = LookupWord;

    Row(W == U"sada"sv, {{2, U"ta"}});
    Row(W == U"puvu"sv, {{2, U"ku"}});
    if (Row(W_Ends(U"uvi"), {{2, U"pa"}})) Plural = 1;
    if (Row(W_Ends(U"rajoi"), {{2, U"a"}})) Plural = 1;
    if (!Hit() && W == U"leivi"sv) {
        Probe(2, U"pä");
        Plural = 1;
    }
    Row(W_Ends(U"tee"), {{3, U"de"}});
    Row(W_Ends(U"ngi"), {{2, U"ki"}});
    if (Row(Tail_In(3, U" doi döi "), {{3, U"to"}, {3, U"ta"}})) {
        Plural = 1;
        PossessivePronoun = U"their";
        PluralSubject = 1;
    }
    if (Row(W == U"orvoi"sv, {{3, U"po"}})) Plural = 1;
    if (Row(Tail_In(4, U" nnoi nnöi "), {{3, U"to"}})) Plural = 1;
    if (Row(Tail_In(3, U" koi köi "), {{2, U"ko"}, {2, U"ka"}})) Plural = 1;
    Row(Tail_In(2, U" ko kö "), {{1, U"ko"}, {1, U"ka"}});
    if (Row(Tail_In(3, U" koi köi "), {{2, U"ka"}})) {
        Plural = 1;
        PossessivePronoun = U"their";
        PluralSubject = 1;
    }
    // Plural stems that mark the plural found or not.
    if (!Hit() && W == U"hampai"sv) Probe_Plural_Stem(3, U"mas");
    if (!Hit() && W_Ends(U"tui")) Probe_Plural_Stem(2, U"tu");
    if (Row(W_Ends(U"tei"), {{2, U"ie"}})) Plural = 1;
    Row(W_Ends(U"kse"), {{3, U"s"}});
    if (Row(W_Ends(U"htei"), {{3, U"de"}})) Plural = 1;
    Row(W == U"hauda"sv, {{2, U"ta"}});
    if (Row(W == U"rei"sv, {{2, U"i"}})) Plural = 1;
    Row(W == U"mati"sv, {{1, U"ti"}});
    if (!Hit() && W == U"haui"sv) Probe_Plural_Stem(2, U"ku");
    if (!Hit() && W == U"isoi"sv) Probe_Plural_Stem(1, U"");
    if (!Hit() && W_Ends(U"kohtaise") && !Probe(2, U"nen") && Probe(8)) Suffix_T(U"-orientated");
    if (Row(W_Ends(U"gi"), {{2, U"kä"}})) Plural = 1;
    if (Row(W_Ends(U"poi"), {{2, U"po"}})) Plural = 1;
    if (Row(Tail_In(4, U" nnoi nnöi "), {{3, U"ta"}})) Plural = 1;
    if (Row(Tail_In(5, U" laisi laise läisi läise ") && Word_Tail_In(S(0), 3, U" lla llä "), {{2, U"nen"}}) &&
        W_Ends(U"si"))
        Plural = 1;
    if (Row(W == U"teoi"sv, {{2, U"ko"}})) Plural = 1;
    Row(W_Ends(U"nti"), {{1, U"ti"}});
    if (Row(W_Ends(U"ntie"), {{4, U""}})) Suffix_T(U" road");
    if (!Hit() && W == U"kirjoi"sv) {
        Emit(U"book");
        WordClass = 1;
        Plural = 1;
    }
}

}  // namespace

bool Case_Stem_Rules(CaseEndingWord& word) {
    Text& W = LookupWord;

    if (First_Stem_Rows()) return true;
    // A case ending after the plural "i" of a noun whose singular has "e"
    // ("lapsi-sta", "lapsi-lla"): the word found is plural.
    const bool plural_mark = !Hit() && word.CaseSeen > 0 && E_Stem_Plural_Mark(1);
    // The ending is already cut off W: its strong grade comes first.
    if (!Hit() && word.Entry.size() > W.size() && Starts_With(word.Entry, W))
        Strong_Grade_Probe(0, TextView(word.Entry).substr(W.size()));
    Probe_Cut_Word();
    if (plural_mark && Hit()) Plural = 1;
    // A weak grade with d: the strong grade with t.
    if (!Hit() && InStr(W, U"d") > 0) {
        const Text kept = W;
        W[static_cast<size_t>(InStr(W, U"d") - 1)] = U't';
        Probe(0);
        W = kept;
    }

    if (Second_Stem_Rows(word)) return true;
    Probe_Cut_Word();
    if (Row(Tail_In(4, U" rroi rröi "), {{3, U"ta"}})) Plural = 1;
    // A measure in the adessive: "by the metre".
    if (Hit() && Word_Tail_In(word.Entry, 3, U" lla llä ") && Ends_With(T(0), U"metre")) {
        PendingWord = U"by";
        return true;
    }

    Last_Stem_Rows();
    return false;
}

}  // namespace quorva
