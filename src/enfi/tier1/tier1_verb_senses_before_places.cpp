// Verbs whose English word has a sense of being or settling somewhere:
// "live" is "asua" where a place follows it ("I live in Helsinki": asun
// Helsingissä, "they live abroad": he asuvat ulkomailla) and "elää"
// otherwise ("he lived to ninety", "we live in hope" keeps the sense of
// being alive); "move" is "muuttaa" where the new home follows it ("They
// moved to Tampere", "we moved into a flat", "she moved abroad") and
// "liikkua" otherwise ("the car moved slowly").
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// After a preposition a place begins with a name or a determiner: "in
// Helsinki", "in a flat", "to the city", "into their home"; after "with"
// the people one lives with: "with his parents" (but "live with the pain":
// elää).
constexpr const char32_t* kPlaceOpeners = U" a an the my your his her its our their this that these those ";
constexpr const char32_t* kPossessives = U" my your his her our their ";

constexpr struct {
    const char32_t* english;  // the English forms, blank-framed
    const char32_t* general;
    const char32_t* of_place;
    const char32_t* place_words;   // words that say where right after the verb
    const char32_t* prepositions;  // prepositions before a place that opens as above
} kPlaceSenses[] = {
    {U" live lives lived living ", U"elää", U"asua",
     U" at near abroad here there nearby overseas locally next ", U" in "},
    {U" move moves moved moving ", U"liikkua", U"muuttaa", U" abroad away here there overseas home ",
     U" to into "},
};

}  // namespace

void Verb_Sense_Before_Place() {
    if (WordClass != 3 || S(1) != U" ") return;
    const Text english = LCase(SourceWord);
    const Text next = LCase(S(2));
    for (const auto& sense : kPlaceSenses) {
        if (!InList(english, sense.english)) continue;
        bool place = InList(next, sense.place_words);
        if (S(3) == U" " && (next == U"with" || InList(next, sense.prepositions))) {
            const Text& after = S(4);
            place = next == U"with" ? In_List_Lower(after, kPossessives)
                                    : Capital_Proof(after) || In_List_Lower(after, kPlaceOpeners);
        }
        if (!place) return;
        if (T(0) == sense.general)
            T(0) = sense.of_place;
        else if (Starts_With(T(0), Text(sense.general) + U" "))
            T(0) = Text(sense.of_place) + Mid(T(0), Len(Text(sense.general)) + 1);
    }
}

}  // namespace quorva
