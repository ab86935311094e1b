// Possessive suffixes and postpositions: the noun after a possessive word
// takes the Finnish possessive suffix (minun taloni), the noun after a
// postposition goes into the genitive and the postposition moves behind the
// noun phrase (talon takana), and both together (minun taloni takana).
#include <initializer_list>

#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "enfi/shared/shared_rule_forms.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The possessive words, English and Finnish, and their suffixes; a later list
// that holds the word wins. Letter case counts: "My" is in no list.
struct PossessiveList {
    const char32_t* words;
    const char32_t* suffix;
};
constexpr PossessiveList kPossessiveLists[] = {
    {U" my minun ", U"ni"},      {U" your sinun ", U"si"},     {U" our meidän ", U"mme"},
    {U" their heidän ", U"nsa"}, {U" his her hänen ", U"nsa"}, {U" its sen ", U"nsa"},
};

// The suffix for the possessive word `owner`. The third person takes the
// front-vowel "nsä" when the word's partitive plural ends in "ä" (taloansa,
// kyläänsä).
Text Possessive_Suffix(const Text& owner) {
    Text suffix;
    for (const auto& list : kPossessiveLists)
        if (InList(owner, list.words)) suffix = list.suffix;
    if (suffix == U"nsa" && Ends_With(FinnishEndings[4], U"ä")) suffix = U"nsä";
    return suffix;
}

// The word's genitive by the ending table, singular or plural.
Text Genitive(const Text& word) {
    return Form_Or_Word(word, 1 + Plural);
}

// The word with its possessive suffix on the stem of the nominative (äitini,
// kotimme; the plural alike); the word as it is when no suffix belongs to the
// owner.
Text With_Suffix(const Text& word, const Text& suffix) {
    if (suffix.empty()) return word;
    Text stem;
    if (!Possessive_Stem(word, stem)) return word;
    return stem + suffix;
}

// The texts joined with single blanks.
Text Joined(std::initializer_list<Text> words) {
    Text out;
    bool first = true;
    for (const Text& w : words) {
        if (!first) out += U" ";
        out += w;
        first = false;
    }
    return out;
}

}  // namespace

Text With_Owner_Suffix(const Text& form, const Text& owner) {
    Text suffix = Possessive_Suffix(LCase(owner));
    if (suffix.empty() || form.empty()) return form;
    const bool back = !Contains(form, U"ä") && !Contains(form, U"ö") && !Contains(form, U"y");
    if (suffix == U"nsa" || suffix == U"nsä") {
        // A case ending in a short vowel lengthens it ("veljellään").
        const long n = Len(form);
        if (n >= 3 && Is_Vowel(form[n - 1]) && !Is_Vowel(form[n - 2]) &&
            InList(Right(form, 3), U" lla llä ssa ssä sta stä lta ltä lle "))
            return form + Right(form, 1) + U"n";
        suffix = back ? U"nsa" : U"nsä";
    }
    return form + suffix;
}

bool Possessive_Subject_At(long slot, bool plural) {
    if (slot < 3 || CodeAt(slot - 2) != U"98") return false;
    Text& owner = TargetWords[slot - 2];
    const Text determiner = LCase(owner);
    const char32_t* genitive = Genitive_Pronoun_Of(determiner);
    if (!genitive) return false;
    Text& noun = TargetWords[slot];
    const long blank = InStrRev(noun, U" ");
    const Text head = blank > 0 ? Left(noun, blank) : Text();
    const Text last = blank > 0 ? Mid(noun, blank + 1) : noun;
    Get_Finnish_Endings(1, last);
    Text stem;
    if (last.empty() || !Possessive_Stem(last, stem) || stem.empty()) return false;
    const Text suffix = Possessive_Suffix(determiner);
    if (suffix.empty()) return false;
    noun = head + stem + suffix;
    Text finnish = genitive;
    if (LCase_Char(owner[0]) != owner[0]) finnish[0] = UCase_Char(finnish[0]);
    owner = finnish;
    Set_Code_At(slot - 2, U"89");
    if (plural) Set_Tag_At(slot, U"pl");
    return true;
}

bool Nominative_Plural_Subject_At(long slot) {
    if (slot < 1 || TagAt(slot) != U"pl") return false;
    const Text word = Trim(TargetWords[slot]);
    if (Contains(word, U" ja ")) return false;
    if (CodeAt(slot) == U"01" && Ends_With(word, U"t")) return true;
    return slot > 2 && InList(CodeAt(slot), U" 01 88 ") && CodeAt(slot - 2) == U"89";
}

void Add_Possessive_Suffix(long& handled) {
    handled = 0;
    const long t = TargetIndex;
    auto slot = [](long k) -> Text& { return TargetWords[k]; };

    if (Capital_Proof(SourceWord)) Upper_Char(T(0), 1);
    // The ending table of the current word, which keeps its text.
    {
        const Text saved = T(0);
        Get_Finnish_Endings(1, T(0));
        T(0) = saved;
    }

    const bool plainAfter = S(1) == U" ";

    // An article follows the noun: the genitive phrase and the postposition
    // share one slot.
    if (CodesEnd(U"6101") && InList(S(2), U" a an the ")) {
        slot(t - 4) = Joined({slot(t - 2), Genitive(slot(t)), slot(t - 4)});
        TargetIndex = t - 4;
        Drop_Code_Chars(4);
        Append_Code(U"88");
        handled = 1;
        return;
    }
    // The phrase ends at the current noun: genitives first, postposition last.
    if (CodesEnd(U"6101") && !plainAfter) {
        slot(t) = Genitive(slot(t));
        const Text postposition = slot(t - 4);
        slot(t - 4) = Joined({slot(t - 2), slot(t)});
        slot(t - 2) = postposition;
        TargetIndex = t - 2;
        Set_Code_At(t - 4, U"8888");
        handled = 2;
        return;
    }

    long offset = 0;
    if (CodesEnd(U"98")) offset = 2;
    if (CodesEnd(U"9805") || CodesEnd(U"9801")) offset = 4;
    // A postposition before the possessive word goes behind the noun phrase.
    const bool postpositionFirst = CodesEnd(U"619805") || CodesEnd(U"619801");

    // behind my house: minun taloni takana.
    if (CodesEnd(U"6198") && WordClass < 3) {
        slot(t) = With_Suffix(slot(t), Possessive_Suffix(slot(t - offset)));
        slot(t - 4) = Joined({slot(t - 2), slot(t), slot(t - 4)});
        TargetIndex = t - 4;
        Drop_Code_Chars(4);
        Append_Code(U"88");
        handled = 1;
        return;
    }
    // my house, my old house (and after a postposition, which moves behind).
    if (offset > 0) {
        slot(t) = With_Suffix(slot(t), Possessive_Suffix(slot(t - offset)));
        Set_Code_At(t - offset, offset == 2 ? U"88" : U"8888");
        if (postpositionFirst) {
            slot(t) = Joined({slot(t), slot(t - 6)});
            slot(t - 6).clear();
            Set_Code_At(t - 6, U"88");
        }
        handled = 1;
        return;
    }
    // An adjective after a noun in the genitive joins it in the genitive.
    if (CodesEnd(U"6101") && WordClass == 5 && TagAt(t - 2, 1) == U"g") {
        Get_Finnish_Endings(1, T(0));
        slot(t) = Genitive(slot(t));
        slot(t - 2) = Joined({slot(t - 2), slot(t)});
        TargetIndex = t - 2;
        handled = 1;
        return;
    }
    // An adjective after a number word or adjective: joined with the
    // separator between them.
    if (CodesEnd(U"6105") && WordClass == 5) {
        Get_Finnish_Endings(1, T(0));
        slot(t) = Genitive(slot(t));
        slot(t - 2) = slot(t - 2) + slot(t - 1) + slot(t);
        TargetIndex = t - 2;
        handled = 1;
        return;
    }
    // behind the house, at the end of the phrase: noun, then postposition.
    if (CodesEnd(U"61") && WordClass < 3 && !plainAfter) {
        const Text postposition = slot(t - 2);
        slot(t - 2) = Genitive(slot(t));
        slot(t) = postposition;
        Set_Code_At(t - 2, U"88");
        Append_Code(U"88");
        handled = 1;
        return;
    }
    // The phrase goes on: the noun waits in the genitive.
    if (CodesEnd(U"61") && WordClass < 3 && plainAfter) {
        slot(t) = Genitive(slot(t));
        Append_Code(U"01");
        Set_Tag_At(t, U"g1");
        handled = 1;
        return;
    }
    // A further noun of the phrase joins the genitive before it.
    if (CodesEnd(U"6101") && WordClass < 3 && plainAfter) {
        slot(t - 2) = Joined({slot(t - 2), Genitive(slot(t))});
        TargetIndex = t - 2;
        handled = 2;
        return;
    }
    // A word of another class follows the genitive phrase: the postposition
    // goes behind it, and the tier goes on with the word.
    if (CodesEnd(U"6101") && WordClass > 2) {
        const Text postposition = slot(t - 4);
        if (TargetWords.In_Range(t - 4)) {
            slot(t - 4) = slot(t - 2);
            slot(t - 2) = postposition;
        }
        Set_Code_At(t - 4, U"8888");
    }
}

}  // namespace quorva
