/*
 * Implements the controls as plain state plus callbacks: a control enters its form's list when
 * built and leaves it when destroyed, and its events run through handlers that may be unset.
 * Setters that imitate a user's action change the state first and fire the event last, so a
 * handler reads the new value. Focus requests pass through the form's activation and then the
 * focus record kept for the whole program. Positions outside a text are clamped; indexes outside a
 * list are ignored or, for an insertion, turned into an append.
 */
#include "ui/controls.h"

#include <algorithm>

#include "ui/form.h"

namespace quorva {

Control::Control(Form* parent, ControlKind kind, std::string name, int index)
    : Kind(kind), Name(std::move(name)), Index(index), parent_(parent) {
    // The list holds bare pointers and owns nothing; the destructor takes this one out again.
    if (parent_) parent_->controls_.push_back(this);
}

Control::~Control() {
    // Drops the program-wide focus pointer, which would otherwise outlive the control; LostFocus
    // still fires from here.
    if (Focused_Control() == this) Set_Focus(nullptr);
    if (parent_) {
        auto& list = parent_->controls_;
        list.erase(std::remove(list.begin(), list.end(), this), list.end());
        // Moving the focus to nowhere leaves the form's memory of its last focused control, so
        // that is cleared separately.
        if (parent_->active_control_ == this) parent_->active_control_ = nullptr;
    }
}

std::string Control::Full_Name() const {
    return Index >= 0 ? Name + "(" + std::to_string(Index) + ")" : Name;
}

void Control::Move(long left, long top, long width, long height) {
    Left = left;
    Top = top;
    if (width >= 0) Width = width;
    if (height >= 0) Height = height;
}

void Control::SetFocus() {
    if (!parent_ || !parent_->Visible || !Visible || !Enabled) return;
    if (Kind == ControlKind::Menu || Kind == ControlKind::Label || Kind == ControlKind::Image ||
        Kind == ControlKind::Shape)
        return;
    // Activation comes first: Form_Activate may itself move the focus, and this control has to
    // take it afterwards. During busy work only that event waits; the focus moves at once.
    if (Active_Form() != parent_) Form_Activated(*parent_);
    Set_Focus(this);
}

bool Control::Has_Focus() const {
    return Focused_Control() == this;
}

void Control::Fire_Click() {
    // An unset handler means no action; calling an empty std::function would throw
    // std::bad_function_call.
    if (On_Click) On_Click();
}
void Control::Fire_DblClick() {
    if (On_DblClick) On_DblClick();
}
void Control::Fire_GotFocus() {
    if (On_GotFocus) On_GotFocus();
}
void Control::Fire_LostFocus() {
    if (On_LostFocus) On_LostFocus();
}
void Control::Fire_Change() {
    if (On_Change) On_Change();
}
void Control::Fire_KeyDown(int KeyCode, int Shift) {
    if (On_KeyDown) On_KeyDown(KeyCode, Shift);
}
void Control::Fire_KeyUp(int KeyCode, int Shift) {
    if (On_KeyUp) On_KeyUp(KeyCode, Shift);
}
void Control::Fire_KeyPress(int KeyAscii) {
    if (On_KeyPress) On_KeyPress(KeyAscii);
}
void Control::Fire_MouseDown(int Button, int Shift, float X, float Y) {
    if (On_MouseDown) On_MouseDown(Button, Shift, X, Y);
}
void Control::Fire_MouseUp(int Button, int Shift, float X, float Y) {
    if (On_MouseUp) On_MouseUp(Button, Shift, X, Y);
}

// ---- TextBox ---------------------------------------------------------------------

TextBox::TextBox(Form* parent, std::string name, int index)
    : Control(parent, ControlKind::TextBox, std::move(name), index) {}

quorva::Text TextBox::SelText() const {
    long length = static_cast<long>(Text.size());
    // With 5 characters in Text, SelStart 3 and SelLength 10 give start 3 and count 2; SelStart 9
    // gives start 5 and an empty result. The fields themselves stay unclamped.
    long start = std::clamp(SelStart, 0L, length);
    long count = std::clamp(SelLength, 0L, length - start);
    return Text.substr(static_cast<size_t>(start), static_cast<size_t>(count));
}

void TextBox::SelText(TextView with) {
    long length = static_cast<long>(Text.size());
    long start = std::clamp(SelStart, 0L, length);
    long count = std::clamp(SelLength, 0L, length - start);
    Text.replace(static_cast<size_t>(start), static_cast<size_t>(count), with);
    // The caret is set before Change fires, so a handler sees the finished edit: 4 characters put
    // in at 3 leave it at 7.
    SelStart = start + static_cast<long>(with.size());
    SelLength = 0;
    Fire_Change();
}

// ---- the others --------------------------------------------------------------------

Label::Label(Form* parent, std::string name, int index)
    : Control(parent, ControlKind::Label, std::move(name), index) {
    BackColor = vbWhite;
}

Image::Image(Form* parent, std::string name, int index)
    : Control(parent, ControlKind::Image, std::move(name), index) {}

Shape::Shape(Form* parent, std::string name, int index)
    : Control(parent, ControlKind::Shape, std::move(name), index) {}

ComboBox::ComboBox(Form* parent, std::string name, int index)
    : Control(parent, ControlKind::ComboBox, std::move(name), index) {}

void ComboBox::AddItem(TextView item, long index) {
    if (index < 0 || index >= ListCount()) {
        items_.emplace_back(item);
        return;
    }
    items_.insert(items_.begin() + index, quorva::Text(item));
    // The selection follows its item: with item 2 selected, an insertion at 1 makes it 3.
    if (list_index_ >= index) ++list_index_;
}

void ComboBox::RemoveItem(long index) {
    if (index < 0 || index >= ListCount()) return;
    items_.erase(items_.begin() + index);
    // Losing the selected item clears the shown text without a Click; losing an earlier one only
    // shifts the index, so 3 becomes 2.
    if (list_index_ == index) {
        list_index_ = -1;
        Text.clear();
    } else if (list_index_ > index) {
        --list_index_;
    }
}

void ComboBox::Clear() {
    items_.clear();
    list_index_ = -1;
    Text.clear();
}

quorva::Text ComboBox::List(long index) const {
    if (index < 0 || index >= ListCount()) return {};
    return items_[static_cast<size_t>(index)];
}

void ComboBox::List(long index, TextView item) {
    if (index < 0 || index >= ListCount()) return;
    items_[static_cast<size_t>(index)] = quorva::Text(item);
    // Text is a copy of the selected item and has to be renewed with it; no Click fires, as the
    // selection is the same.
    if (index == list_index_) Text = quorva::Text(item);
}

void ComboBox::ListIndex(long index) {
    if (index == -1) {
        list_index_ = -1;
        Text.clear();
        return;
    }
    if (index < 0 || index >= ListCount()) return;
    list_index_ = index;
    Text = items_[static_cast<size_t>(index)];
    // Fires even when this item was already selected, unlike CheckBox, which ignores an unchanged
    // value.
    Fire_Click();
}

OptionButton::OptionButton(Form* parent, std::string name, int index)
    : Control(parent, ControlKind::OptionButton, std::move(name), index) {}

void OptionButton::Value(bool on) {
    if (!on) {
        value_ = false;
        return;
    }
    // The others go off before this one goes on, so the Click handler finds a single button set in
    // the group. Without a form there is no group to clear.
    if (Parent()) {
        for (Control* other : Parent()->Controls()) {
            if (other == this || other->Kind != ControlKind::OptionButton) continue;
            auto* option = static_cast<OptionButton*>(other);
            if (option->Group == Group) option->value_ = false;
        }
    }
    value_ = true;
    Fire_Click();
}

CheckBox::CheckBox(Form* parent, std::string name, int index)
    : Control(parent, ControlKind::CheckBox, std::move(name), index) {}

void CheckBox::Value(int value) {
    // Ignoring an equal value also stops a Click handler that sets the same value again from
    // calling itself without end.
    if (value < vbUnchecked || value > vbGrayed || value == value_) return;
    value_ = value;
    Fire_Click();
}

CommandButton::CommandButton(Form* parent, std::string name, int index)
    : Control(parent, ControlKind::CommandButton, std::move(name), index) {}

Menu::Menu(Form* parent, std::string name, int index)
    : Control(parent, ControlKind::Menu, std::move(name), index) {}

}  // namespace quorva
