/*
 * Converts text and positions between the program's UTF-32 and the widgets' UTF-16 one step at a
 * time, and tells whether a text differs from the one last kept. Length, writing and both position
 * mappings advance by the same Step_At, so they agree on how much each character or line break
 * takes. ShownText works apart from them: Keep records a text, and Same compares a later one with
 * that record.
 */
#include "ui/pane_text.h"

#include <bit>
#include <cstring>

namespace quorva {

namespace {
// The widget units that the model character at `i` takes, and how many model
// characters form that unit (2 for CR LF).
struct Step {
    long widget_units;
    long model_chars;
};

// CR LF gives {1, 2}, U+1F600 gives {2, 1} and a lone surrogate {1, 1}. The index must be below
// text.size(). model_chars is at least 1, so the loops that advance by it always end.
Step Step_At(TextView text, size_t i) {
    Char c = text[i];
    if (c == U'\r') return {1, (i + 1 < text.size() && text[i + 1] == U'\n') ? 2L : 1L};
    if (c == U'\n') return {1, 1};
    // A character beyond Unicode is shown as one replacement character.
    return {c > 0xFFFF && c <= 0x10FFFF ? 2L : 1L, 1};
}
}  // namespace

size_t Widget_Text_Length(TextView text) {
    size_t length = 0;
    for (size_t i = 0; i < text.size();) {
        Step step = Step_At(text, i);
        length += static_cast<size_t>(step.widget_units);
        i += static_cast<size_t>(step.model_chars);
    }
    return length;
}

// Each branch must write exactly the widget_units that Step_At reports, since To_Widget_Text sizes
// its buffer from them; one unit more would run past its end. No terminating zero is written.
void Write_Widget_Text(TextView text, char16_t* out) {
    for (size_t i = 0; i < text.size();) {
        Char c = text[i];
        Step step = Step_At(text, i);
        if (c == U'\r' || c == U'\n') {
            *out++ = u'\n';
        } else if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF)) {
            *out++ = u'\uFFFD';
        } else if (c > 0xFFFF) {
            // U+1F600 leaves v = 0xF600, whose upper bits 0x3D and lower ten bits 0x200 give the
            // pair 0xD83D 0xDE00.
            Char v = c - 0x10000;
            *out++ = static_cast<char16_t>(0xD800 + (v >> 10));
            *out++ = static_cast<char16_t>(0xDC00 + (v & 0x3FF));
        } else {
            *out++ = static_cast<char16_t>(c);
        }
        i += static_cast<size_t>(step.model_chars);
    }
}

std::u16string To_Widget_Text(TextView text) {
    std::u16string out(Widget_Text_Length(text), u'\0');
    Write_Widget_Text(text, out.data());
    return out;
}

Text From_Widget_Text(std::u16string_view text) {
    // Room for every line break to become two characters, so that a long
    // pane is converted without growing its copy on the way.
    size_t breaks = 0;
    for (char16_t u : text)
        breaks += u == u'\n' || u == u'\r' || u == u'\u2029' || u == u'\u2028';
    Text out;
    out.reserve(text.size() + breaks);
    for (size_t i = 0; i < text.size(); ++i) {
        char16_t u = text[i];
        if (u == u'\r') {
            out += CRLF;
            // Skips the LF of a CR LF, which would otherwise add a second break.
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

// In "a\r\nb", position 2 lies inside the break: the walk takes the CR LF whole, ends with model
// at 3 and returns 2, the place before the b.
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

// Only whole steps are taken, so a position between the halves of a surrogate pair maps to after
// that character. Zero or less gives 0.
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

uint64_t Text_Fingerprint(TextView text) {
    constexpr uint64_t k1 = 0x9E3779B185EBCA87ULL;
    constexpr uint64_t k2 = 0xC2B2AE3D27D4EB4FULL;
    constexpr uint64_t k3 = 0x165667B19E3779F9ULL;
    uint64_t lane[4] = {k1 + k2, k2, 0, 0 - k1};
    const Char* p = text.data();
    const size_t n = text.size();
    size_t i = 0;
    // Eight characters a round, two to each lane.
    for (; i + 8 <= n; i += 8) {
        // Lane l takes characters i + 2l and i + 2l + 1, copied with memcpy so that the read needs
        // no 8-byte alignment.
        for (int l = 0; l < 4; ++l) {
            uint64_t word;
            std::memcpy(&word, p + i + 2 * l, sizeof word);
            lane[l] = std::rotl(lane[l] + word * k2, 31) * k1;
        }
    }
    uint64_t h =
        std::rotl(lane[0], 1) + std::rotl(lane[1], 7) + std::rotl(lane[2], 12) + std::rotl(lane[3], 18);
    h += static_cast<uint64_t>(n) * k3;
    // The last one to seven characters, too few for a round, are mixed in singly.
    for (; i < n; ++i)
        h = std::rotl(h ^ (static_cast<uint64_t>(p[i]) * k3), 23) * k2;
    h ^= h >> 33;
    h *= k2;
    h ^= h >> 29;
    h *= k3;
    h ^= h >> 32;
    return h;
}

bool ShownText::Same(TextView text) const {
    if (!known_ || text.size() != size_) return false;
    // The limit must be the one Keep uses, as it decides which of whole_ and fingerprint_ is
    // filled.
    if (size_ <= kKeptWhole) return text == TextView(whole_);
    return Text_Fingerprint(text) == fingerprint_;
}

void ShownText::Keep(TextView text) {
    known_ = true;
    size_ = text.size();
    if (size_ <= kKeptWhole) {
        whole_.assign(text);
        fingerprint_ = 0;
    } else {
        // Swapping with an empty Text gives up the old buffer, which clear() could leave
        // allocated.
        Text().swap(whole_);
        fingerprint_ = Text_Fingerprint(text);
    }
}

void ShownText::Forget() {
    known_ = false;
    Text().swap(whole_);
    size_ = 0;
}

}  // namespace quorva
