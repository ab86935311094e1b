// The find-and-replace window: finds a text in the main window's active pane
// and replaces it there, once or everywhere. Letter case matters.
#include "lexicon/messages.h"
#include "shell/shell_state.h"
#include "ui/form.h"
#include "ui/keys.h"
#include "windows/forms.h"

namespace quorva {

namespace {

// `text` with its first occurrence of `find` replaced; an empty `find`
// changes nothing.
Text Replace_First(const Text& text, const Text& find, const Text& with) {
    long at = find.empty() ? 0 : InStr(text, find);
    if (at == 0) return text;
    return Left(text, at - 1) + with + Mid(text, at + Len(find));
}

}  // namespace

void FindWindow::Form_Activate() {
    // Over the pane that is not being searched.
    const TextBox& other = Form1.Text1[ActiveBox == 0 ? 1 : 0];
    Top = other.Top + 1000;
    Left = other.Left + 700;
    for (long i = 0; i <= 2; ++i)
        Command1[i].Caption = MessageTable[123 + i];
    // A click into one of the boxes activated the window: the caret stays
    // where the click put it.
    const int pressed = PressedBox;
    PressedBox = -1;
    if (Text1.Exists(pressed)) {
        Text1[pressed].SetFocus();
        return;
    }
    Text1[0].SetFocus();
    Text1[0].SelStart = 0;
    Text1[0].SelLength = Len(Text1[0].Text);
}

void FindWindow::Text1_MouseDown(int Index, int Button, int Shift, float X, float Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
    if (Active_Form() != this) PressedBox = Index;
}

void FindWindow::Command1_Click(int Index) {
    if (FindPosition <= 0) FindPosition = 1;
    TextBox& pane = Form1.Text1[ActiveBox];
    switch (Index) {
        case 0: {
            FindText = Text1[0].Text;
            if (FindText != LastFindText) FindPosition = 1;
            // An empty find text is found where the search stands while that
            // lies inside the text, and nowhere past its end.
            if (FindText.empty())
                FindHit = FindPosition <= Len(pane.Text) ? FindPosition : 0;
            else
                FindHit = InStr(FindPosition, pane.Text, FindText);
            if (FindHit > 0) {
                pane.SetFocus();
                pane.SelStart = FindHit - 1;
                pane.SelLength = Len(FindText);
                FindPosition = FindHit + 1;
                LastFindText = FindText;
            }
            break;
        }
        case 1:
        case 2: {
            const Text& find = Text1[0].Text;
            Text replaced = Index == 1 ? Replace_First(pane.Text, find, Text1[1].Text)
                                       : Replace(pane.Text, find, Text1[1].Text);
            if (replaced != pane.Text) {
                pane.Text = replaced;
                pane.SelStart = 0;
                pane.SelLength = 0;
            }
            break;
        }
        default:
            break;
    }
}

void FindWindow::Text1_KeyUp(int Index, int KeyCode, int Shift) {
    (void)Index, (void)Shift;
    if (KeyCode == vbKeyReturn) Command1_Click(0);
    if (KeyCode == vbKeyEscape) Hide();
}

void FindWindow::Command1_KeyUp(int Index, int KeyCode, int Shift) {
    (void)Index, (void)Shift;
    if (KeyCode == vbKeyEscape) Hide();
}

}  // namespace quorva
