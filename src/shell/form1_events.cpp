// The main window: start-up, the layout pass, quitting, and every command the
// user gives in it (the command row, Translate, the direction swap, the UI
// language, the File and Edit menus, the keys and the mouse in the panes).
#include <algorithm>
#include <cmath>
#include <vector>

#include "dictionary/lookup.h"
#include "driver/translate.h"
#include "lexicon/messages.h"
#include "lexicon/word_lists.h"
#include "runtime/channels.h"
#include "runtime/yield.h"
#include "sentence/sentence_state.h"
#include "shell/direction_data.h"
#include "shell/shell_state.h"
#include "ui/keys.h"
#include "ui/services.h"
#include "windows/forms.h"

namespace quorva {

namespace {

const Text kPlaceholderFinnish = U"Liit\u00e4 tai kirjoita tekstinne t\u00e4h\u00e4n";
const Text kPlaceholderEnglish = U"Type or paste your text here";

// The quit question: Enter answers No, so that no key pressed in passing
// ends the program and throws away both panes.
constexpr int kQuitQuestion = vbYesNo + vbQuestion + vbDefaultButton2;

// The modifier state each key was pressed with, plus one, by key code (0
// while the key is up): a letter command acts when its key is released,
// judged by the modifiers held when it was pressed, so a Ctrl let go a moment
// before the letter still counts.
int g_pressed_with[256] = {};

// The note in the window's caption, kept as character codes each followed by
// "#" and decoded at every layout pass.
const Text kCaptionNote =
    U"81#117#111#114#118#97#32#8211#32#107#228#228#110#116#228#106#228#32#47#32#116#114#97#110#115#108#97#"
    U"116#111#114#44#32#115#117#111#109#105#32#8596#32#101#110#103#108#97#110#116#105#";

const Text kRightsNotice =
    U"Quorva \u2013 dictionary data: FreeDict / WikDict from Wiktionary (CC BY-SA 3.0); synonyms: "
    U"WordNet 3.0 \u00a9 2006 Princeton University";

Text Decode_Caption_Note(Text codes) {
    Text note;
    for (long hash = InStr(codes, U"#"); hash > 0; hash = InStr(codes, U"#")) {
        long code = static_cast<long>(Val(Left(codes, hash - 1)));
        if (code > 0) note += static_cast<Char>(code);
        codes = Mid(codes, hash + 1);
    }
    return note;
}

// A size that comes out negative (a minimised or tiny window) is not set.
void Set_Size(long& field, long value) {
    if (value >= 0) field = value;
}

// W / 105 rounded to the nearest whole number, a half to the even neighbour.
long Rounded_Even(double value) {
    return static_cast<long>(std::nearbyint(value));
}

// Empties the left pane when it still shows the placeholder text.
void Placeholder_Step() {
    TextBox& left = Form1.Text1[0];
    if (left.Text == kPlaceholderFinnish) {
        left.Text.clear();
        left.FontItalic = false;
    }
}

bool Finnish_Flag_Upper() {
    return Form1.Image1[1].Top < Form1.Image1[0].Top;
}

// The heading of the dictionary window's synonyms in the UI language.
void Set_Dictionary_Heading() {
    Form13.Label1.Caption = English_Ui() ? U"Synonyms and antonyms" : U"Synonyymit ja antonyymit";
}

// The dictionary window's direction pictures by the main window's flags.
void Set_Dictionary_Pictures() {
    bool finnish_source = Finnish_Flag_Upper();
    Form13.Image1[1].Visible = finnish_source;
    Form13.Image8[0].Visible = finnish_source;
    Form13.Image1[0].Visible = !finnish_source;
    Form13.Image8[1].Visible = !finnish_source;
}

void Dictionary_Command() {
    Set_Dictionary_Heading();
    Set_Dictionary_Pictures();
    if (Form13.Visible)
        Form13.Hide();
    else
        Form13.Show();
}

// The direction: the order of the flags, the Source menu's check mark and
// characters 8 and 9 of Direction change together.
void Swap_Direction() {
    if (Refused_While_Busy()) return;
    Image& english = Form1.Image1[0];
    Image& finnish = Form1.Image1[1];
    long english_top = english.Top, english_left = english.Left;
    bool english_above = english.Top < finnish.Top;
    english.Move(finnish.Left, finnish.Top);
    finnish.Move(english_left, english_top);
    Form1.Menu_6[1].Checked = !english_above;
    Form1.Menu_6[2].Checked = english_above;
    Mid_Set(Direction, 8, english_above ? U"SE" : U"ES");
    Form1.Label3[1].Move(english.Left + 400, english.Top);
    Form1.Label3[0].Move(finnish.Left + 400, finnish.Top);
}

// The direction the next translation takes from the Source menu, as the
// driver derives it: Finnish to English when its item has the check mark and
// English to Finnish's has not.
bool Menu_Direction_Is_Finnish_To_English() {
    if (Form1.Menu_6[1].Checked) return false;
    if (Form1.Menu_6[2].Checked) return true;
    return Right(Direction, 2) == U"SE";
}

// The text of the source pane as the driver gets it, cleaned where it
// stands: the pane's text may be long, and is not copied for the cleaning.
// Its quotation marks are the writer's and stay as written.
void Clean_Source(Text& text) {
    Replace_In_Place(text, U" (", U" ( ");
    Replace_In_Place(text, U"),", U")");
    Replace_In_Place(text, U"  ", U" ");
}

// A large pane is translated in pieces, one run each going on from the run
// before, so that a run holds one piece of the text, never the whole text
// several times over; the cuts are where one run over the whole pane would
// end a sentence too, so the result is that of one run. The target pane gets
// the whole result once, at the end. After an interrupt the result ends with
// the last sentence translated. The pane itself may be a piece of a longer text (the
// headless filter's): its first piece goes on from that text's piece before,
// its last ends as the pane does.
void Translate_In_Pieces(const Text& source, PieceEnd cut, bool from_key) {
    const bool pane_continues = RunContinuesText;
    const bool pane_starts_inside = PieceStartsInsideSentence;
    const bool pane_ends_inside = PieceEndsInsideSentence;
    Text result;
    bool starts_inside = pane_starts_inside;
    // Each piece is copied out of the pane before its run: no view into the
    // pane's text is held while the run yields to the window.
    for (size_t from = 0; from < source.size(); cut = Piece_End(source, from)) {
        const Text piece = source.substr(from, cut.end - from);
        SourceText = piece;
        RunContinuesText = from > 0 || pane_continues;
        PieceStartsInsideSentence = starts_inside;
        PieceEndsInsideSentence = cut.end >= source.size() ? pane_ends_inside : cut.inside_sentence;
        PieceStartInPane = static_cast<long>(from);
        Translate_Text();
        PieceStartInPane = 0;
        RunContinuesText = pane_continues;
        PieceStartsInsideSentence = pane_starts_inside;
        PieceEndsInsideSentence = pane_ends_inside;
        if (from_key) Yield_To_Window();
        starts_inside = cut.inside_sentence;
        from = cut.end;
        // A stopped piece ends where its translation ends: its lines are not
        // made up to the piece's count.
        const bool stopped = InterruptRequest > 0;
        Append_Piece_Translation(result, Lay_Out_Translation(), piece, from >= source.size() || stopped);
        if (InterruptRequest > 0 || from > source.size()) {
            // A stopped translation shows only what it translated.
            if (InterruptRequest > 0 && from < source.size()) TranslationStopped = true;
            break;
        }
    }
    Show_In_Target_Pane(std::move(result));
}

// The Translate command; from Ctrl+T it yields once more between the run and
// its layout.
void Translate_Command(bool from_key) {
    if (Refused_While_Busy()) return;
    BusyScope busy;
    SourceText.clear();
    LookupMode = 0;
    Yield_To_Window();
    bool left_holds_text = !Trimmed(Form1.Text1[0].Text).empty();
    bool right_holds_text = !Trimmed(Form1.Text1[1].Text).empty();
    if (!left_holds_text && !right_holds_text) return;
    if (Mid(Direction, 8, 1) == Mid(Direction, 9, 1)) return;
    Close_All_Channels();
    if (left_holds_text && right_holds_text) {
        MsgBox(MessageTable[71], vbOKOnly + vbInformation);
        return;
    }
    // A direction whose dictionary did not load translates nothing: the
    // message that named its files at the start is shown again.
    const std::vector<Text> problems = Direction_Data_Problems(Menu_Direction_Is_Finnish_To_English());
    if (!problems.empty()) {
        MsgBox(Data_Problems_Message(problems), vbOKOnly + vbCritical);
        return;
    }
    SourceBox = left_holds_text ? 0 : 1;
    TargetBox = 1 - SourceBox;
    Yield_To_Window();
    Clean_Source(Form1.Text1[SourceBox].Text);
    const Text& source = Form1.Text1[SourceBox].Text;
    // A pane below the size of a large piece is translated in one run.
    const PieceEnd cut =
        source.size() < LargePieceCharacters ? PieceEnd{source.size(), false} : Piece_End(source, 0);
    SentencesTranslated = 0;
    TranslationStopped = false;
    if (cut.end >= source.size()) {
        SourceText = source;
        Translate_Text();
        if (from_key) Yield_To_Window();
        Show_Translation();
    } else {
        Translate_In_Pieces(source, cut, from_key);
    }
    Yield_To_Window();
    TranslationRunning = 0;
    if (TranslationStopped)
        MsgBox(Replace(MessageTable[kMsgTranslationStopped], U"%1", CStr(SentencesTranslated)),
               vbOKOnly + vbInformation);
}

// The word around the caret of a pane: any character below "A" ends a word.
Text Word_At_Caret(const TextBox& pane) {
    const Text& text = pane.Text;
    auto ends_word = [&text](long pos) { return Char_At(text, pos) < U'A'; };
    long caret = pane.SelStart;
    long start = 1;
    for (long pos = std::min(caret, Len(text)); pos >= 1; --pos) {
        if (ends_word(pos)) {
            start = pos + 1;
            break;
        }
    }
    long end = Len(text) + 1;
    for (long pos = start; pos <= Len(text); ++pos) {
        if (ends_word(pos)) {
            end = pos;
            break;
        }
    }
    return Mid(text, start, end - start);
}

// The first activation: UI language, direction, messages, word lists and the
// dictionaries, with the loading notice shown while they load.
void Start_Up(MainWindow& w) {
    BusyScope busy;
    for (auto& label : w.Label1) {
        label.FontSize = 8;
        label.FontBold = true;
    }
    Close_All_Channels();
    w.Move(1, 1, Screen_Width() - 500, Screen_Height() - 500);
    Yield_To_Window();
    w.Label8[0].Visible = true;
    w.Image4[0].Visible = true;
    w.Label8[1].Visible = false;
    w.Image4[1].Visible = false;
    w.Image1[1].Visible = true;
    Direction = U"Quorva_SE";
    Load_Messages();
    Yield_To_Window();
    w.Menu_6[1].Checked = false;
    w.Menu_6[2].Checked = true;
    Yield_To_Window();
    Init_Word_Lists();
    Yield_To_Window();
    Yield_To_Window();
    w.Text1[0].SetFocus();
    Yield_To_Window();
    Yield_To_Window();
    if (FinnishIndexDir.empty()) {
        Text notice = English_Ui() ? U"LOADING DATABASES" : U"TIETOKANNAN LATAAMINEN";
        w.Text2[0].Text = notice;
        w.Text2[1].Text = notice;
        for (auto& box : w.Text2)
            box.Visible = true;
        Refresh_Windows();
        Load_Dictionaries();
        // Whatever was typed during loading gives way to the placeholder.
        w.Text1[0].Text = English_Ui() ? kPlaceholderEnglish : kPlaceholderFinnish;
        w.Text1[0].FontItalic = true;
    }
    Yield_To_Window();
    Show_Take_Over_Notice();
}

}  // namespace

// ---- start-up, layout and quitting ---------------------------------------------------

void MainWindow::Form_Load() {
    Change_To_Program_Folder();
    ShowUnclassified = 0;
    Yield_To_Window();
    MessageTable.ReDim(kMessageTableTop);
    Form3.Top = Screen_Height() / 2 - Form3.Height / 2;
    Form3.Left = Screen_Width() / 2 - Form3.Width / 2;
    Yield_To_Window();
    IndexBlock.ReDim(1);
}

void MainWindow::Form_Activate() {
    ActivateCount += 1;
    if (ActivateCount == 1) Start_Up(*this);
    Yield_To_Window();
    MousePointer = vbDefault;
    // Files that running work still reads are held and stay open.
    Close_All_Channels();
}

void MainWindow::Form_Resize() {
    const long W = Width;
    const long H = Height;
    const long M = W / 2;

    Set_Size(Shape3.Width, W + 500);
    Shape3.Top = H - 1420;
    Shape3.Left = 0;
    Set_Size(Image8.Width, W - 400);
    Label1[1].Visible = false;
    Label1[2].Visible = false;
    Label1[7].Visible = false;
    Label2[0].Left = M - 1700;
    Label2[1].Left = M - 1700;
    Set_Size(Text1[0].Width, M - 380);
    Set_Size(Text1[0].Height, H - 4500);
    Set_Size(Text1[1].Width, M - 480);
    Text1[1].Height = Text1[0].Height;
    Text1[1].Top = Text1[0].Top;
    Text1[1].Left = M + 100;
    Combo1.Top = H - 1320;
    Combo1.Left = 240;
    Label7.Top = H - 1220;
    Set_Size(Label7.Width, W);
    Label7.Left = Left;
    Label7.ForeColor = vbBlack;
    Label7.Caption = kRightsNotice;
    Yield_To_Window();

    // The command row: label k at 80 + k * S while the row fits the window.
    const long S = W / 9 - 30;
    int k = 0;
    for (long position = 40; position <= W && k <= 8; position += S, ++k) {
        Label& label = Label1[k];
        label.ForeColor = vbGrey;
        Set_Size(label.Width, S - 20);
        label.Left = position + 40;
        label.Top = 2660;
    }
    Label1[6].Left = W - 2300;
    Label1[6].Top = 440;
    Label1[6].ForeColor = vbBlack;
    for (auto& label : Label8)
        label.Left = W - 1400;
    for (auto& image : Image4)
        image.Left = W - 1800;
    const long h = Text2[0].Width / 2;
    Text2[0].Left = W / 4 - h;
    Text2[2].Left = W / 4 - h;
    Text2[1].Left = M + h;
    Text2[3].Left = M + h;
    Text2[0].Top = Top + 5000;
    Text2[1].Top = Top + 5000;
    Text2[2].Top = Top + 5600;
    Text2[3].Top = Top + 5600;
    Caption =
        Space(Rounded_Even(static_cast<double>(W) / 105.0)) + U"(" + Decode_Caption_Note(kCaptionNote) + U")";
    // The left pane takes the focus. The first layout pass runs while the
    // window is being shown, before any window of the program is active: it
    // must not activate the window (and so run the start-up) ahead of the
    // window system.
    if (Active_Form())
        Text1[0].SetFocus();
    else if (Visible && Text1[0].Visible && Text1[0].Enabled)
        Set_Focus(&Text1[0]);
}

void MainWindow::Form_QueryUnload(int& Cancel, int UnloadMode) {
    (void)UnloadMode;
    if (MsgBox(MessageTable[70], kQuitQuestion) == vbYes) End_Program();
    Cancel = 1;
}

void MainWindow::Combo1_KeyUp(int KeyCode, int Shift) {
    (void)Shift;
    if (KeyCode == vbKeyEscape) Exit_Program();
}

void MainWindow::Exit_Program() {
    if (MsgBox(MessageTable[70], kQuitQuestion) == vbYes) End_Program();
}

void MainWindow::Interrupt_Translation() {
    if (MsgBox(MessageTable[82], vbYesNo + vbQuestion) == vbYes) {
        InterruptRequest = 1;
        TranslationRunning = 0;
    }
}

// ---- the command row ------------------------------------------------------------------

void MainWindow::Label1_Click(int Index) {
    switch (Index) {
        case 0:
            Clear_Box(0);
            Text1[0].SetFocus();
            break;
        case 2:
            if (!Text1[0].Text.empty() || !Text1[1].Text.empty()) Form4.Show();
            break;
        case 3:
            Dictionary_Command();
            break;
        case 4:
            Translate_Now();
            break;
        case 5:
            Form2.Show();
            break;
        case 6:
            Toggle_Help();
            break;
        case 8:
            Clear_Box(1);
            Text1[0].SetFocus();
            break;
        default:  // 1 and 7 would print a pane: the program does not print
            break;
    }
}

void MainWindow::Translate_Now() {
    Translate_Command(false);
}

void MainWindow::Toggle_Help() {
    if (Form3.Visible)
        Form3.Hide();
    else
        Form3.Show();
}

void MainWindow::Toggle_Dictionary() {
    if (Form13.Visible)
        Form13.Hide();
    else
        Dictionary_Command();
}

void MainWindow::Toggle_User_Databases() {
    if (Form2.Visible)
        Form2.Hide();
    else
        Form2.Show();
}

void MainWindow::Clear_Box(short Index) {
    if (Refused_While_Busy()) return;
    Text1[Index].Text.clear();
}

// ---- direction and UI language -----------------------------------------------------------

void MainWindow::Image1_Click(int Index) {
    (void)Index;
    Swap_Direction();
}

void MainWindow::Label3_Click(int Index) {
    (void)Index;
    Swap_Direction();
}

void MainWindow::Menu_6_Click(int Index) {
    (void)Index;
    Swap_Direction();
}

void MainWindow::Label8_Click(int Index) {
    if (Refused_While_Busy()) return;
    Label8[0].Visible = false;
    Image4[0].Visible = false;
    Label8[1].Visible = false;
    Image4[1].Visible = false;
    bool to_english = Index == 0;
    Label8[to_english ? 1 : 0].Visible = true;
    Image4[to_english ? 1 : 0].Visible = true;
    Load_Messages();
}

void MainWindow::Image4_Click(int Index) {
    (void)Index;
    Label8_Click(Image4[0].Visible ? 0 : 1);
}

// ---- menus ------------------------------------------------------------------------------

void MainWindow::Menu_1_Click(int Index) {
    (void)Index;
    Exit_Program();
}

void MainWindow::Menu_2_Click(int Index) {
    TextBox& pane = Text1[ActiveBox];
    switch (Index) {
        case 1:
            Edit_Cut();
            break;
        case 2:
            Clipboard_Clear();
            Clipboard_SetText(pane.SelText());
            break;
        case 3:
            Edit_Paste();
            break;
        case 5:
            pane.SelStart = 0;
            pane.SelLength = Len(pane.Text);
            break;
        default:
            break;
    }
}

// ---- the panes ----------------------------------------------------------------------------

void MainWindow::Text1_GotFocus(int Index) {
    ActiveBox = Index;
}

void MainWindow::Text1_KeyDown(int Index, int KeyCode, int Shift) {
    (void)Index;
    if (KeyCode >= 0 && KeyCode < 256) g_pressed_with[KeyCode] = Shift + 1;
    Placeholder_Step();
}

void MainWindow::Text1_KeyUp(int Index, int KeyCode, int Shift) {
    (void)Index;
    // A release whose press the pane did not see keeps its own state.
    if (KeyCode >= 0 && KeyCode < 256 && g_pressed_with[KeyCode] > 0) {
        Shift = g_pressed_with[KeyCode] - 1;
        g_pressed_with[KeyCode] = 0;
    }
    if (KeyCode == vbKeyEscape) {
        // While a translation runs, Esc offers to stop it instead of quitting.
        if (TranslationRunning > 0 && SingleWordMode <= 0)
            Interrupt_Translation();
        else
            Exit_Program();
        return;
    }
    if (Shift != vbCtrlMask) return;
    switch (KeyCode) {
        case vbKeyK:
            Swap_Direction();
            break;
        case vbKeyD:
            Set_Dictionary_Heading();
            Set_Dictionary_Pictures();
            Form13.Show();
            break;
        case vbKeyE:
            Clear_Box(0);
            Clear_Box(1);
            Text1[0].SetFocus();
            break;
        case vbKeyF:
            Form4.Show();
            break;
        case vbKeyO:
            Form2.Show();
            break;
        case vbKeyT:
            Translate_Command(true);
            break;
        default:
            break;
    }
}

void MainWindow::Text1_MouseDown(int Index, int Button, int Shift, float X, float Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
    Placeholder_Step();
    ActiveBox = Index;
}

void MainWindow::Text1_MouseUp(int Index, int Button, int Shift, float X, float Y) {
    (void)Button, (void)Shift, (void)X, (void)Y;
    if (Ui_Busy()) return;
    // A click in the translation makes the next dictionary look-up run from
    // the target language back to the source language.
    if (Menu_6[2].Checked) Direction = U"QUORVA_SE";
    if (Menu_6[1].Checked) Direction = U"QUORVA_ES";
    if (Index == SourceBox) return;
    if (Direction == U"QUORVA_SE")
        Direction = U"QUORVA_ES";
    else if (Direction == U"QUORVA_ES")
        Direction = U"QUORVA_SE";
}

void MainWindow::Text1_DblClick(int Index) {
    if (Refused_While_Busy()) return;
    Set_Dictionary_Heading();
    Text word = Word_At_Caret(Text1[Index]);
    LookupMode = 9;
    Clipboard_Clear();
    Clipboard_SetText(word);
    Form13.Text1.Text = word;
    Set_Dictionary_Pictures();
    Form13.Show();
}

}  // namespace quorva
