// The last rules of the list: Finnish clock times, postpositions,
// abbreviations and names written in a form of their own, colloquial
// pronouns, Roman numerals and numbers, and the final fall-back of a Finnish
// word to the word-form analyser.
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "fianalyser/entry/fi_analyse_stage_1.h"
#include "fianalyser/special_words/special_words.h"
#include "lexicon/names_config.h"
#include "lexicon/word_tables.h"
#include "sentence/rule_helpers.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// An hour as a clock time: "7" is "07:00", "12" is "12:00"; a longer text
// stays as it is.
Text Clock_Form(const Text& hour) {
    if (Len(hour) == 1) return U"0" + hour + U":00";
    if (Len(hour) == 2) return hour + U":00";
    return hour;
}

// Abbreviations that Finnish text writes in capitals.
struct Abbreviation {
    const char32_t* token;
    const char32_t* english;
};
constexpr Abbreviation kAbbreviations[] = {
    {U"PS", U"Finns Party"},          {U"HS", U"Helsinki Sanomat"}, {U"MM", U"World championship"},
    {U"SM", U"Finnish championship"}, {U"ME", U"World record"},     {U"SE", U"Finnish record"},
};

// Fixed words and names from "mm" to "palasivat". True when a rule decided
// the ending, given in `flow`.
bool Fixed_Words_And_Names(AnalyseFlow& flow) {
    Text& W = LookupWord;
    flow = AnalyseFlow::End;
    if (W == U"mm"sv) {
        Emit(U"for instance", 8);
        S(1) = U" ";
        return true;
    }
    // "saa" found is read as the verb "saada": the hit is withdrawn and the
    // lookup below reads the infinitive.
    if (W == U"saa"sv && Found()) {
        Undo_Hit();
        W = U"saada";
        S(0) = U"saada";
        Plural = 1;
    }
    if (CodesEnd(U"01") && Ends_In_Long_A(W) && Gen(-1) > 0) {
        Look_Up_Word(1, U"");
        if (Found()) {
            flow = AnalyseFlow::Closing;
            return true;
        }
    }
    if (W == GiftFemaleName && Unchanged_By_Upper(S(2), 1)) {
        Emit(W, 2);
        return true;
    }
    if (W == TwoWordNameFirst && S(2) == TwoWordNameSecond) {
        Emit(TwoWordNameFull, 2);
        SourceIndex += 2;
        return true;
    }
    if (W == U"päivät"sv) {
        Emit(U"day", 1);
        Plural = 1;
        return true;
    }
    if (W == U"kela"sv) {
        Emit(U"KELA", 2);
        return true;
    }
    if (W == OneSyllableSurname) {
        Emit(W, 2);
        return true;
    }
    if (W == OneSyllableSurname + U"n") {
        Emit(OneSyllableSurname, 4);
        return true;
    }
    if (W == OneSyllableSurnameGivenGenitive) {
        Emit(Left(W, Len(W) - 2), 2);
        Gen(0) = 1;
        return true;
    }
    if (W == U"vei"sv) {
        Emit(U"take", 3);
        Tense = 1;
        flow = AnalyseFlow::Closing;
        return true;
    }
    if (W == U"palasivat"sv) {
        Emit(U"return", 3);
        Tense = 1;
        flow = AnalyseFlow::Closing;
        return true;
    }
    return false;
}

// Finnish words not found: a capitalised word with the next one as an entry,
// the English article, fixed words and names.
bool Finnish_Last_Words(AnalyseContext& ctx) {
    Text& W = LookupWord;
    if (S(1) == U" "sv && Unchanged_By_Upper(S(0), 1) && Unchanged_By_Upper(S(2), 1) &&
        Number_Of(S(2)) == 0) {
        if (Found_With_Next_Word()) {
            PendingWord.clear();
            return true;
        }
        W = ctx.SavedWord;
    }
    if (W == U"the"sv && S(1) == U" "sv) {
        SourceIndex += 2;
        Lower_Into(W, S(0));
    }
    if (W == HolmGenitive) {
        Emit(HolmSurname, 2);
        Gen(0) = 1;
        return true;
    }
    if (W == U"ent"sv) {
        W = U"entinen";
        S(0) = U"entinen";
    }
    if (S(0) == U"Setan"sv) {
        Emit(U"SETA", 2);
        Gen(0) = 1;
        return true;
    }
    if (W == U"tämän"sv) {
        Emit(U"this", 5);
        Gen(0) = 1;
        return true;
    }
    if (W == U"siirry"sv) {
        Emit(U"transfer", 3);
        return true;
    }
    return false;
}

}  // namespace

AnalyseFlow Closing_Rules(AnalyseContext& ctx) {
    if (Past_Last_Word()) return AnalyseFlow::Closing;
    Text& W = LookupWord;

    // "kello 7:n": at seven o'clock.
    if (W == U"kello"sv && Right(S(2), 2) == U":n"sv) {
        W = S(2);
        SourceIndex += 2;
        W = Clock_Form(Replace(W, U":n", U""));
        Emit(U"at " + W, 8);
        return AnalyseFlow::End;
    }
    // A postposition: with the next word as one entry, or alone.
    if (In_Long_List(W, Postpositions)) {
        ctx.SavedWord = W;
        if (S(1) == U" "sv) {
            if (Found_With_Next_Word()) return AnalyseFlow::End;
        }
        W = ctx.SavedWord;
        Look_Up_Word(0, U"");
        if (Found()) {
            WordClass = 81;
            return AnalyseFlow::End;
        }
    }
    if (Finnish_Source() && CodesEnd(U"01") && Last_Letters_In(W, 3, U" vat vät ") && !Found()) {
        if (PrevPlural > 0) {
            Look_Up_Word(3, U"a");
            if (Found()) return AnalyseFlow::Closing;
        }
        if (S(0) == VatMaleName) {
            Emit(S(0), 2);
            return AnalyseFlow::End;
        }
    }
    AnalyseFlow flow = AnalyseFlow::GoOn;
    if (Fixed_Words_And_Names(flow)) return flow;

    if (SourceIndex > 4 && Last_Letters_In(W, 3, U" vat vät ") && Len(W) > 5 && S(-4) == U"ja"sv) {
        Look_Up_Word(3, U"ä");
        if (Found()) return AnalyseFlow::Closing;
    }
    // The plain lookup of the word as the rules above have left it. A word
    // already found keeps its translation.
    if (Found()) return AnalyseFlow::Closing;
    Look_Up_Word(0, U"");
    if (Found()) return AnalyseFlow::Closing;
    Lower_Into(W, S(0));
    ctx.SavedWord = W;

    // An acronym written in capitals with the genitive ":n".
    if (Right(W, 2) == U":n"sv && Len(W) > 2) {
        const Text acronym = Left(W, Len(W) - 2);
        if (Left(S(0), Len(acronym)) == UCase(acronym)) {
            Emit(UCase(acronym), 2);
            Gen(0) = 1;
            return AnalyseFlow::End;
        }
    }
    for (const Abbreviation& abbreviation : kAbbreviations) {
        if (S(0) == abbreviation.token) {
            Emit(abbreviation.english, 2);
            return AnalyseFlow::End;
        }
    }
    if (W == U"von"sv) {
        Emit(U"Von", 1);
        return AnalyseFlow::End;
    }
    if (Right(W, 3) == U".fi"sv || Right(W, 4) == U".com"sv) {
        Emit(W, 8);
        return AnalyseFlow::End;
    }
    // "kello 7" and "kl 7": at seven o'clock.
    SavedPrevPlural = PrevPlural;
    ctx.SavedWord = W;
    if (InList(W, U" kl kello ") && Number_Of(S(2)) > 0 && Ends_In_Digit(S(2))) {
        const Text hour = Clock_Form(S(2));
        LookupFound = 1;
        SourceIndex += 2;
        TargetIndex += 1;
        T(0) = U"at " + hour;
        WordClass = 8;
        return AnalyseFlow::End;
    }
    // Colloquial pronouns in their dictionary form.
    if (W == U"mä"sv || W == U"sä"sv) {
        W = W == U"mä"sv ? U"minä" : U"sinä";
        S(0) = W;
    }
    // Digits written in two tokens are one number.
    if (Ends_In_Digit(S(0)) && Is_Digit(Char_At(S(2), 1))) {
        S(0) = S(0) + S(2);
        Lower_Into(W, S(0));
        SourceIndex += 2;
    }
    if (Number_Of(W) > 0 && Right(S(0), 4) == U":lla"sv) {
        TargetIndex += 1;
        T(0) = Left(W, Len(W) - 4);
        PendingWord = U"by";
        LookupFound = 1;
        WordClass = 5;
        return AnalyseFlow::End;
    }
    if (S(0) == U"se"sv) {
        Emit(U"it", 98);
        return AnalyseFlow::Closing;
    }
    // A closing bracket moves into the separator; the token keeps its case.
    if (Len(W) > 2 && Right(W, 1) == U")"sv) {
        W = Left(W, Len(W) - 1);
        S(1) = Bracket_Before_Separator(S(1));
        S(0) = Right(S(0), 1) == U")"sv ? Left(S(0), Len(S(0)) - 1) : W;
    }
    if (S(0) == U"Me"sv || S(0) == U"Se"sv) {
        Emit(S(0) == U"Me"sv ? U"we" : U"it", 29);
        return AnalyseFlow::Closing;
    }
    if (InList(W, U" kl kello ")) {
        Translate_Time();
        if (Found()) return AnalyseFlow::End;
    }
    // Words stand on odd target slots, separators between them.
    if (!Found() && TargetIndex % 2 != 0) {
        TargetIndex += 1;
        T(0) = U" ";
    }
    if (Finnish_Source() && !Found() && Finnish_Last_Words(ctx)) return AnalyseFlow::End;

    if (InList(W, U" i ii iii iv v vi vii viii ix x ")) {
        Emit(S(0), 2);
        return AnalyseFlow::End;
    }
    if (Found()) return AnalyseFlow::Closing;
    PendingWord.clear();
    Lower_Into(W, S(0));
    if (Ends_In_Digit(W)) {
        Emit(W, 5);
        return AnalyseFlow::End;
    }
    ctx.SavedWord = W;
    if (Finnish_Source() && Contains(W, U"-")) {
        Translate_Finnish_Hyphen_Word();
        if (Found()) return AnalyseFlow::End;
    }
    // The final fall-back: the Finnish word-form analyser. A verb it finds
    // may still head a phrase.
    if (Finnish_Source() && !Found() && !W.empty()) {
        Fi_Analyse_Stage_1();
        if (Found() && WordClass != 3) return AnalyseFlow::End;
    }
    return AnalyseFlow::Closing;
}

}  // namespace quorva
