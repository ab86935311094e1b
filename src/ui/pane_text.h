// Text boxes hold their text as the program sees it: UTF-32 with CR LF line
// breaks, positions counting a CR LF as two characters. The widgets of the
// front hold UTF-16 with "\n" line breaks. These functions convert the text
// and the caret and selection positions between the two.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "runtime/text.h"

namespace quorva {

// CR LF, a lone CR and a lone LF all become "\n".
std::u16string To_Widget_Text(TextView text);
// The length of To_Widget_Text(text), and the same text written to `out`,
// which has room for that many units: the front fills the widget's own
// string with it, without an intermediate copy of a long pane.
size_t Widget_Text_Length(TextView text);
void Write_Widget_Text(TextView text, char16_t* out);
// "\n" (and "\r\n", "\r") becomes CR LF; unpaired surrogates become U+FFFD.
Text From_Widget_Text(std::u16string_view text);
// A 0-based position in `text` to the same place in To_Widget_Text(text). A
// position between the CR and the LF of a line break maps to after the break;
// positions beyond the end map to the end.
long To_Widget_Position(TextView text, long position);
// The inverse, for a position in To_Widget_Text(text).
long From_Widget_Position(TextView text, long position);

// What a pane last showed, so that the front pushes a text only when the
// program changed it. A short text is kept as it is; a long one only as
// its length and a 64-bit fingerprint of its characters, so that a pane of
// many megabytes is not held a second time beside the program's own text.
class ShownText {
  public:
    // The texts that are kept whole are at most this long.
    static constexpr size_t kKeptWhole = 1 << 16;

    bool Same(TextView text) const;
    void Keep(TextView text);
    // Nothing shown yet: the next Same is false.
    void Forget();

  private:
    bool known_ = false;
    Text whole_;
    size_t size_ = 0;
    uint64_t fingerprint_ = 0;
};

// A 64-bit fingerprint of the characters of `text`, four independent lanes
// so that it runs at about the speed of a memory compare.
uint64_t Text_Fingerprint(TextView text);

}  // namespace quorva
