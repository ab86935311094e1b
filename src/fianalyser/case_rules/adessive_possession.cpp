// Adessive possession and the forms of "olla" after an adessive word:
// "minulla on" is "I have", "talolla oli ollut" "the house had had". For a
// found word that forms no such phrase, the English preposition it takes.
// Runs as the last step of the case-ending analysis.
#include "dictionary/lookup.h"
#include "fianalyser/case_rules/adessive_preposition.h"
#include "fianalyser/case_rules/case_endings.h"
#include "fianalyser/entry/analyser_toolkit.h"
#include "fianalyser/unknown_words/handle_unknown_word.h"
#include "fianalyser/word_tool_calls.h"
#include "lexicon/word_lists.h"
#include "sentence/lookup_state.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

bool Ends_Adessive(TextView word) {
    return word.size() >= 3 && (Ends_With(word, U"lla") || Ends_With(word, U"llä"));
}

// Tail 3 of a word, framed by blanks, occurs in the list.
bool Tail3_In(TextView word, TextView list) {
    if (word.empty()) return false;
    if (word.size() > 3) word = word.substr(word.size() - 3);
    return InList(word, list);
}

// A plural owner is made plural first; true when it was.
bool Plural_Step() {
    if (Plural <= 0) return false;
    Make_Plural_Form();
    Plural = 0;
    return true;
}

}  // namespace

// A common noun as the owner is a known one: "the boy has" ("pojalla on");
// a name, a pronoun or a quantifier keeps its words, and so does a noun
// after a word that modifies it ("real estate funds").
void Adessive_Owner_Article() {
    const Text& owner = T(0);
    if (WordClass != 1 || owner.empty() || Contains(owner, U" ") || LCase_Char(owner[0]) != owner[0]) return;
    if (TargetIndex > 1 && InList(Last_Code(), U" 01 05 ")) return;
    // The last part of a compound ("kiinteistörahastoilla": real estate
    // funds) gets its first part in front later.
    if (CompoundTriedPos == SourceIndex) return;
    if (InList(owner,
               U" which who whom that this these those all everyone everybody someone somebody anyone "
               U"anybody nobody each every many some one none both few most it you "))
        return;
    T(0) = U"the " + owner;
}

namespace {

// The phrase is complete: `text` after the owner, the Finnish verb words
// consumed by moving on `step` source slots.
void Finish(TextView text, long step) {
    Adessive_Owner_Article();
    Suffix_T(text);
    WordClass = 8;
    PendingWord.clear();
    SourceIndex += step;
}

// The same, emptying the source word `slot` ahead instead of moving on.
void Finish_Emptying(TextView text, long slot) {
    Adessive_Owner_Article();
    Suffix_T(text);
    WordClass = 8;
    PendingWord.clear();
    S(slot).clear();
}

// "ei", "on", "oltava" ... after an adessive word: possession, a perfect or
// an obligation. True when the phrase is complete.
bool Possession_Phrase() {
    if (S(2) == U"ei"sv && S(4) != U"ole"sv) {
        TextView text = Plural == 0 ? U"does not have" : U"do not have";
        Restore_Word_Case();
        Adessive_Owner_Article();
        T(0) = T(0) + U" " + Text(text);
        SourceIndex += 2;
        WordClass = 8;
        PendingWord.clear();
        return true;
    }
    if (S(2) == U"on"sv && S(4) == U"oltava"sv) {
        const Text& owner = T(0);
        TextView article =
            Plural == 0 && (owner.empty() || InStr(U"aeiou", Left(owner, 1)) > 0) ? U"an " : U"a ";
        if (Plural_Step()) article = U"the ";
        // An owner without a translation gets no article.
        if (T(0).empty()) article = U"";
        T(0) = Text(article) + T(0) + U" must have";
        SourceIndex += 4;
        WordClass = 8;
        PendingWord.clear();
        return true;
    }
    struct Phrase {
        TextView next;
        long slot;
        TextView singular;
        TextView plural;
    };
    static constexpr Phrase kPhrases[] = {
        {U"on ollut", 2, U" has been", U" have been"},
        {U"ei ole ollut", 2, U" has not been", U" have not been"},
        {U"ei ole enää", 2, U" no longer has", U" no longer have"},
        {U"ei ole", 6, U" does not have", U" do not have"},
    };
    for (const Phrase& phrase : kPhrases) {
        if (S(phrase.slot) == phrase.next) {
            bool plural = Plural_Step();
            Finish_Emptying(plural ? phrase.plural : phrase.singular, phrase.slot);
            return true;
        }
    }
    if (S(2) == U"ei ole"sv) {
        bool plural = Plural_Step();
        if (S(4) == U"varaa"sv)
            Finish(U" cannot afford", 4);
        else
            Finish(plural ? U" haven't" : U" hasn't", 2);
        return true;
    }

    // An adjective before the word, both adessive: the two are one phrase.
    // Its leading "on " is the preposition the adjective took, dropped here.
    if (Last_Code() == U"05"sv && PrevPendingWord == U"on"sv && Trim(T(-1)).empty() && Ends_Adessive(S(-2)) &&
        Starts_With(T(-2), U"on ")) {
        Text joined = Mid(T(-2), 4);
        if (Starts_With(joined, U"the ")) joined.erase(0, 4);
        T(-2) = joined + U" " + T(0);
        TargetIndex -= 2;
        Remove_Last_Code();
    }
    if (Trim(S(2)) == U"olevan"sv) S(2) = U"on";

    // The olla phrases below need a next word after a plain blank. A name
    // that ends its clause is a place as one inside the clause is: "asuu
    // Tampereella." lives in Tampere.
    PendingWord = U"on";
    if (!Trim(S(1)).empty() || SourceIndex + 2 >= SourceCount) {
        if (TargetIndex > 1 && Is_Capitalised(S(0))) PendingWord = U"in";
        return true;
    }
    if (S(2) == U"ole"sv) {
        Finish(Plural_Step() ? U" have" : U" has", 2);
        return true;
    }
    if (S(2) == U"on"sv && S(4) == U"voitu"sv) {
        Plural_Step();
        Finish(U" had", 4);
        return true;
    }
    if (S(2) == U"oltava"sv) {
        Plural_Step();
        Finish(U" should have", 2);
        return true;
    }
    return false;
}

// The English preposition of a found word; true when the choice is final.
bool Choose_Preposition(bool adessive) {
    const Text& source = S(0);
    if (adessive && InList(Headword, U" auto juna lentokone laiva helikopteri ")) PendingWord = U"by";
    if (adessive && InList(S(2), U" ei on ")) {
        PendingWord = U"on";
        if (S(4) == U"ikävä"sv) {
            PendingWord.clear();
            return true;
        }
        if (source == U"kivillä"sv) {
            PendingWord = U"with";
            return true;
        }
    }
    if (adessive && TargetIndex > 2 && Ends_With(T(0), U"less") && WordClass == 5) {
        PendingWord = U"with";
        return true;
    }
    if (Ends_With(source, U"murhalla")) {
        PendingWord = U"with";
        return true;
    }
    if (adessive && TargetIndex > 2 && Ends_Adessive(S(-2))) {
        for (TextView preposition : {TextView(U"by"), TextView(U"in"), TextView(U"on"), TextView(U"with")}) {
            if (Starts_With(T(0), Text(preposition) + U" ")) {
                PendingWord = preposition;
                return true;
            }
        }
    }
    if (InList(Right(source, 5), U" milla millä ")) PendingWord = U"in";
    if (PendingWord == U"on"sv) {
        if (Trim(S(2)).empty() && S(4) == U"ei ole ollut"sv) {
            TextView text = U"has not had";
            if (Plural > 0) {
                Make_Plural_Form();
                text = U"have not had";
            }
            Plural = 0;
            T(0) = T(0) + U" " + Text(text);
            WordClass = 9;
            PendingWord.clear();
            SourceIndex += 4;
            return true;
        }
        if (Headword == U"saari"sv) return true;
        Choose_Adessive_Preposition(0, U"");
        if (InList(T(0), NumberWords)) PendingWord = U"by";
    }
    if (source == U"tiskillä"sv) PendingWord = U"at";
    if (PendingWord == U"in"sv && (T(0) == U"table"sv || Ends_With(T(0), U" table"))) PendingWord = U"at";
    if (PendingWord == U"on"sv && InList(Right(source, 8), U" kaasulla putkella raudalla eitsellä "))
        PendingWord = U"with";
    if (PendingWord == U"on"sv && InList(source, U" alennuksilla nyrkillä vaijerilla haulikolla "))
        PendingWord = U"with";
    return true;
}

}  // namespace

void Check_Adessive_Possession() {
    if (S(2) == U"Ei"sv) S(2) = U"ei";
    if (LookupFound <= 0) return;
    Lower_Into(LookupWord, S(0));

    if (Tail_In(3, U" lla llä ")) {
        if (S(2) == U"on"sv && Tail3_In(S(4), U" vaa vää ")) {
            PendingWord = U"with";
            return;
        }
        if (S(2) == U"oli ollut"sv) {
            Plural_Step();
            Finish(U" had been", 2);
            return;
        }
        if (S(2) == U"ei ollut"sv) {
            Plural_Step();
            Finish(U" did not have", 2);
            return;
        }
        if (S(2) == U"on"sv && Tail3_In(S(4), U" ava ävä ")) {
            PendingWord = U"with";
            return;
        }
    }
    const bool adessive = Ends_Adessive(S(0));
    if (adessive && Possession_Phrase()) return;
    Choose_Preposition(adessive);
}

}  // namespace quorva
