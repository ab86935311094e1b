// Which capitalised words in "-n" are names in the nominative rather than
// the genitive of a name: the analyser takes the "-n" off only a genitive.
#pragma once

#include "runtime/text.h"
#include "sentence/slots.h"

namespace quorva {

// `lower`, a capitalised word in lower case ending in "n", is a name that
// ends in "n" itself. A Finnish genitive "-n" always follows a vowel (John,
// Brown end in a consonant and "n"); the endings below belong to names of
// other languages (Clinton, Gibson, Erdogan, Rahman, Jonathan, Nielsen,
// Television); a -nen name is the nominative, its genitive ends in "-sen".
// A name that ends in a vowel takes the "-n" (Obaman, Sipilän, Lontoon).
inline bool Nominative_Name_In_N(TextView lower) {
    if (lower.size() < 4 || lower.back() != U'n') return false;
    const auto vowel = [](Char c) { return TextView(U"aeiouyäö").find(c) != TextView::npos; };
    if (!vowel(lower[lower.size() - 2])) return true;
    for (TextView tail : {TextView(U"nen"), TextView(U"son"), TextView(U"ton"), TextView(U"tion"),
                          TextView(U"man"), TextView(U"gan"), TextView(U"yan"), TextView(U"than")})
        if (Ends_With(lower, tail)) return true;
    // -sen after a consonant is a Nordic surname (Nielsen, Jensen); after a
    // vowel it is the genitive of a -nen name (Virtasen).
    return Ends_With(lower, U"sen") && !vowel(lower[lower.size() - 4]);
}

// The current word, a capitalised word in "-n", is the subject of its
// clause: a finite verb follows it, a form of "olla", the negative verb, or a
// word in small letters with the ending of a verb in the third person (the
// past "tuli", "sanoi", the present "kertoo", "tulee", the plural "tulevat").
// A genitive stands before its head noun, not before the verb ("Rion
// kisojen"), so there a name keeps its "n". A noun in "-i" or in a long
// vowel after the name is read so too: the name then keeps a letter that may
// be its genitive ending, and loses none of its own.
inline bool Name_In_Nominative_Place() {
    static constexpr RuleList kBeAndNot{U" on oli ovat olivat olisi ole ei "};
    if (S(1) != TextView(U" ")) return false;
    const Text& next = S(2);
    if (next.size() < 2 || !Is_Letter(next[0]) || Is_Upper(next[0])) return false;
    if (In_List_Lower(next, kBeAndNot)) return true;
    const Char last = next.back();
    return last == U'i' || last == next[next.size() - 2] || Ends_With(next, U"vat") ||
           Ends_With(next, U"vät");
}

}  // namespace quorva
