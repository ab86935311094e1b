// A relative clause that "who" or "which" opens after a noun: the pronoun
// is "joka" (after a plural noun "jotka"), never the question word "kuka"
// or "mikä", and Finnish sets the clause off with commas ("The man who
// lives here is kind.": Mies, joka asuu täällä, on kiltti). The clause ends
// where the verb of the main clause follows the clause's own verb, or at a
// mark of the sentence. "which" after a comma tells of the whole clause
// before it and keeps "mikä".
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

// The source slot of the relative pronoun of an open clause, 0 when none is
// open; whether the clause's own verb was met.
long RelativeAt = 0;
bool RelativeVerbMet = false;
// The target slot of the pronoun.
long RelativeSlot = 0;

constexpr const char32_t* kMainVerbsAfterClause =
    U" is are was were has have had will would can could must should may might does did do ";

// Plural nouns without a plural ending.
constexpr const char32_t* kPluralNouns = U" people children men women police ";
// Subject pronouns.
constexpr const char32_t* kSubjectPronouns = U" i you he she we they it ";
// Words that open a subject of a clause.
constexpr const char32_t* kSubjectOpeners = U" i you he she we they the my your his her our their this ";

// The separator slot before the current word holds a plain blank: a comma
// goes into it.
void Comma_Before_Current() {
    if (TargetIndex > 1 && T(-1) == U" ") T(-1) = U", ";
}

}  // namespace

void Relative_Clause() {
    if (ClassCodes.empty() || SourceIndex < 3) {
        RelativeAt = 0;
        return;
    }
    if (RelativeAt > 0) {
        // A mark of the sentence ends the clause: its comma stands.
        for (long k = RelativeAt + 1; k < SourceIndex; k += 2)
            if (SourceWords[k] != U" ") RelativeAt = 0;
        if (RelativeAt == 0 || S(-1) != U" ") {
            RelativeAt = 0;
            return;
        }
        // A verb rule that read "kuka" as a subject of its own left the
        // question word.
        if (RelativeVerbMet && TargetWords[RelativeSlot] == U"kuka") TargetWords[RelativeSlot] = U"joka";
        if (WordClass == 3 || WordClass == 95 || In_List_Lower(SourceWord, kMainVerbsAfterClause)) {
            if (!RelativeVerbMet) {
                RelativeVerbMet = true;
            } else if (In_List_Lower(SourceWord, kMainVerbsAfterClause) && SourceIndex > RelativeAt + 4) {
                // A verb with a subject pronoun of its own belongs to a
                // clause inside the relative one ("the things they can
                // do"): no comma.
                if (!In_List_Lower(S(-2), kSubjectPronouns)) Comma_Before_Current();
                RelativeAt = 0;
            }
        }
        return;
    }
    const Text& word = SourceWord;
    if (word.size() != 3 && word.size() != 5) return;
    if (word != U"who" && word != U"which") return;
    // The pronoun alone: a phrase it heads ("who knows": kukapa tietää)
    // keeps its words.
    if (!CodesEnd(U"01") || S(-1) != U" " || S(1) != U" " || !InList(LCase(T(0)), U" kuka mikä joka "))
        return;
    const bool plural =
        PrevPlural > 0 || TagAt(TargetIndex - 2) == U"22" || In_List_Lower(S(-2), kPluralNouns);
    // A subject of the clause's own after the pronoun makes it the object
    // ("the car which he bought": jonka hän osti).
    const bool object = S(2) != U"" && In_List_Lower(S(2), kSubjectOpeners);
    // "kuka" after a noun is made the relative by the verb's own rules,
    // which know the clause's person; "mikä" is the relative here.
    // "which" after a plural noun before a singular verb tells of the
    // whole clause before it ("for 30 years, which is great"): "mikä".
    if (word == U"which" && !(plural && In_List_Lower(S(2), U" is was has ")))
        T(0) = plural ? U"jotka" : object ? U"jonka" : U"joka";
    Comma_Before_Current();
    RelativeAt = SourceIndex;
    RelativeSlot = TargetIndex;
    RelativeVerbMet = false;
}

}  // namespace quorva
