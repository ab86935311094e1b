// Pane text between the model (UTF-32, CR LF) and the widgets (UTF-16, LF):
// the text and every caret position must land on the same place.
#include "ui/pane_text.h"

#include <gtest/gtest.h>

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
