// The window layer's model: events fired by setting properties, activation
// and focus as the original platform has them, arrays of controls, the
// scripted services.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/controls.h"
#include "ui/form.h"
#include "ui/services.h"

using namespace quorva;

namespace {

// A small window that records the events it receives.
class TestForm : public Form {
  public:
    explicit TestForm(std::string name = "TestForm") : Form(std::move(name)) {
        Combo.On_Click = [this] { Log.push_back("Combo_Click " + std::to_string(Combo.ListIndex())); };
        for (auto& option : Options)
            option.On_Click = [this, i = option.Index] {
                Log.push_back("Option_Click " + std::to_string(i));
            };
        Check.On_Click = [this] { Log.push_back("Check_Click " + std::to_string(Check.Value())); };
        for (auto& box : Boxes) {
            box.On_GotFocus = [this, i = box.Index] { Log.push_back("GotFocus " + std::to_string(i)); };
            box.On_LostFocus = [this, i = box.Index] { Log.push_back("LostFocus " + std::to_string(i)); };
        }
    }
    void Form_Load() override { Log.push_back("Load"); }
    void Form_Activate() override { Log.push_back("Activate"); }
    void Form_Resize() override { Log.push_back("Resize"); }

    ComboBox Combo{this, "Combo"};
    ControlArray<OptionButton> Options{this, "Options", {0, 1, 2}};
    CheckBox Check{this, "Check"};
    ControlArray<TextBox> Boxes{this, "Boxes", {0, 1}};
    ControlArray<Label> Gapped{this, "Gapped", {1, 2, 4}};
    std::vector<std::string> Log;
};

class UiModel : public ::testing::Test {
  protected:
    void SetUp() override { Reset_Ui_State(); }
    void TearDown() override { Reset_Ui_State(); }
};

TEST_F(UiModel, SettingListIndexFiresClickOnlyForAnItemOfTheList) {
    TestForm form;
    form.Combo.AddItem(U"talo");
    form.Combo.AddItem(U"auto");
    form.Combo.AddItem(U"kissa", 0);  // inserted before the others
    EXPECT_EQ(form.Combo.ListCount(), 3);
    EXPECT_EQ(form.Combo.List(0), U"kissa");
    EXPECT_EQ(form.Combo.List(5), U"");

    form.Combo.ListIndex(1);
    form.Combo.ListIndex(7);  // outside: nothing changes, no Click
    form.Combo.ListIndex(1);  // the same item again still fires
    EXPECT_EQ(form.Log, (std::vector<std::string>{"Combo_Click 1", "Combo_Click 1"}));
    EXPECT_EQ(form.Combo.Text, U"talo");

    form.Combo.ListIndex(-1);  // clears without a Click
    EXPECT_EQ(form.Combo.Text, U"");
    form.Combo.ListIndex(2);
    form.Combo.Clear();
    EXPECT_EQ(form.Combo.ListIndex(), -1);
    EXPECT_EQ(form.Combo.ListCount(), 0);
    EXPECT_EQ(form.Combo.Text, U"");
    EXPECT_EQ(form.Log.size(), 3u);
}

TEST_F(UiModel, RemovingItemsKeepsTheSelectionOnItsItem) {
    TestForm form;
    for (const char32_t* item : {U"a", U"b", U"c"})
        form.Combo.AddItem(item);
    form.Combo.ListIndex(2);
    form.Combo.RemoveItem(0);
    EXPECT_EQ(form.Combo.ListIndex(), 1);
    EXPECT_EQ(form.Combo.Text, U"c");
    form.Combo.RemoveItem(1);
    EXPECT_EQ(form.Combo.ListIndex(), -1);
    EXPECT_EQ(form.Combo.Text, U"");
}

TEST_F(UiModel, OptionValueFromCodeFiresClickAndClearsTheGroup) {
    TestForm form;
    form.Options[2].Value(true);
    form.Options[0].Value(true);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"Option_Click 2", "Option_Click 0"}));
    EXPECT_TRUE(form.Options[0].Value());
    EXPECT_FALSE(form.Options[1].Value());
    EXPECT_FALSE(form.Options[2].Value());
    form.Options[0].Value(false);  // clearing fires nothing
    EXPECT_EQ(form.Log.size(), 2u);

    // A check box fires when its value changes.
    form.Check.Value(vbChecked);
    form.Check.Value(vbChecked);
    form.Check.Value(vbUnchecked);
    EXPECT_EQ(form.Log.back(), "Check_Click 0");
    EXPECT_EQ(form.Log.size(), 4u);
}

TEST_F(UiModel, AnIndexTheArrayDoesNotHoldReadsEmptyAndDropsWrites) {
    TestForm form;
    EXPECT_TRUE(form.Gapped.Exists(4));
    EXPECT_FALSE(form.Gapped.Exists(3));
    EXPECT_EQ(form.Gapped.LBound(), 1);
    EXPECT_EQ(form.Gapped.UBound(), 4);
    form.Gapped[3].Caption = U"lost";
    EXPECT_EQ(form.Gapped[3].Caption, U"");
    form.Gapped[4].Caption = U"kept";
    EXPECT_EQ(form.Gapped[4].Caption, U"kept");
    std::vector<int> indexes;
    for (auto& label : form.Gapped)
        indexes.push_back(label.Index);
    EXPECT_EQ(indexes, (std::vector<int>{1, 2, 4}));
    // The scratch control is no control of the form.
    for (Control* control : form.Controls())
        EXPECT_NE(control->Full_Name(), "Gapped(3)");
}

TEST_F(UiModel, ActivationFiresOnlyWhenItMovesBetweenTheProgramsWindows) {
    TestForm main("Main");
    TestForm other("Other");
    main.Show();  // load, first resize, activate
    EXPECT_EQ(main.Log, (std::vector<std::string>{"Load", "Resize", "Activate"}));

    // Coming back from another application re-activates the same window: nothing.
    Form_Activated(main);
    EXPECT_EQ(main.Log.size(), 3u);

    other.Show();
    Form_Activated(main);  // back to the main window from the other one
    EXPECT_EQ(main.Log.back(), "Activate");
    EXPECT_EQ(main.Log.size(), 4u);

    // Showing a hidden window activates it again; its load and first resize
    // do not run twice.
    other.Hide();
    other.Show();
    EXPECT_EQ(other.Log, (std::vector<std::string>{"Load", "Resize", "Activate", "Activate"}));
}

TEST_F(UiModel, ActivationDuringBusyWorkWaitsUntilTheWorkEnds) {
    TestForm main("Main");
    TestForm other("Other");
    main.Show();
    other.Visible = true;
    {
        BusyScope busy;
        Form_Activated(other);
        Run_Pending_Activation();  // still busy: nothing
        EXPECT_TRUE(other.Log.empty());
    }
    Run_Pending_Activation();
    EXPECT_EQ(other.Log, (std::vector<std::string>{"Activate"}));
}

TEST_F(UiModel, FocusMovesWithEventsAndIsRefusedWhereTheOriginalFails) {
    TestForm form;
    form.Boxes[0].SetFocus();  // the form is hidden: ignored
    EXPECT_EQ(Focused_Control(), nullptr);
    EXPECT_TRUE(form.Log.empty());

    form.Show();
    form.Log.clear();
    form.Boxes[0].SetFocus();
    form.Boxes[0].SetFocus();  // already there: no second event
    form.Boxes[1].Visible = false;
    form.Boxes[1].SetFocus();  // hidden control: ignored
    form.Boxes[1].Visible = true;
    form.Boxes[1].SetFocus();
    EXPECT_EQ(form.Log, (std::vector<std::string>{"GotFocus 0", "LostFocus 0", "GotFocus 1"}));
    EXPECT_EQ(form.ActiveControl(), &form.Boxes[1]);
    EXPECT_TRUE(form.Boxes[1].Has_Focus());
}

TEST_F(UiModel, FocusInAnotherWindowActivatesItFirst) {
    TestForm main("Main");
    TestForm other("Other");
    main.Show();
    other.Show();
    main.Log.clear();
    main.Boxes[1].SetFocus();
    EXPECT_EQ(main.Log, (std::vector<std::string>{"Activate", "GotFocus 1"}));
    EXPECT_EQ(Active_Form(), &main);
}

TEST_F(UiModel, BusyWorkLetsOnlyEscAndMarkedMenuItemsThrough) {
    TestForm form;
    Menu quit(&form, "Menu_1", 1);
    Menu other(&form, "Menu_2", 1);
    quit.AllowedWhileBusy = true;
    EXPECT_TRUE(User_Event_Allowed(form.Combo));
    BusyScope busy;
    EXPECT_TRUE(Ui_Busy());
    EXPECT_FALSE(User_Event_Allowed(form.Combo));
    EXPECT_FALSE(User_Event_Allowed(form.Boxes[0], vbKeyT));
    EXPECT_TRUE(User_Event_Allowed(form.Boxes[0], vbKeyEscape));
    EXPECT_TRUE(User_Event_Allowed(quit));
    EXPECT_FALSE(User_Event_Allowed(other));
}

TEST_F(UiModel, FormMoveRunsResizeOnlyWhenTheSizeChanges) {
    TestForm form;
    form.Move(100, 100, form.Width, form.Height);
    EXPECT_TRUE(form.Log.empty());
    form.Move(1, 1, 20000, 12000);
    EXPECT_EQ(form.Log, (std::vector<std::string>{"Resize"}));
    EXPECT_EQ(form.Left, 1);
    EXPECT_GT(form.ScaleHeight(), 0);
    EXPECT_LT(form.ScaleHeight(), form.Height);
}

TEST_F(UiModel, ScriptedMessageBoxesTakeQueuedAnswersAndRecordEachBox) {
    ScopedScriptedUi ui;
    ui.Answers.push_back(vbYes);
    EXPECT_EQ(MsgBox(U"Lopetetaanko?", vbYesNo + vbQuestion), vbYes);
    // With no answer queued a question is answered No, a notice OK.
    EXPECT_EQ(MsgBox(U"Lopetetaanko?", vbYesNo + vbQuestion), vbNo);
    EXPECT_EQ(MsgBox(U"Tyhjennä toinen ruutu."), vbOK);
    ASSERT_EQ(ui.Boxes.size(), 3u);
    EXPECT_EQ(ui.Boxes[0].Title, U"Quorva");
    EXPECT_EQ(ui.Boxes[0].Buttons, vbYesNo + vbQuestion);
    EXPECT_EQ(ui.Boxes[0].Answer, vbYes);
    EXPECT_EQ(ui.Boxes[1].Answer, vbNo);
    EXPECT_EQ(ui.Boxes[2].Prompt, U"Tyhjennä toinen ruutu.");
    EXPECT_EQ(ui.Boxes[2].Buttons, vbOKOnly);
}

TEST_F(UiModel, CutAndPasteWorkOnTheFocusedTextBoxThroughTheClipboard) {
    ScopedScriptedUi ui;
    TestForm form;
    form.Show();
    TextBox& box = form.Boxes[0];
    box.MultiLine = true;
    box.Text = U"yksi kaksi\r\nkolme";
    box.SetFocus();
    box.SelStart = 5;
    box.SelLength = 7;  // "kaksi" and the line break
    Edit_Cut();
    EXPECT_EQ(ui.Clipboard, U"kaksi\r\n");
    EXPECT_EQ(box.Text, U"yksi kolme");
    EXPECT_EQ(box.SelStart, 5);
    box.SelStart = 0;
    box.SelLength = 0;
    Edit_Paste();
    EXPECT_EQ(box.Text, U"kaksi\r\nyksi kolme");

    // A single-line box takes the first line of the clipboard only.
    TextBox& line = form.Boxes[1];
    line.SetFocus();
    Edit_Paste();
    EXPECT_EQ(line.Text, U"kaksi");

    // A selection that reaches past the end is clamped, not an error.
    line.SelStart = 3;
    line.SelLength = 50;
    EXPECT_EQ(line.SelText(), U"si");
}

}  // namespace
