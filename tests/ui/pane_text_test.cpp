// Pane text between the model (UTF-32, CR LF) and the widgets (UTF-16, LF):
// the text and every caret position must land on the same place.
#include "ui/pane_text.h"

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace quorva;

TEST(PaneText, LineBreaksAndWideCharactersConvertBothWays) {
    struct Case {
        Text model;
        std::u16string widget;
        Text back;  // the model text that the widget text gives back
    };
    const Case cases[] = {
        {U"", u"", U""},
        {U"yksi\r\nkaksi", u"yksi\nkaksi", U"yksi\r\nkaksi"},
        {U"a\nb\rc", u"a\nb\nc", U"a\r\nb\r\nc"},  // lone LF and CR become CR LF
        {U"\r\n\r\n", u"\n\n", U"\r\n\r\n"},
        {U"p\u00e4iv\u00e4 \U0001F600!", u"p\u00e4iv\u00e4 \U0001F600!", U"p\u00e4iv\u00e4 \U0001F600!"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(To_Widget_Text(c.model), c.widget);
        EXPECT_EQ(From_Widget_Text(c.widget), c.back);
    }
    // Text pasted from elsewhere may hold CR LF or paragraph separators.
    EXPECT_EQ(From_Widget_Text(u"a\r\nb\u2029c"), U"a\r\nb\r\nc");
    // A value beyond Unicode becomes one replacement character, and the
    // positions after it count it as one.
    const Text beyond = {U'a', static_cast<Char>(0x110000), U'b'};
    EXPECT_EQ(To_Widget_Text(beyond), u"a\uFFFDb");
    EXPECT_EQ(Widget_Text_Length(beyond), 3u);
    EXPECT_EQ(To_Widget_Position(beyond, 3), 3);
    // A broken surrogate is replaced, never passed on.
    EXPECT_EQ(From_Widget_Text(std::u16string(1, char16_t(0xD800)) + u"x"), U"\uFFFDx");
}

TEST(PaneText, PositionsMapAcrossLineBreaksAndSurrogatePairs) {
    const Text model = U"ab\r\nc\U0001F600d";  // widget: "ab\nc" + pair + "d"
    struct Case {
        long model_position;
        long widget_position;
    };
    const Case cases[] = {{0, 0}, {2, 2}, {4, 3}, {5, 4}, {6, 6}, {7, 7}};
    for (const Case& c : cases) {
        EXPECT_EQ(To_Widget_Position(model, c.model_position), c.widget_position) << c.model_position;
        EXPECT_EQ(From_Widget_Position(model, c.widget_position), c.model_position) << c.widget_position;
    }
    // Between CR and LF: after the break. Past the end: the end.
    EXPECT_EQ(To_Widget_Position(model, 3), 3);
    EXPECT_EQ(To_Widget_Position(model, 99), 7);
    EXPECT_EQ(From_Widget_Position(model, 99), 7);
}

// The front pushes a pane's text only when ShownText says it changed: a
// change it misses would leave the widget showing an old text, which the
// next keystroke would then pull back over the program's.
TEST(PaneText, ShownTextNoticesEveryChangeOfShortAndLongTexts) {
    const size_t whole = ShownText::kKeptWhole;
    Text long_text;
    for (size_t i = 0; long_text.size() < 3 * whole; ++i)
        long_text += U"rivi " + std::u32string(1, static_cast<Char>(U'a' + i % 26)) + U"\r\n";
    const Text short_text = U"Talo on suuri.\r\nSe on punainen.";
    for (const Text& shown : {Text(), short_text, long_text}) {
        ShownText kept;
        EXPECT_FALSE(kept.Same(shown)) << "nothing shown yet";
        kept.Keep(shown);
        EXPECT_TRUE(kept.Same(shown));
        const size_t n = shown.size();
        // Same length, one character changed at the start, the middle, the
        // end; two characters swapped; a character added or removed.
        std::vector<Text> changed;
        for (size_t at : {size_t{0}, n / 2, n ? n - 1 : 0}) {
            if (n == 0) break;
            Text t = shown;
            t[at] = t[at] == U'x' ? U'y' : U'x';
            changed.push_back(t);
        }
        if (n >= 2 && shown[0] != shown[n / 2]) {
            Text t = shown;
            std::swap(t[0], t[n / 2]);
            changed.push_back(t);
        }
        changed.push_back(shown + U"!");
        if (n) changed.push_back(shown.substr(0, n - 1));
        for (const Text& t : changed)
            EXPECT_FALSE(kept.Same(t)) << "length " << n;
        kept.Forget();
        EXPECT_FALSE(kept.Same(shown));
    }
    // The long text is one that only its fingerprint stands for.
    EXPECT_GT(long_text.size(), whole);
}
