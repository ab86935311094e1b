// "order" says two things: a thing ordered is bought or booked, "tilata"
// ("Order two beers.": tilaa kaksi olutta, "She ordered a pizza.": hän tilasi
// pizzan), while a person ordered, mostly to do something, is commanded,
// "käskeä" ("He ordered them to leave.": käski heidät lähtemään). An order
// of an action ("ordered an investigation", "ordered the closure") keeps the
// command's sense, "määrätä" as the entry gives it.
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

constexpr const char32_t* kOrderForms = U" order orders ordered ordering ";
// Words that open a counted or indefinite thing as the object.
constexpr const char32_t* kThingOpeners =
    U" a an some another more two three four five six seven eight nine ten twelve twenty dozen ";
// Determiners of a definite object, a thing ordered only where the verb
// opens the sentence as the imperative ("Order the pizza.").
constexpr const char32_t* kDefiniteOpeners = U" the this that these those your our my his their ";
// The endings of nouns of an action or a state, which are commanded, not
// bought.
constexpr const char32_t* kActionEndings = U" tion sion ment ance ence ure ";

// The object is followed, within the sentence's next words, by "to" and a
// word: the person ordered to do it ("ordered the men to leave").
bool To_Follows_The_Object() {
    for (long k = SourceIndex + 2; k <= SourceIndex + 12 && k < SourceCount; k += 2) {
        if (SourceWords[k + 1] != U" ") return false;
        if (Lower_Is(SourceWords[k], U"to")) return true;
    }
    return false;
}

// The noun that the determiner at slot `k` opens, the first word after it
// that ends the phrase or the sentence's last word before a mark.
bool Action_Noun_After(long k) {
    for (long j = k + 2; j <= k + 8 && j <= SourceCount; j += 2) {
        const Text word = LCase(SourceWords[j]);
        const bool last = SourceWords[j + 1] != U" " || j + 2 > SourceCount ||
                          In_List_Lower(SourceWords[j + 2], U" for from of and or to in at on by with ");
        if (last) {
            for (long length = 3; length <= 4; ++length)
                if (Len(word) > length + 2 && InList(Right(word, length), kActionEndings)) return true;
            return false;
        }
    }
    return false;
}

}  // namespace

void Ordering_A_Thing() {
    if (WordClass != 3 || S(1) != U" " || !In_List_Lower(SourceWord, kOrderForms)) return;
    const bool command = Starts_With(T(0) + U" ", U"käskeä ");
    if (!command && !Starts_With(T(0) + U" ", U"määrätä ")) return;
    // A passive ("was ordered to leave") is said of the person commanded.
    if (SourceIndex > 2 && In_List_Lower(S(-2), U" is are am was were be been being get got ")) return;
    const Text next = LCase(S(2));
    const bool imperative = SourceIndex == 1;
    const bool counted = InList(next, kThingOpeners) || (!next.empty() && Is_Digit(next[0]));
    if (!counted && !(imperative && InList(next, kDefiniteOpeners))) return;
    if (To_Follows_The_Object() || Action_Noun_After(SourceIndex + 2)) return;
    T(0) = U"tilata" + Mid(T(0), command ? 7 : 8);
}

}  // namespace quorva
