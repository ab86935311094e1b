// The windows as designed: places, sizes, fonts, colours and pictures of every
// control, and the wiring of each control's events to its window's handlers.
#include "windows/forms.h"

namespace quorva {

// The constructors run during static initialisation, in this order within this source file. The
// order against globals of other source files is not fixed by the language, so a constructor here
// must not read such a global and expect it to be set. The windows last as long as the program,
// which keeps the `this` captured by their event handlers valid.
MainWindow Form1;
DictionaryWindow Form13;
UserDatabasesWindow Form2;
HelpWindow Form3;
FindWindow Form4;

namespace {

// Writes all three font fields at once: a call without `bold` turns bold off, even if it was set
// before. Taking a Control& lets labels, text boxes and combo boxes share it.
void Font(Control& c, TextView name, double size, bool bold = false) {
    c.FontName = Text(name);
    c.FontSize = size;
    c.FontBold = bold;
}

void Picture(Image& image, TextView picture, long left, long top, long width, long height) {
    image.Picture = Text(picture);
    image.Move(left, top, width, height);
}

// Fill and background get the same colour and the border goes to 0. A shape that wants an outline
// must set BorderStyle after this call, since the call would overwrite it.
void Filled(Shape& shape, long colour) {
    shape.FillStyle = 0;
    shape.FillColor = colour;
    shape.BackColor = colour;
    shape.BorderStyle = 0;
}

}  // namespace

// ---- Form1 -------------------------------------------------------------------------

MainWindow::MainWindow() : Form("Form1") {
    // The base Form and every control member are already constructed when this body runs, through
    // the initialisers in forms.h. The body can therefore address any array element and only has
    // to set properties and handlers.
    BackColor = vbWhite;
    FontName = U"Arial";
    FontSize = 9.75;
    FontBold = true;
    // The window starts with the hourglass, and nothing in this constructor takes it back. The
    // clickable labels and flags below get vbCustom as a pointer of their own.
    MousePointer = vbHourglass;
    BorderStyle = vbSizable;
    Width = 16200;
    Height = 11400;

    // The bands follow one another down the window: the banner ends at 2580, the command row runs
    // from 2660 to 2915, the panes from 3000 to 9900, and the white band from 9980 to 11400, which
    // is the window's Height. Changing one height means moving everything below it.
    Picture(Image8, U"banner", 0, 0, 16080, 2580);
    Filled(Shape3, vbWhite);
    Shape3.Move(0, 9980, 16700, 1420);

    Label2[0].Caption = U"Quorva";
    Font(Label2[0], U"Times New Roman", 18);
    Label2[0].Alignment = vbCenter;
    Label2[0].Move(6400, 1500, 3400, 495);
    Label2[1].Caption = U"Suomi \u2013 englanti \u2013 suomi";
    Font(Label2[1], U"Arial", 9.75);
    Label2[1].ForeColor = vbGrey;
    Label2[1].Alignment = vbCenter;
    Label2[1].Move(6400, 2040, 3400, 255);

    for (auto& label : Label1) {
        Font(label, U"Arial", 9.75, true);
        label.Alignment = vbCenter;
        label.MousePointer = vbCustom;
        // The place follows from the index: each label is 1700 wide on a step of 1760, which
        // leaves a gap of 60. Index 0 starts at 80; index 8 starts at 80 + 14080 = 14160 and ends
        // at 15860, still inside the width of 16200.
        label.Move(80 + label.Index * 1760, 2660, 1700, 255);
    }

    // Flags and labels are paired crosswise on the screen: Label3[0] at top 180 stands beside
    // Image1[1], and Label3[1] at top 600 beside Image1[0]. An index therefore does not name the
    // same row in both arrays, which matters when a caption or a click handler is changed.
    Picture(Image1[0], U"flag_en", 480, 600, 240, 165);
    Picture(Image1[1], U"flag_fi", 360, 180, 240, 165);
    for (auto& label : Label3) {
        Font(label, U"Arial", 9.75, true);
        label.MousePointer = vbCustom;
    }
    Label3[0].Move(760, 180, 1800, 255);
    Label3[1].Move(880, 600, 1800, 255);
    for (auto& image : Image1)
        image.MousePointer = vbCustom;

    Picture(Image4[0], U"flag_en", 14400, 160, 240, 165);
    Picture(Image4[1], U"flag_fi", 14400, 160, 240, 165);
    Label8[0].Caption = U"In English";
    Label8[1].Caption = U"Suomeksi";
    for (auto& label : Label8) {
        Font(label, U"Arial", 9.75, true);
        label.MousePointer = vbCustom;
        label.Move(14800, 120, 1300, 255);
    }
    for (auto& image : Image4)
        image.MousePointer = vbCustom;
    // Both language pairs occupy the same spot, so flag and label of one index have to be shown
    // and hidden together, with the other index in the opposite state. The window starts with pair
    // 0, "In English", visible.
    Label8[1].Visible = false;
    Image4[1].Visible = false;

    Font(Label7, U"Arial", 8.25);
    Label7.Alignment = vbCenter;
    Label7.Move(0, 10180, 16200, 255);

    for (auto& pane : Text1) {
        Font(pane, U"Arial", 12);
        pane.MultiLine = true;
        pane.ScrollBars = 2;
        pane.BorderStyle = 0;
    }
    Text1[0].Move(240, 3000, 7720, 6900);
    Text1[1].Move(8200, 3000, 7620, 6900);

    // Notices 0 and 1 are large single-line headings; 2 and 3 are the smaller multi-line texts
    // below them. The two of each kind share one place, so showing both at once would put one over
    // the other. They start hidden, and Locked keeps the user from typing into them.
    for (int i = 0; i <= 3; ++i) {
        TextBox& notice = Text2[i];
        notice.Visible = false;
        notice.BorderStyle = 0;
        notice.Alignment = vbCenter;
        notice.Locked = true;
        if (i <= 1) {
            Font(notice, U"Arial", 14.25, true);
            notice.ForeColor = vbDarkBlue;
            notice.Move(0, 5000, 4215, 375);
        } else {
            Font(notice, U"Arial", 9.75);
            notice.MultiLine = true;
            notice.Move(0, 5600, 4215, 855);
        }
    }
    Text2[2].Text = U"Sanakirja: FreeDict (CC BY-SA)";
    Text2[3].Text = U"Dictionary: FreeDict (CC BY-SA)";

    Combo1.Style = 2;
    Font(Combo1, U"Arial", 9.75);
    Combo1.MousePointer = vbCustom;
    Combo1.Move(240, 10080, 3000, 330);

    // The array has the indexes 1, 2 and 4 only. Title numbers and item arrays do not match
    // either: the items of Menu_6 hang under Menu_Title[4]. The ampersand marks the letter used
    // with Alt.
    Menu_Title[1].Caption = U"&Tiedosto";
    Menu_Title[2].Caption = U"&Muokkaa";
    Menu_Title[4].Caption = U"&L\u00e4hde";
    // An item finds its menu through this pointer to a title in the same window; the pointer stays
    // good because the title lives exactly as long as the form.
    Menu_1[1].Title = &Menu_Title[1];
    Menu_1[1].AllowedWhileBusy = true;
    for (auto& item : Menu_2)
        item.Title = &Menu_Title[2];
    // A caption of a single dash is the Visual Basic notation for a separator line, so this
    // element is not a command.
    Menu_2[4].Caption = U"-";
    Menu_2[1].Shortcut = U"Ctrl+X";
    Menu_2[2].Shortcut = U"Ctrl+C";
    Menu_2[5].Shortcut = U"Ctrl+A";
    for (auto& item : Menu_6)
        item.Title = &Menu_Title[4];
    Menu_6[1].Caption = U"Englanti > Suomi";
    Menu_6[2].Caption = U"Suomi > Englanti";
    // Only the tick is set here, on Finnish to English; the constructor does not touch Direction.
    Menu_6[2].Checked = true;

    // Events.
    Combo1.On_KeyUp = [this](int k, int s) { Combo1_KeyUp(k, s); };
    // `i = c.Index` copies the number into the handler, because the loop variable `c` is gone when
    // the click arrives. It is the control's own Index and not its position in the array: the
    // single element of Menu_1 reports 1, and Menu_6 reports 1 and 2, never 0.
    for (auto& c : Label1)
        c.On_Click = [this, i = c.Index] { Label1_Click(i); };
    for (auto& c : Image1)
        c.On_Click = [this, i = c.Index] { Image1_Click(i); };
    for (auto& c : Label3)
        c.On_Click = [this, i = c.Index] { Label3_Click(i); };
    for (auto& c : Label8)
        c.On_Click = [this, i = c.Index] { Label8_Click(i); };
    for (auto& c : Image4)
        c.On_Click = [this, i = c.Index] { Image4_Click(i); };
    for (auto& c : Menu_1)
        c.On_Click = [this, i = c.Index] { Menu_1_Click(i); };
    for (auto& c : Menu_2)
        c.On_Click = [this, i = c.Index] { Menu_2_Click(i); };
    for (auto& c : Menu_6)
        c.On_Click = [this, i = c.Index] { Menu_6_Click(i); };
    for (auto& c : Text1) {
        int i = c.Index;
        c.On_GotFocus = [this, i] { Text1_GotFocus(i); };
        c.On_KeyDown = [this, i](int k, int s) { Text1_KeyDown(i, k, s); };
        c.On_KeyUp = [this, i](int k, int s) { Text1_KeyUp(i, k, s); };
        c.On_MouseDown = [this, i](int b, int s, float x, float y) { Text1_MouseDown(i, b, s, x, y); };
        c.On_MouseUp = [this, i](int b, int s, float x, float y) { Text1_MouseUp(i, b, s, x, y); };
        c.On_DblClick = [this, i] { Text1_DblClick(i); };
    }
}

// ---- Form13 ------------------------------------------------------------------------

DictionaryWindow::DictionaryWindow() : Form("Form13") {
    Caption = U"Quorva dictionary";
    BackColor = vbLightGrey;
    BorderStyle = vbFixedSingle;
    MinButton = false;
    MaxButton = false;
    ShowInTaskbar = false;
    CentreOnScreen = true;
    Width = 12135;
    Height = 5865 + 270;

    Filled(Shape1, vbDarkCyan);
    Shape1.Move(0, 0, 12135, 700);
    // The outline has to be set after Filled, which clears BorderStyle. The panel starts at 7920,
    // exactly where the listing Text3 ends.
    Filled(Shape3, vbWhite);
    Shape3.BorderStyle = 1;
    Shape3.Move(7920, 700, 4120, 4935);

    Font(Text1, U"Arial", 12);
    Text1.Move(120, 120, 3015, 375);
    // The frame covers 3240 to 3680 across and 120 to 495 down; the button, 3300 to 3615 and 180
    // to 450, lies inside it. Only Image2 gets a click handler, so the two must be moved together.
    Picture(Image4, U"lookup_frame", 3240, 120, 440, 375);
    Picture(Image2, U"lookup", 3300, 180, 315, 270);
    Image2.MousePointer = vbCustom;
    Font(Label2, U"Arial", 12);
    Label2.Alignment = vbCenter;
    Label2.ForeColor = vbWhite;
    Label2.Move(3720, 240, 6135, 360);
    // Each side of the arrow has both flags stacked on one spot, Image1 on the left and Image8 on
    // the right. All four start hidden, so one flag per side has to be made visible before a
    // direction can be read.
    Picture(Image1[0], U"flag_en", 11040, 240, 240, 165);
    Picture(Image1[1], U"flag_fi", 11040, 240, 240, 165);
    Picture(Image9[1], U"arrow", 11400, 195, 240, 240);
    Picture(Image8[0], U"flag_en", 11760, 240, 240, 165);
    Picture(Image8[1], U"flag_fi", 11760, 240, 240, 165);
    // The braced list works because both members are of type ControlArray<Image>; pointers to
    // arrays of different control types would not compile here.
    for (auto* pair : {&Image1, &Image8}) {
        for (auto& image : *pair) {
            image.Visible = false;
            image.MousePointer = vbCustom;
        }
    }

    Font(Text3, U"Arial", 9.75);
    Text3.MultiLine = true;
    Text3.ScrollBars = 2;
    Text3.Move(0, 720, 7920, 4815);
    Font(Label1, U"Arial Narrow", 12, true);
    Label1.Alignment = vbCenter;
    Label1.Move(8040, 960, 3735, 375);
    Font(Text2, U"Arial", 9.75);
    Text2.MultiLine = true;
    Text2.ScrollBars = 2;
    Text2.BorderStyle = 0;
    Text2.Move(8040, 1320, 3975, 4000);

    for (auto& c : Image1)
        c.On_Click = [this, i = c.Index] { Image1_Click(i); };
    for (auto& c : Image8)
        c.On_Click = [this, i = c.Index] { Image8_Click(i); };
    // The only element of this array has index 1, so there is no Image9[0] to address or to loop
    // from.
    Image9[1].On_Click = [this] { Image9_Click(1); };
    Image9[1].MousePointer = vbCustom;
    Image2.On_Click = [this] { Image2_Click(); };
    Text1.On_KeyUp = [this](int k, int s) { Text1_KeyUp(k, s); };
}

// ---- Form2 -------------------------------------------------------------------------

UserDatabasesWindow::UserDatabasesWindow() : Form("Form2") {
    Caption = U"User-databases";
    BackColor = vbDarkCyan;
    BorderStyle = vbFixedDialog;
    MinButton = false;
    MaxButton = false;
    ShowInTaskbar = false;
    Width = 4110;
    Height = 3645;

    Filled(Shape3, vbDarkCyan);
    Shape3.Move(0, 0, 4095, 3375);
    Filled(Shape1, vbWhite);
    Shape1.Move(120, 1740, 3735, 660);
    Filled(Shape2, vbWhite);
    Shape2.Move(120, 2600, 3735, 375);

    // Each pair shares one spot beside its text box, 120 below the top edge of the box: Image1 at
    // 960 beside Text1[0] at 840, Image6 at 1440 beside Text1[1] at 1320.
    Picture(Image1[0], U"flag_en", 120, 960, 240, 165);
    Picture(Image1[1], U"flag_fi", 120, 960, 240, 165);
    Picture(Image6[0], U"flag_en", 120, 1440, 240, 165);
    Picture(Image6[1], U"flag_fi", 120, 1440, 240, 165);
    Picture(Image3, U"save", 3600, 240, 345, 345);
    Image3.MousePointer = vbCustom;

    Combo2.Style = 2;
    Font(Combo2, U"Arial", 12);
    Combo2.Move(600, 240, 2895, 420);
    for (auto& box : Text1)
        Font(box, U"Arial", 12);
    Text1[0].Move(600, 840, 3255, 360);
    Text1[1].Move(600, 1320, 3255, 360);

    // Rows are looked up by the option's Index, two options to a column: Option1[3] takes the
    // fourth row and lands at 1680, 2040, under Option1[2]. The table must have a row for every
    // index in the array; an option with index 6 would read past its end.
    const long option_places[6][4] = {{240, 1800, 1455, 255},  {240, 2040, 1455, 255},
                                      {1680, 1800, 1125, 255}, {1680, 2040, 1125, 255},
                                      {3000, 1800, 645, 255},  {3000, 2040, 645, 255}};
    for (auto& option : Option1) {
        const long* place = option_places[option.Index];
        option.Move(place[0], place[1], place[2], place[3]);
        option.BackColor = vbWhite;
    }
    Option1[4].Caption = U"#4";
    Option1[5].Caption = U"#8";
    Check1[0].Move(240, 2640, 1695, 255);
    Check1[1].Move(1920, 2640, 1815, 255);
    for (auto& check : Check1)
        check.BackColor = vbWhite;
    Font(Label1, U"Arial", 9.75);
    Label1.ForeColor = vbWhite;
    Label1.Move(120, 3030, 3735, 300);

    Combo2.On_Click = [this] { Combo2_Click(); };
    for (auto& c : Option1)
        c.On_Click = [this, i = c.Index] { Option1_Click(i); };
    // Image3 is a single control, but its handler takes an index, so a fixed 0 is passed.
    Image3.On_Click = [this] { Image3_Click(0); };
    // The text boxes get their own key handler, so the loop below passes them over, and
    // Control_KeyUp is not called for keys released in them. Text1_KeyUp has to deal with Esc
    // itself.
    for (auto& c : Text1)
        c.On_KeyUp = [this, i = c.Index](int k, int s) { Text1_KeyUp(i, k, s); };
    // Esc closes the window wherever the focus is, also on the list, an
    // option or a check box, where the focus may stand when it opens.
    for (Control* c : Controls())
        if (!c->On_KeyUp) c->On_KeyUp = [this](int k, int s) { Control_KeyUp(k, s); };
}

// ---- Form3 -------------------------------------------------------------------------

HelpWindow::HelpWindow() : Form("Form3") {
    Caption = U"Help";
    BackColor = vbWhite;
    BorderStyle = vbFixedDialog;
    MinButton = false;
    MaxButton = false;
    ShowInTaskbar = false;
    Width = 9840;
    Height = 8175;

    Image1.Move(0, 0, 9615, 1335);
    Picture(Image8, U"banner", 0, 0, 9840, 1860);
    Font(Text1, U"Arial", 9.75);
    Text1.MultiLine = true;
    Text1.ScrollBars = 2;
    Text1.BorderStyle = 0;
    Text1.Move(360, 2040, 9615, 5535);
    Text1.On_KeyUp = [this](int k, int s) { Text1_KeyUp(k, s); };
}

// ---- Form4 -------------------------------------------------------------------------

FindWindow::FindWindow() : Form("Form4") {
    Caption = U"Quorva";
    BorderStyle = vbFixedDialog;
    MinButton = false;
    MaxButton = false;
    ShowInTaskbar = false;
    Width = 4095;
    Height = 2310 + 270;

    for (auto& label : Label1)
        Font(label, U"Arial", 9.75);
    for (auto& box : Text1)
        Font(box, U"Arial", 9.75);
    // The second label and box repeat the first pair 780 lower (60 to 840, 330 to 1110). The three
    // buttons stand 105 apart, and the last ends at 2640 + 1335 = 3975, flush with the right edge
    // of the boxes.
    Label1[0].Move(120, 60, 3855, 255);
    Text1[0].Move(120, 330, 3855, 375);
    Label1[1].Move(120, 840, 3855, 255);
    Text1[1].Move(120, 1110, 3855, 375);
    Command1[0].Move(120, 1800, 1215, 375);
    Command1[1].Move(1440, 1800, 1095, 375);
    Command1[2].Move(2640, 1800, 1335, 375);

    for (auto& c : Command1) {
        int i = c.Index;
        c.On_Click = [this, i] { Command1_Click(i); };
        c.On_KeyUp = [this, i](int k, int s) { Command1_KeyUp(i, k, s); };
    }
    for (auto& c : Text1) {
        int i = c.Index;
        c.On_KeyUp = [this, i](int k, int s) { Text1_KeyUp(i, k, s); };
        // The handler is given the index because PressedBox records which box was pressed, with -1
        // for none.
        c.On_MouseDown = [this, i](int b, int s, float x, float y) { Text1_MouseDown(i, b, s, x, y); };
    }
}

}  // namespace quorva
