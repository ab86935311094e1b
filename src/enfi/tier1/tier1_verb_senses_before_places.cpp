// Verbs whose English word has a sense of being somewhere: "live" is
// "asua" where a place follows it ("I live in Helsinki": asun Helsingissä,
// "they live abroad": he asuvat ulkomailla) and "elää" otherwise ("he lived
// to ninety", "we live in hope" keeps the sense of being alive).
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// Words that say where right after the verb.
constexpr const char32_t* kPlaceWords = U" at near abroad here there nearby overseas locally next ";
// After "in" a place begins with a name or a determiner: "in Helsinki",
// "in a flat", "in the city", "in their home"; after "with" the people one
// lives with: "with his parents" (but "live with the pain": elää).
constexpr const char32_t* kPlaceOpeners = U" a an the my your his her its our their this that these those ";
constexpr const char32_t* kPossessives = U" my your his her our their ";

constexpr struct {
    const char32_t* english;  // the English forms, blank-framed
    const char32_t* general;
    const char32_t* of_place;
} kPlaceSenses[] = {
    {U" live lives lived living ", U"elää", U"asua"},
};

}  // namespace

void Verb_Sense_Before_Place() {
    if (WordClass != 3 || S(1) != U" ") return;
    const Text english = LCase(SourceWord);
    const Text next = LCase(S(2));
    bool place = InList(next, kPlaceWords);
    if ((next == U"in" || next == U"with") && S(3) == U" ") {
        const Text& after = S(4);
        place = next == U"in" ? Capital_Proof(after) || In_List_Lower(after, kPlaceOpeners)
                              : In_List_Lower(after, kPossessives);
    }
    if (!place) return;
    for (const auto& sense : kPlaceSenses) {
        if (!InList(english, sense.english)) continue;
        if (T(0) == sense.general)
            T(0) = sense.of_place;
        else if (Starts_With(T(0), Text(sense.general) + U" "))
            T(0) = Text(sense.of_place) + Mid(T(0), Len(Text(sense.general)) + 1);
    }
}

}  // namespace quorva
