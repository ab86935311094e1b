// Text boxes hold their text as the program sees it: UTF-32 with CR LF line
// breaks, positions counting a CR LF as two characters. The widgets of the
// front hold UTF-16 with "\n" line breaks. These functions convert the text
// and the caret and selection positions between the two.
#pragma once

#include <string>
#include <string_view>

#include "runtime/text.h"

namespace quorva {

// CR LF, a lone CR and a lone LF all become "\n".
std::u16string To_Widget_Text(TextView text);
// "\n" (and "\r\n", "\r") becomes CR LF; unpaired surrogates become U+FFFD.
Text From_Widget_Text(std::u16string_view text);
// A 0-based position in `text` to the same place in To_Widget_Text(text). A
// position between the CR and the LF of a line break maps to after the break;
// positions beyond the end map to the end.
long To_Widget_Position(TextView text, long position);
// The inverse, for a position in To_Widget_Text(text).
long From_Widget_Position(TextView text, long position);

}  // namespace quorva
