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

// The current word, a capitalised word in "-n" after a vowel other than
// "i", is the subject of its clause: a finite verb follows it, a form of
// "olla", the negative verb, one of the commonest verbs in the past, or a
// word in small letters with an ending that only a verb in the third person
// singular has (the past "sanoi", "kertoi", the present "kertoo", "tulee"). A
// genitive stands before its head noun ("Rion kisojen", "Volleyn tähti"),
// not before the verb, so there a name keeps its "n" (Exxon, O'Brien,
// Nixon). A word in "-in" before "on" may be the genitive subject of a
// necessive ("Rotichin on määrä juosta"), and keeps the reading of a
// genitive.
inline bool Name_In_Nominative_Place() {
    static constexpr RuleList kVerbs{U" on oli ovat olivat olisi ole ei tuli meni teki sai näki antoi voi "};
    static constexpr TextView kVerbEndings[] = {U"oi", U"ui", U"yi", U"oo", U"ee", U"uu", U"yy", U"öö"};
    const Text& word = S(0);
    if (word.size() < 3 || word.back() != U'n' || LCase_Char(word[word.size() - 2]) == U'i') return false;
    if (S(1) != TextView(U" ")) return false;
    const Text& next = S(2);
    if (next.size() < 2 || !Is_Letter(next[0]) || Is_Upper(next[0])) return false;
    if (In_List_Lower(next, kVerbs)) return true;
    for (const TextView ending : kVerbEndings)
        if (Ends_With(next, ending)) return true;
    return false;
}

}  // namespace quorva
