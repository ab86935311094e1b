// Plural rules for a Finnish source word written without "-": verbs that keep
// their form, names, fixed plurals, numbers before the word, the negated
// verb with "does not", and the once-per-word marks.
#include "dictionary/english_forms.h"
#include "dictionary/listed_past.h"
#include "lexicon/word_lists.h"
#include "runtime/yield.h"
#include "sentence/slots.h"

namespace quorva {

// Literals compared with words are views of known length, not counted on every call.
using namespace std::string_view_literals;

namespace {

// A verb whose Finnish form has no negation of its own takes "does not" or
// "do not"; the negation word's slot is emptied.
void Make_Negated_Verb() {
    long p = Find_Code(U"78");
    TargetWords[p].clear();
    Set_Code_At(p, U"88");
    T(0) = (PrevPlural > 0 ? U"do not " : U"does not ") + T(0);
}

// Verbs that keep their form, the target language, names and the first fixed
// plurals.
bool Hyphenless_Verbs_Names_And_Fixed_Plurals() {
    Text& W = T(0);
    if (Ends_With(W, U" time")) {
        W += U"s";
        return true;
    }
    // A Finnish third person singular ends in a doubled vowel ("puhuu") or is
    // the bare stem of a verb in "-da"/"-dä" ("syö"); other verb forms keep
    // the English verb as it is.
    if (WordClass == 3 && PendingWord != U"when"sv &&
        !InList(Right(SourceToken, 2), U" aa ee ii oo uu ää öö ") &&
        !Is_Bare_Stem_Present(SourceToken, Headword))
        return true;
    PluralSubjectMark = 1;
    if (!Direction.empty() && UCase_Char(Direction.back()) == U'S') return true;
    if (OriginalWordClass == 4) return true;
    // A capitalised word inside the sentence is a name, unless a number
    // stands before it.
    if (TargetIndex > 2 && Not_Lower_Case(SourceWord) && !Begins_With_Digit(S(-2))) return true;
    if (Starts_With(W, U"the ")) W = Replace_Word(W, U"the ", U"");
    for (TextView ending : {U"which"sv, U"-old"sv, U" and"sv, U" or"sv})
        if (Ends_With(W, ending)) return true;
    if (W == U"ally"sv) {
        W = U"allies";
        return true;
    }
    if (Ends_With(W, U"ally")) {
        W = Replace_Word_Ending(W, U"ally", U"allies");
        return true;
    }
    if (W == U"right"sv) {
        W = U"rights";
        return true;
    }
    // "lapsi" is the base form: one child.
    if (W == U"child"sv && S(0) == U"lapsi"sv) return true;
    if (W == U"child"sv) {
        W = U"children";
        return true;
    }
    if (WordClass < 3 && Ends_With(Headword, U"minen")) return true;
    NumberBefore = 0;
    if (TargetIndex > 2 && Begins_With_Digit(T(-2))) Set_Tag_At(TargetIndex - 2, U"Nu");
    if (W == U"day"sv && SourceToken == U"päivät"sv) {
        W = U"days";
        return true;
    }
    if (WordClass < 3) {
        if (W == U"man"sv) {
            W = U"men";
            return true;
        }
        if (W == U"woman"sv) {
            W = U"women";
            return true;
        }
        if (W == U"troop"sv) {
            W = U"troops";
            return true;
        }
        if (W == U"vote"sv && WordClass == 2) WordClass = 1;
        if (WordClass == 2) return true;
        if (Ends_With(W, U"people")) return true;
    }
    if (TargetIndex == 1 && Holds_Char(W, U' ')) W = LCase(W);
    // A verb right after another verb is its infinitive.
    if (WordClass == 3 && Last_Code_Of_Trail() == U"03"sv && T(-1) == U" "sv) {
        W = U"to " + W;
        return true;
    }
    if (SourceIndex == PluralDoneSourcePos && WordClass != 3) return true;
    if (WordClass != 3) PluralDoneSourcePos = SourceIndex;
    return false;
}

// Plural verbs, words that end in a plural already, modals before the verb,
// numbers and quantities before an adjective, and the negated verb.
bool Hyphenless_Verbs_Numbers_And_Negation() {
    Text& W = T(0);
    if (WordClass == 3 && InList(Right(S(0), 3), U" vat vät ")) return true;
    if (Ends_With(W, U"ies")) return true;
    if (Ends_With(W, U" on")) W = Replace_Word(W, U" on", U"");
    Yield_To_Window();
    if (Ends_With_Lower(W, U"country")) {
        W = Replace_Word_Ending(LCase(W), U"country", U"countries");
        return true;
    }
    if (Ends_With(W, U"golf")) {
        W += U"s";
        return true;
    }
    if (Ends_With(W, U" out") || W == U"hair"sv) return true;
    if (WordClass == 3 && TargetIndex > 2 && InList(T(-2), U" can could would should must ")) return true;
    if (TargetIndex > 2 && T(-2) == U"to can"sv) return true;
    if (TargetIndex > 2 && WordClass == 3 && GenitiveFlags[TargetIndex - 2] == 0 && !Holds_Char(W, U' ') &&
        !InList(Right(SourceToken, 2), U" aa ee ii oo uu yy öö ") &&
        !InList(Right(S(0), 2), U" aa ee ii oo uu yy ää öö ") && !Is_Bare_Stem_Present(SourceToken, Headword))
        return true;
    if (TargetIndex > 2) {
        NumberBefore = 0;
        if (TagAt(TargetIndex - 2) == U"Nu"sv) NumberBefore = 1;
        if (Val(T(-2)) > 0) NumberBefore = 1;
    }
    // An adjective in the partitive singular after no number or quantifier
    // stays singular.
    if (WordClass < 3 && Last_Code_Of_Trail() == U"05"sv && NumberBefore == 0 && QuantifierBefore == 0) {
        for (TextView ending : {U"a"sv, U"ä"sv}) {
            if (TagAt(TargetIndex - 2) != U"Nu"sv && Is_Joined(S(0), Headword, ending)) {
                Plural = 0;
                return true;
            }
        }
    }
    if (W == U"it expert"sv) {
        W = U"it experts";
        return true;
    }
    if (W == U"child"sv) {
        W = U"children";
        return true;
    }
    if (Ends_With(W, U" not")) return true;
    if (WordClass == 3 && TargetIndex > 2 && Ends_With(T(-2), U"longer")) return true;
    if (WordClass == 3 && S(0) == Headword && Has_Code(U"78")) {
        Make_Negated_Verb();
        return true;
    }
    if (Holds_Char(S(0), U'-') && Not_Lower_Case(W)) {
        W += U"s";
        return true;
    }
    if (Lower_Is(W, U"oligarch")) {
        W = U"oligarchs";
        return true;
    }
    if (TargetIndex > 2 && Ends_With_Lower(T(-2), U"year old")) return true;
    if (Starts_With(W, U"Nato ")) Mid_Set(W, 6, 1, LCase(Mid(W, 6, 1)));
    Yield_To_Window();
    return false;
}

// Infinitives after a plural subject, phrases and fixed words that stay as
// they are, and the once-per-slot mark.
bool Hyphenless_Phrases_And_Marks() {
    Text& W = T(0);
    if (PrevPlural > 0 && WordClass == 3 && Last_Code_Of_Trail() == U"01"sv && S(0) == Headword &&
        TagAt(TargetIndex - 2) == U"pr"sv && T(-1) == U" "sv) {
        W = U"to " + W;
        Set_Code_At(TargetIndex - 2, U"08");
        return true;
    }
    for (TextView ending : {U" has"sv, U" have"sv, U"dollars"sv})
        if (Ends_With(W, ending)) return true;
    long blank = InStr(W, U" ");
    if (SourceIndex > 2 && blank > 0 && Not_Lower_Case(Mid(W, blank + 1, 1))) return true;
    if (WordClass < 3 && Ends_With(W, U" life")) {
        W = Replace_Word(W, U" life", U" lives");
        return true;
    }
    if (W == U"congress"sv) return true;
    if (W == U"parent"sv) {
        W = U"parents";
        return true;
    }
    // A closing bracket moves into the separator after the word.
    if (Ends_With(W, U")")) {
        W = Replace(W, U")", U"");
        S(1) = U") ";
    }
    if (OriginalWordClass == 5) return true;
    if (Ends_With(W, U" of")) return true;
    Yield_To_Window();
    if (Ends_With_Lower(W, U" states")) return true;
    if (S(0) == U"ota"sv || S(0) == U"koronakriisiä"sv || S(0) == U"takaisin"sv) return true;
    if (Ends_With(W, U"children") || Ends_With(W, U"young") || W == U"premises"sv || W == U"results"sv)
        return true;
    // The same headword again after a word that is no number.
    if (PrevHeadword == Headword && WordClass != 3 && TargetIndex > 2 && Val(T(-2)) == 0 &&
        TagAt(TargetIndex - 2) == U"  "sv && !In_List_Lower(T(-2), NumberWords))
        return true;
    if (WordClass == 3 && PrevWordClass < 3 && PrevPlural == 0) PluralSubject = 0;
    if (TargetIndex > 2 && In_List_Lower(T(-2), U" 1 one ") && PendingWord != U"from"sv) return true;
    if (WordClass == 5) return true;
    if (WordClass == 3 && !PendingWord.empty() && PendingWord != U"when"sv) return true;
    if (WordStartTargetPos == TargetIndex && !Contains(W, U" and ") && !Contains(W, U" or ")) return true;
    WordStartTargetPos = TargetIndex;
    if (WordClass == 3 && InList(Right(S(0), 5), U" takaa täkää ")) return true;
    if (TargetIndex == 1) S(0) = LCase(S(0));
    if (WordClass == 3 && InList(Right(S(0), 3), U" vat vät ")) return true;
    if (TargetIndex > 2 && Contains(T(-2), U"-year")) return true;
    return false;
}

}  // namespace

bool Plural_Hyphenless_Word_Rules() {
    if (Hyphenless_Verbs_Names_And_Fixed_Plurals()) return true;
    if (Hyphenless_Verbs_Numbers_And_Negation()) return true;
    return Hyphenless_Phrases_And_Marks();
}

}  // namespace quorva
