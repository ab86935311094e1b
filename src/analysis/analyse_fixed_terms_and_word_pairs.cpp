// Fixed terms and word pairs of both languages: a following "of" or "about"
// rewritten to "from" for the later "from" constructions, skipped articles
// and participles of "olla", terms with one fixed sense, words that stay
// names, and adjectives in "-myönteinen".
#include "analysis/analyse_rules.h"
#include "dictionary/lookup.h"
#include "enfi/shared/preposition_phrase.h"
#include "lexicon/names_config.h"
#include "lexicon/word_lists.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// The current token gives no target word; the blocks after this one work on
// the next word. Only a word of the sentence is skipped to: the last word
// stays itself, so the cursor never steps over the sentence's final mark.
void Skip_To_Next_Word(AnalyseContext& ctx) {
    if (SourceIndex + 2 >= SourceCount) return;
    SourceIndex += 2;
    Rederive_Word_Fully(ctx);
}

}  // namespace

AnalyseFlow Fixed_Terms_And_Word_Pairs(AnalyseContext& ctx) {
    const Text& W = LookupWord;

    // "one of them": the "of" is read as "from" when its turn comes.
    if (W == U"one"sv && S(2) == U"of"sv) S(2) = U"from ";
    if (S(2) == U"of"sv && InList(W, NumberWords)) S(2) = U"from ";

    // The articles are words of three letters or fewer.
    if (S(0).size() <= 3 && In_List_Lower(S(0), U" a an the ")) Skip_To_Next_Word(ctx);
    // Participles of "olla" ("being") add nothing to the translation. They
    // all begin with "o": only such a token is looked for in the list.
    if (LCase_Char(Char_At(S(0), 1)) == U'o' &&
        In_List_Lower(
            S(0),
            U" oleviin olleita ollessa olevasta olevista olevassa olevista olevia olutta olessa oleista "
            U"olevaa "))
        Skip_To_Next_Word(ctx);

    if (W == U"as"sv && S(2) == U"of"sv) S(2) = U"from";

    // "teillä" is "on the roads", but before a form of "olla" or the
    // negation it is the owner of a possession ("Teillä on talo": you have a
    // house; "Teillä ei ole": you do not have), which the lookup and the
    // possession rules read as they read "meillä".
    if (W == U"teillä"sv && !InList(S(2), U" on oli ei olisi ") && !Starts_With(S(2), U"ei ")) {
        Emit(U"on the roads", 9);
        return AnalyseFlow::End;
    }
    if (W == U"head"sv && S(2) == U"of"sv) {
        Emit(U"johtaja", 1);
        return AnalyseFlow::End;
    }
    if (W == U"officials"sv) {
        Emit(U"viranomainen", 1);
        Plural = 1;
        return AnalyseFlow::End;
    }
    if (W == U"strike"sv && S(2) == U"on"sv) {
        Emit(U"isku", 1);
        return AnalyseFlow::End;
    }
    if (W == U"strike's"sv) {
        Emit(U"isku", 1);
        Gen(0) = 1;
        return AnalyseFlow::End;
    }
    // "strike" after a preposition and a noun is the noun too.
    if (W == U"strike"sv && CodesEnd(U"9001")) {
        Emit(U"isku", 1);
        return AnalyseFlow::End;
    }
    if (W == U"appealing"sv && S(2) == U"for"sv) {
        Emit(U"anomassa", 2);
        return AnalyseFlow::End;
    }
    if (W == U"impact"sv && S(2) == U"on"sv) {
        S(2) = U"to";
        Emit(U"vaikutus", 1);
        return AnalyseFlow::End;
    }
    if (W == U"costs"sv && S(2) == U"of"sv) S(2) = U"from";

    // A capitalised word in -maan is the genitive of a name in -maa.
    if (Unchanged_By_Upper(SourceWord, 1) && Last_Letters_In(W, 4, U" maan mään ")) {
        Look_Up_Word(1, U"");
        if (Found()) {
            Gen(0) = 1;
            return AnalyseFlow::End;
        }
    }

    // "would also" becomes "also would"; W and SW keep "would" until the word
    // is taken from the token again.
    if (SourceWord == U"would"sv && S(2) == U"also"sv) {
        S(0) = U"also";
        S(2) = U"would";
    }
    if (SourceWord == U"with"sv && S(2) == U"no"sv) {
        Emit(U"ilma", 8);
        SourceIndex += 2;
        return AnalyseFlow::End;
    }
    if (SourceWord == U"Act"sv) S(0) = U"law";
    if (SourceWord == U"including"sv && S(2) == U"the"sv) {
        Emit(U"mukaan lukien", 8);
        SourceIndex += 2;
        return AnalyseFlow::End;
    }
    if (SourceWord == U"powers"sv) {
        Emit(U"vaikutusvoima", 2);
        return AnalyseFlow::End;
    }
    if (SourceWord == U"Labour"sv) {
        Emit(U"Työväenpuolue", 2);
        return AnalyseFlow::End;
    }
    if (SourceWord == U"Labour's"sv) {
        Emit(U"Työväenpuolue", 2);
        Gen(0) = 1;
        return AnalyseFlow::End;
    }
    if (SourceWord == U"more"sv && S(2) == U"about"sv) S(2) = U"from";

    // Words of firm and club names are names; the driver's fall-backs copy
    // them. Every word of both lists begins with a capital or a sign, so a
    // word that begins with a lower-case letter is looked for in neither.
    if (Unchanged_By_Upper(SourceWord, 1) &&
        (InList(SourceWord, U" & Club Mount Sons ") || InList(SourceWord, FirmNameSurnames))) {
        WordClass = 2;
        return AnalyseFlow::End;
    }

    // A token that ends in a capital, a digit or a sign is a name unless the
    // dictionary knows it.
    if (W != U"i"sv && !SourceWord.empty() && Unchanged_By_Upper(SourceWord, Len(SourceWord))) {
        Look_Up_Word(0, U"");
        if (!Found()) Emit(SourceWord, 2);
        return AnalyseFlow::End;
    }

    if (SourceWord == AdverbSurnameGenitive) {
        Emit(Left(SourceWord, Len(SourceWord) - 2), 2);
        Gen(0) = 1;
        return AnalyseFlow::End;
    }
    if (SourceWord == U"Puolaa"sv) {
        Emit(U"Poland", 2);
        return AnalyseFlow::End;
    }
    // "into" is read as "to", and its slot is kept: the phrase after it
    // takes the illative (taloon, not talolle). "onto" is a preposition of
    // the phrase too, the allative (pöydälle), not the postposition "päälle"
    // before a noun left in the nominative.
    if (SourceWord == U"into"sv) {
        S(0) = U"to";
        IntoSourceIndex = SourceIndex;
    }
    // "been to" a place is having visited it, where one was: "in" (olen
    // ollut Lontoossa), not where to.
    if (SourceWord == U"to"sv && SourceIndex > 2 && Lower_Is(S(-2), U"been") && S(1) == U" " &&
        Len(S(2)) >= 2 && Is_Upper(S(2)[0]) && Is_Lower(S(2)[1]))
        S(0) = U"in";
    if (SourceWord == U"onto"sv && EnFi()) {
        Emit(U"onto", 90);
        return AnalyseFlow::End;
    }
    // "out of" is "pois" and the elative; after a verb of moving or looking
    // it is "ulos" (tuli ulos talosta, katsoi ulos ikkunasta).
    if (SourceWord == U"out"sv && S(2) == U"of"sv) {
        S(2) = U"from";
        static constexpr RuleList kMotionVerbs =
            U" come comes came coming go goes went going walk walks walked walking "
            U"step steps stepped stepping jump jumps jumped jumping climb climbs climbed climbing fly flies "
            U"flew flying rush rushes rushed rushing look looks looked looking crawl crawled rushed hurried "
            U"hurry burst stormed storm marched march ";
        // "ran out of money" is the idiom; "ran out of the room" a place.
        const bool run_from_place = In_List_Lower(S(-2), U" run runs ran running ") &&
                                    In_List_Lower(S(4), U" the a an his her their my our your ");
        Emit(In_List_Lower(S(-2), kMotionVerbs) || run_from_place ? U"ulos" : U"pois", 8);
        return AnalyseFlow::End;
    }
    if (SourceWord == U"TE-asioiden"sv) {
        Emit(U"TE-matter", 1);
        Plural = 1;
        Gen(0) = 1;
        return AnalyseFlow::End;
    }
    if (SourceWord == U"PM's"sv) {
        Emit(U"Pääministeri", 1);
        Gen(0) = 1;
        return AnalyseFlow::End;
    }
    if (Ends_With(W, U"-myönteinen")) {
        Emit(U"pro-" + Left(W, Len(W) - 11), 5);
        return AnalyseFlow::End;
    }
    return AnalyseFlow::GoOn;
}

}  // namespace quorva
