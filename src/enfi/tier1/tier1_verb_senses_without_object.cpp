// Verbs whose English word has one sense with an object and another without
// one: "leave" is "jättää" when something is left ("he left the room": jätti
// huoneen) and "lähteä" when the subject goes away ("she left early", "why
// did you leave?").
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// Words that open no object after the verb: adverbs of time, place and
// manner, and prepositions.
constexpr const char32_t* kNoObjectWords =
    U" for at on in from after before by early late now then today tomorrow yesterday tonight soon "
    U"again home here there immediately quickly already together and but or because when if so ";

constexpr struct {
    const char32_t* english;  // the English forms, blank-framed
    const char32_t* transitive;
    const char32_t* intransitive;
} kObjectSenses[] = {
    {U" leave leaves left leaving ", U"jättää", U"lähteä"},
};

}  // namespace

void Verb_Sense_Without_Object() {
    if (WordClass != 3) return;
    const Text english = LCase(SourceWord);
    // A passive ("they were left behind") keeps the sense with an object,
    // and a word set off by punctuation before it ("Smith, left, and ...")
    // is no verb of going.
    if (SourceIndex > 2 &&
        (S(-1) != U" " || In_List_Lower(S(-2), U" is are am was were be been being get gets got ")))
        return;
    // The next source word: none, or a punctuation mark, at the sentence's
    // or clause's end.
    const bool clause_ends = S(1) != U" " || Trim(S(2)).empty();
    if (!clause_ends && !In_List_Lower(S(2), kNoObjectWords)) return;
    for (const auto& sense : kObjectSenses) {
        if (!InList(english, sense.english)) continue;
        if (T(0) == sense.transitive)
            T(0) = sense.intransitive;
        else if (Starts_With(T(0), Text(sense.transitive) + U" "))
            T(0) = Text(sense.intransitive) + Mid(T(0), Len(Text(sense.transitive)) + 1);
    }
}

}  // namespace quorva
