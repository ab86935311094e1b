// "Kenellä on ...?": a question word, an adessive in -lla/-llä and "on"
// become "who does the X have"; "on" is consumed.
#include "fien/stage10/fien_stage10_extra.h"
#include "fien/word_tools/word_tools.h"
#include "sentence/rule_helpers.h"
#include "fien/word_tools/word_tests.h"
#include "fien/word_tools/text_equality.h"

namespace quorva {

using namespace std::string_view_literals;

void Adessive_Question_Have(long& handled) {
    const Text Auxiliary = Plural > 0 ? Text(U"do") : Text(U"does");
    if (!(Ending_In(S(0), 3, U" lla llä ") && In_Short_List(T(-2), U" what where when why how ") &&
          S(2) == U"on"sv))
        return;
    T(-2) = T(-2) + U" " + Auxiliary;
    Restore_Word_Case();
    T(0) = U"the " + T(0) + U" have";
    Append_Code(U"88");
    Consume(2);
    handled = 1;
}

}  // namespace quorva
