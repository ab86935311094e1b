// "tässä" and "tuossa" before a noun in the same case are "in this" and "in
// that" ("tässä talossa": in this house); standing alone they name the place
// itself: "Asun tässä" is "I live here", "Odota tuossa" "Wait there".
#include "fien/stage01/stage1_blocks.h"
#include "fien/stage01/stage1_text_tests.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/slots.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

bool Place_Demonstrative_Adverb() {
    const bool near = Lower_Is(S(0), U"tässä");
    if (!near && !Lower_Is(S(0), U"tuossa")) return false;
    if (T(0) != U"in this"sv && T(0) != U"in that"sv) return false;
    // A word in the inessive right after it is the noun it points at, or an
    // adjective before that noun.
    const Text next = LCase(S(2));
    if (Is_Word(S(1), U" "sv) && (Ends_With(next, U"ssa") || Ends_With(next, U"ssä"))) return false;
    T(0) = near ? U"here" : U"there";
    return false;
}

}  // namespace quorva
