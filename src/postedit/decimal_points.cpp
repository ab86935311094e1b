// Finnish writes the decimal comma ("10,75 miljoonaa", "34,2 prosenttia"),
// English the decimal point ("10.75 million", "34.2 percent"). Finnish never
// groups thousands with a comma (it writes "30 000"), so a comma between two
// digits is always a decimal comma.
#include "postedit/post_editing.h"
#include "runtime/fast_find.h"

namespace quorva {

void Decimal_Points(Text& s) {
    for (size_t at = Find_Char(s, U','); at != Text::npos; at = Find_Char(s, U',', at + 1)) {
        if (at == 0 || at + 1 >= s.size() || !Is_Digit(s[at - 1]) || !Is_Digit(s[at + 1])) continue;
        // Only a number: not a code that runs letters and digits together.
        size_t start = at - 1;
        while (start > 0 && Is_Digit(s[start - 1]))
            --start;
        if (start > 0 && Is_Letter(s[start - 1])) continue;
        s[at] = U'.';
    }
}

}  // namespace quorva
