// A sentence that says what is somewhere ("There is a cat in the house")
// opens in Finnish with the place, then "olla", then what is there:
// "Talossa on kissa", "Helsingissä on paljon ihmisiä". English puts the
// place last and "there" first; the rule tiers leave the Finnish in the
// English order ("On kissa talossa"), so the finished sentence is turned
// here. A singular noun with no article speaks of an amount of something
// and takes the partitive ("Lasissa on vettä").
#include "enfi/declension/finnish_endings.h"
#include "enfi/shared/enfi_shared_rules.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

namespace {

// The next slot from `j` on whose text is not blank; 0 when none is left
// before `last`.
long Next_Word_Slot(long j, long last) {
    for (; j <= last; ++j)
        if (!Trim(TargetWords[j]).empty()) return j;
    return 0;
}

bool Is_Place_Case(const Text& phrase) {
    const Text last = LCase(Mid(phrase, InStrRev(phrase, U" ") + 1));
    return Len(last) > 4 && Ends_In(last, 3, U" ssa ssä lla llä ");
}

}  // namespace

void Existential_Place_First() {
    if (!Lower_Is(SourceWords[1], U"there") || SourceWords[2] != U" " ||
        !In_List_Lower(SourceWords[3], U" is are was were ") || SourceWords[4] != U" ")
        return;
    const long last = TargetIndex;
    long verb = Next_Word_Slot(1, last);
    // "there was" and "there were", which no phrase of the dictionary
    // joins, stand as "siellä" and the English verb: "oli" alone.
    if (verb > 0 && Lower_Is(Trim(TargetWords[verb]), U"siellä")) {
        const long past = Next_Word_Slot(verb + 1, last);
        if (past == 0 || !In_List_Lower(Trim(TargetWords[past]), U" was were ")) return;
        TargetWords[verb].clear();
        if (TargetWords[verb + 1] == U" ") TargetWords[verb + 1].clear();
        verb = past;
        TargetWords[verb] = U"oli";
    }
    if (verb == 0 || !In_List_Lower(Trim(TargetWords[verb]), U" on ovat oli olivat ")) return;
    const long subject = Next_Word_Slot(verb + 1, last);
    if (subject == 0) return;

    // A mass noun with no article before a preposition or the closing mark:
    // its partitive singular ("On aikaa", "Lasissa on vettä").
    const Text english = LCase(SourceWords[5]);
    Text& thing = TargetWords[subject];
    if (In_List_Lower(SourceWords[3], U" is was ") && subject == verb + 2 && CodeAt(subject) == U"01" &&
        SourceWords[5] == english &&
        (SourceWords[6] != U" " || In_List_Lower(SourceWords[7], U" in on at ")) &&
        !InList(english, U" a an the this that these those some any no many much few several one ") &&
        Val(english) == 0 && !Ends_With(english, U"s") && !Contains(Trim(thing), U" ") &&
        !Finnish_Headword_Classes(LCase(Trim(thing))).empty()) {
        Text noun = Trim(thing);
        Get_Finnish_Endings(1, noun);
        Text partitive;
        if (Finnish_Form(noun, 7, partitive) && !partitive.empty()) thing = partitive;
    }
    // The English place is one plain noun phrase after "in", "on" or "at"
    // that ends the sentence: no "of", relative clause or list.
    long preposition = 0;
    for (long i = 5; i < SourceCount && preposition == 0; i += 2)
        if (In_List_Lower(SourceWords[i], U" in on at ")) preposition = i;
    if (preposition == 0) return;
    for (long i = preposition + 1; i <= SourceCount; ++i) {
        const Text token = LCase(Trim(SourceWords[i]));
        if (i % 2 == 0 && !token.empty() && i < SourceCount) return;
        if (InList(token, U" of and or but who which that where when with from for to by , ")) return;
    }
    // The place: the last words, each in the inessive or adessive ("isossa
    // talossa"), after their case preposition (its slot emptied), with the
    // sentence's closing mark after them.
    long place = 0;
    for (long j = last; j > subject && place == 0; --j)
        if (!InList(Trim(TargetWords[j]), U" . ! ") && !Trim(TargetWords[j]).empty()) place = j;
    if (place == 0) return;
    long start = place;
    for (long j = place; j > subject + 1;) {
        const Text word = Trim(TargetWords[j]);
        if (word.empty() || word == U" ") {
            --j;
            continue;
        }
        if (!InList(CodeAt(j), U" 01 05 ") || !Is_Place_Case(word) || Contains(TargetWords[j], U",")) break;
        start = j;
        --j;
    }
    if (!Is_Place_Case(Trim(TargetWords[start])) || start <= subject + 1) return;
    const bool after_preposition =
        CodeAt(start - 2) == U"90" || (CodeAt(start - 2) == U"88" && Trim(TargetWords[start - 2]).empty());
    if (!after_preposition || start - 2 <= subject) return;
    // Only the closing mark may stand after the place.
    for (long j = place + 1; j <= last; ++j)
        if (!InList(Trim(TargetWords[j]), U" . ! ") && !Trim(TargetWords[j]).empty()) return;
    // What is there, between the verb and the place: words of its own.
    for (long j = subject; j < start - 2; ++j)
        if (Contains(TargetWords[j], U",")) return;

    Text phrase;
    for (long j = start; j <= place; ++j) {
        const Text word = Trim(TargetWords[j]);
        if (!word.empty()) phrase += (phrase.empty() ? Text() : Text(U" ")) + word;
        TargetWords[j].clear();
    }
    // The blanks left between what is there and the closing mark go too.
    for (long j = start - 1; j > subject && Trim(TargetWords[j]).empty(); --j)
        TargetWords[j].clear();
    Text& be = TargetWords[verb];
    be = phrase + U" " + LCase(Trim(be));
}

}  // namespace quorva
