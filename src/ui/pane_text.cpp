#include "ui/pane_text.h"

namespace quorva {

namespace {
// The widget units that the model character at `i` takes, and how many model
// characters form that unit (2 for CR LF).
struct Step {
    long widget_units;
    long model_chars;
};

Step Step_At(TextView text, size_t i) {
    Char c = text[i];
    if (c == U'\r') return {1, (i + 1 < text.size() && text[i + 1] == U'\n') ? 2L : 1L};
    if (c == U'\n') return {1, 1};
    return {c > 0xFFFF ? 2L : 1L, 1};
}
}  // namespace

std::u16string To_Widget_Text(TextView text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        Char c = text[i];
        Step step = Step_At(text, i);
        if (c == U'\r' || c == U'\n') {
            out += u'\n';
        } else if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            out += u'\uFFFD';
        } else if (c > 0xFFFF) {
            Char v = c - 0x10000;
            out += static_cast<char16_t>(0xD800 + (v >> 10));
            out += static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += static_cast<size_t>(step.model_chars);
    }
    return out;
}

Text From_Widget_Text(std::u16string_view text) {
    Text out;
    out.reserve(text.size() + text.size() / 32);
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t u = text[i];
        if (u == u'\r') {
            out += CRLF;
            if (i + 1 < text.size() && text[i + 1] == u'\n') ++i;
        } else if (u == u'\n' || u == u'\u2029' || u == u'\u2028') {
            // Qt's document text may hold paragraph and line separators.
            out += CRLF;
        } else if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 &&
                   text[i + 1] <= 0xDFFF) {
            out += static_cast<Char>(0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            out += U'\uFFFD';
        } else {
            out += static_cast<Char>(u);
        }
    }
    return out;
}

long To_Widget_Position(TextView text, long position) {
    long widget = 0;
    long model = 0;
    size_t i = 0;
    while (i < text.size() && model < position) {
        Step step = Step_At(text, i);
        widget += step.widget_units;
        model += step.model_chars;
        i += static_cast<size_t>(step.model_chars);
    }
    return widget;
}

long From_Widget_Position(TextView text, long position) {
    long widget = 0;
    long model = 0;
    size_t i = 0;
    while (i < text.size() && widget < position) {
        Step step = Step_At(text, i);
        widget += step.widget_units;
        model += step.model_chars;
        i += static_cast<size_t>(step.model_chars);
    }
    return model;
}

}  // namespace quorva
