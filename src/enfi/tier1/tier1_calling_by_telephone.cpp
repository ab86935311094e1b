// "call" with a person or an institution as its whole object is calling
// them by telephone, "soittaa", which takes the allative ("He called the
// police": hän soitti poliisille, "She called him.": hän soitti hänelle).
// A name as the whole object is the person called ("I called Anna last
// night": soitin Annalle). "call" followed by the name it gives ("They
// called the boy Tom") keeps the sense of naming, "kutsua", and so does
// "call" with any other word after its object.
#include "sentence/lookup_state.h"
#include "sentence/rule_helpers.h"

namespace quorva {

namespace {

constexpr const char32_t* kCallForms = U" call calls called calling ";
constexpr const char32_t* kDeterminers = U" the a an my your his her our their its this that ";
constexpr const char32_t* kObjectPronouns = U" me you him her us them ";
// Words after the object that end the verb phrase: a name given would
// stand there instead.
constexpr const char32_t* kAfterObject =
    U" and or but to for at on in from about after before when while because yesterday today tomorrow "
    U"again immediately later then now back last this every tonight twice once yet ";

// The English word at source slot `k` ends the verb's object: a mark or the
// sentence's end follows, or a word that begins something else.
bool Object_Ends_At(long k) {
    const Text& separator = SourceWords[k + 1];
    if (separator == U" ") return In_List_Lower(SourceWords[k + 2], kAfterObject);
    // A quotation or a bracket after the object is the name given ("called
    // her "the greatest").
    for (const Char c : separator)
        if (c == U'"' || c == U'\u201C' || c == U'\u201D' || c == U'(' || c == U'\'') return false;
    return true;
}

}  // namespace

void Calling_By_Telephone() {
    if (WordClass != 3 || S(1) != U" " || !In_List_Lower(SourceWord, kCallForms)) return;
    if (!Starts_With(T(0) + U" ", U"kutsua ")) return;
    const Text next = LCase(S(2));
    bool telephone = false;
    // "her" before a word of its own is the determiner ("called her friend").
    if (InList(next, kObjectPronouns) && Object_Ends_At(SourceIndex + 2))
        telephone = true;
    else if (InList(next, kDeterminers) && S(3) == U" " && !S(4).empty() && Lower_Proof(S(4)))
        telephone = Object_Ends_At(SourceIndex + 4);
    else if (Len(S(2)) > 1 && !Lower_Proof(S(2)) && Is_Lower(S(2)[1]))
        telephone = Object_Ends_At(SourceIndex + 2);
    if (telephone) T(0) = U"soittaa" + Mid(T(0), 7);
}

}  // namespace quorva
