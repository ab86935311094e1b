/*
 * Passes message boxes, the clipboard, screen queries and edit commands on to whichever UiServices
 * is installed, or to a headless one when there is none. Model_Cut and Model_Paste carry out the
 * edit commands on the model's focused text box, using the clipboard of the services they are
 * given. ScriptedUi answers boxes from a queue and records each one.
 */
#include "ui/services.h"

#include <cstdio>

#include "ui/form.h"

namespace quorva {

namespace {
// Not owned: nothing here deletes it, so it must outlive its use or be replaced first. Null
// selects the headless services.
UiServices* g_services = nullptr;

HeadlessUi& Plain() {
    static HeadlessUi plain;
    return plain;
}

// The answer of a box that nobody answers: No where the box asks, else OK.
// No never quits or interrupts anything.
int Default_Answer(int buttons) {
    // The low three bits hold the button set: vbYesNo + vbQuestion + vbDefaultButton2 is 292, and
    // 292 & 7 is 4, vbYesNo.
    return (buttons & 7) == vbYesNo ? vbNo : vbOK;
}
}  // namespace

void Set_Ui_Services(UiServices* services) {
    g_services = services;
}

UiServices& Ui() {
    return g_services ? *g_services : Plain();
}

int MsgBox(TextView prompt, int buttons, TextView title) {
    return Ui().Message_Box(prompt, buttons, title);
}
void Clipboard_Clear() {
    Ui().Clipboard_Clear();
}
void Clipboard_SetText(TextView text) {
    Ui().Clipboard_SetText(text);
}
Text Clipboard_GetText() {
    return Ui().Clipboard_GetText();
}
long Screen_Width() {
    return Ui().Screen_Width();
}
long Screen_Height() {
    return Ui().Screen_Height();
}
void Screen_MousePointer(int pointer) {
    Ui().Screen_MousePointer(pointer);
}
void Edit_Cut() {
    Ui().Cut_Focused();
}
void Edit_Paste() {
    Ui().Paste_Focused();
}
void Refresh_Windows() {
    Ui().Refresh_Windows();
}

int Default_Button_Answer(int buttons) {
    const bool second = (buttons & vbDefaultButton2) != 0;
    switch (buttons & 7) {
        case vbYesNo:
            return second ? vbNo : vbYes;
        case vbOKCancel:
            return second ? vbCancel : vbOK;
        default:
            return vbOK;
    }
}

void Model_Cut(UiServices& services) {
    Control* focus = Focused_Control();
    if (!focus || focus->Kind != ControlKind::TextBox) return;
    auto* box = static_cast<TextBox*>(focus);
    if (box->Locked) return;
    Text selected = box->SelText();
    // Returning before the clear keeps the clipboard's old content when nothing is selected.
    if (selected.empty()) return;
    services.Clipboard_Clear();
    services.Clipboard_SetText(selected);
    box->SelText(U"");
}

void Model_Paste(UiServices& services) {
    Control* focus = Focused_Control();
    if (!focus || focus->Kind != ControlKind::TextBox) return;
    auto* box = static_cast<TextBox*>(focus);
    if (box->Locked) return;
    Text text = services.Clipboard_GetText();
    if (!box->MultiLine) {
        // A single-line box keeps the first line only, as the edit control does.
        size_t end = text.find_first_of(U"\r\n");
        // A clipboard of "ab\r\ncd" pastes "ab"; one that starts with a break pastes an empty
        // text.
        if (end != Text::npos) text.resize(end);
    }
    box->SelText(text);
}

int HeadlessUi::Message_Box(TextView prompt, int buttons, TextView title) {
    std::fprintf(stderr, "%s: %s\n", To_Utf8(title).c_str(), To_Utf8(prompt).c_str());
    return Default_Answer(buttons);
}

int ScriptedUi::Message_Box(TextView prompt, int buttons, TextView title) {
    int answer = Default_Answer(buttons);
    if (!Answers.empty()) {
        // PressEnter stands for the box's own default button, so a plain vbYesNo gives Yes here
        // but No once the queue is empty.
        answer = Answers.front() == PressEnter ? Default_Button_Answer(buttons) : Answers.front();
        Answers.pop_front();
    }
    Boxes.push_back({Text(prompt), buttons, Text(title), answer});
    return answer;
}

}  // namespace quorva
