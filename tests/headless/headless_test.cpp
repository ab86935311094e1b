// Headless mode: the main window's forms driven without a display, from text
// in to the right pane out.
#include "shell/headless.h"

#include <gtest/gtest.h>

#include "ui/services.h"
#include "windows/forms.h"

using namespace quorva;

TEST(Headless, TranslatesTheLeftPaneIntoTheRightInTheChosenDirection) {
    ScopedScriptedUi ui;
    Text result = Headless_Translate(U"Talo on suuri.\nKissa nukkuu.\n", false);
    EXPECT_FALSE(Form1.Menu_6[1].Checked);
    EXPECT_TRUE(Form1.Menu_6[2].Checked);
    // The panes hold CR LF line breaks.
    EXPECT_EQ(Form1.Text1[0].Text, U"Talo on suuri.\r\nKissa nukkuu.\r\n");
    // The result is the right pane, one line for each line of the source.
    EXPECT_EQ(result, Form1.Text1[1].Text);
    EXPECT_NE(Trim(result), U"");
    EXPECT_EQ(Len(result) - Len(Replace(result, CRLF, U"")), 4);

    result = Headless_Translate(U"The house is big.", true);
    EXPECT_TRUE(Form1.Menu_6[1].Checked);
    EXPECT_FALSE(Form1.Menu_6[2].Checked);
    EXPECT_EQ(Form1.Text1[0].Text, U"The house is big.");
    EXPECT_NE(Trim(result), U"");

    // Back to Finnish to English; an empty text gives an empty pane and no box.
    EXPECT_EQ(Headless_Translate(U"", false), U"");
    EXPECT_FALSE(Form1.Menu_6[1].Checked);
    EXPECT_TRUE(ui.Boxes.empty());
}

TEST(Headless, StartsTheMainWindowOnceWithoutADisplay) {
    Start_Headless_Forms();
    Start_Headless_Forms();
    EXPECT_TRUE(Form1.Loaded());
    EXPECT_TRUE(Form1.Visible);
    EXPECT_EQ(Active_Form(), &Form1);
}
