// The program's five windows: the main window Form1, the dictionary window
// Form13, the user-databases window Form2, the help window Form3 and the
// find-and-replace window Form4. Each is a global object holding its controls
// by their names (arrays by index) and its event handlers.
//
// forms.cpp builds the controls with their designed places, fonts and colours
// and wires their events to the handlers; the handlers themselves live in one
// file per window (form1_events.cpp, ...).
#pragma once

#include "runtime/text.h"
#include "ui/controls.h"
#include "ui/form.h"

namespace quorva {

// The main window: two text panes, the command row, the direction flags, the
// UI-language switch, the unknown-word list and the menus.
class MainWindow : public Form {
  public:
    MainWindow();

    Image Image8{this, "Image8"};  // banner across the top
    Shape Shape3{this, "Shape3"};  // white band at the bottom
    ControlArray<Label> Label2{this, "Label2", {0, 1}};
    ControlArray<Label> Label1{this, "Label1", {0, 1, 2, 3, 4, 5, 6, 7, 8}};
    ControlArray<Image> Image1{this, "Image1", {0, 1}};  // direction flags: 0 English, 1 Finnish
    ControlArray<Label> Label3{this, "Label3", {0, 1}};
    ControlArray<Image> Image4{this, "Image4", {0, 1}};  // UI-language flags
    ControlArray<Label> Label8{this, "Label8", {0, 1}};
    Label Label7{this, "Label7"};
    ControlArray<TextBox> Text1{this, "Text1", {0, 1}};  // the panes: 0 left, 1 right
    ControlArray<TextBox> Text2{this, "Text2", {0, 1, 2, 3}};
    ComboBox Combo1{this, "Combo1"};
    ControlArray<Menu> Menu_Title{this, "Menu_Title", {1, 2, 4}};
    ControlArray<Menu> Menu_1{this, "Menu_1", {1}};
    ControlArray<Menu> Menu_2{this, "Menu_2", {1, 2, 3, 4, 5}};
    ControlArray<Menu> Menu_6{this, "Menu_6", {1, 2}};

    // ---- events ----
    void Form_Load() override;
    void Form_Activate() override;
    void Form_Resize() override;
    void Form_QueryUnload(int& Cancel, int UnloadMode) override;
    void Combo1_KeyUp(int KeyCode, int Shift);
    void Label1_Click(int Index);
    void Image1_Click(int Index);
    void Label3_Click(int Index);
    void Label8_Click(int Index);
    void Image4_Click(int Index);
    void Menu_1_Click(int Index);
    void Menu_2_Click(int Index);
    void Menu_6_Click(int Index);
    void Text1_GotFocus(int Index);
    void Text1_KeyDown(int Index, int KeyCode, int Shift);
    void Text1_KeyUp(int Index, int KeyCode, int Shift);
    void Text1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Text1_MouseUp(int Index, int Button, int Shift, float X, float Y);
    void Text1_DblClick(int Index);

    // ---- operations ----
    void Exit_Program();
    void Translate_Now();
    void Toggle_Help();
    void Toggle_Dictionary();
    void Toggle_User_Databases();
    void Clear_Box(short Index);
    void Interrupt_Translation();
};

// The dictionary window: one word with all its translations and its synonyms.
class DictionaryWindow : public Form {
  public:
    DictionaryWindow();

    Shape Shape1{this, "Shape1"};
    Shape Shape3{this, "Shape3"};
    Image Image4{this, "Image4"};  // frame behind the look-up button
    Image Image2{this, "Image2"};  // the look-up button
    ControlArray<Image> Image1{this, "Image1", {0, 1}};
    ControlArray<Image> Image9{this, "Image9", {1}};
    ControlArray<Image> Image8{this, "Image8", {0, 1}};
    Label Label2{this, "Label2"};
    Label Label1{this, "Label1"};  // heading of the synonyms
    TextBox Text1{this, "Text1"};  // search box
    TextBox Text3{this, "Text3"};  // the listing
    TextBox Text2{this, "Text2"};  // the synonym line

    void Form_Activate() override;
    void Image1_Click(int Index);
    void Image8_Click(int Index);
    // The arrow between the flags turns the direction round.
    void Image9_Click(int Index);
    void Image2_Click();
    void Text1_KeyUp(int KeyCode, int Shift);

    void GetDictionaryWords(Text& Searchword, Text& Inflectedword, Text& WordString, Text& Synonym);
    void Get_DicWord(Text& L, Text& GotWord);
};

// The user-databases window: the unknown words of the last translation and
// the boxes that save a word with its translation.
class UserDatabasesWindow : public Form {
  public:
    UserDatabasesWindow();

    Shape Shape3{this, "Shape3"};  // dark teal backdrop
    Shape Shape1{this, "Shape1"};  // panel behind the class options
    Shape Shape2{this, "Shape2"};  // panel behind the check boxes
    ControlArray<Image> Image1{this, "Image1", {0, 1}};
    ControlArray<Image> Image6{this, "Image6", {0, 1}};
    Image Image3{this, "Image3"};  // the save button
    ComboBox Combo2{this, "Combo2"};
    ControlArray<TextBox> Text1{this, "Text1", {0, 1}};
    ControlArray<OptionButton> Option1{this, "Option1", {0, 1, 2, 3, 4, 5}};
    ControlArray<CheckBox> Check1{this, "Check1", {0, 1}};
    Label Label1{this, "Label1"};  // the pair last saved

    void Form_Load() override;
    void Form_Activate() override;
    void Combo2_Click();
    void Option1_Click(int Index);
    void Image3_Click(int Index);
    void Text1_KeyUp(int Index, int KeyCode, int Shift);
    // A key released on any other control of the window.
    void Control_KeyUp(int KeyCode, int Shift);
};

// The help window.
class HelpWindow : public Form {
  public:
    HelpWindow();

    Image Image1{this, "Image1"};
    Image Image8{this, "Image8"};  // banner
    TextBox Text1{this, "Text1"};  // the help text

    void Form_Activate() override;
    void Text1_KeyUp(int KeyCode, int Shift);
};

// The find-and-replace window, searching the main window's active pane.
class FindWindow : public Form {
  public:
    FindWindow();

    ControlArray<Label> Label1{this, "Label1", {0, 1}};  // the boxes' labels
    ControlArray<TextBox> Text1{this, "Text1", {0, 1}};  // 0 find, 1 replace with
    ControlArray<CommandButton> Command1{this, "Command1", {0, 1, 2}};

    // The search state, kept while the program runs.
    long FindPosition = 0;
    Text FindText;
    Text LastFindText;
    long FindHit = 0;
    // The box that a mouse press went into while the window was not active
    // (-1 for none): the activation that follows leaves the focus there.
    int PressedBox = -1;

    void Form_Activate() override;
    void Command1_Click(int Index);
    void Text1_KeyUp(int Index, int KeyCode, int Shift);
    void Text1_MouseDown(int Index, int Button, int Shift, float X, float Y);
    void Command1_KeyUp(int Index, int KeyCode, int Shift);
};

extern MainWindow Form1;
extern DictionaryWindow Form13;
extern UserDatabasesWindow Form2;
extern HelpWindow Form3;
extern FindWindow Form4;

}  // namespace quorva
