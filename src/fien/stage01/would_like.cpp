// The conditional of "haluta" is the polite wish: "Haluaisin kahvia" I would
// like coffee, "Haluaisitko tulla?" would you like to come. The dictionary's
// "want" stays for the other forms ("Haluan kahvia": I want coffee).
#include "fien/stage01/stage1_blocks.h"
#include "fien/word_tools/text_equality.h"
#include "fien/word_tools/word_tests.h"
#include "sentence/rule_helpers.h"
#include "sentence/slots.h"

namespace quorva {

using namespace std::string_view_literals;

bool Would_Like() {
    if (WordClass != 3 || !Starts_With_Lower(S(0), U"haluaisi")) return false;
    T(0) = Replace_Word(T(0), U"want", U"like");
    return false;
}

}  // namespace quorva
