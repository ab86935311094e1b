// The controls of the windows as plain objects: text boxes, labels, images,
// shapes, combo boxes, option buttons, check boxes, buttons and menu items.
//
// Properties are public fields named as the program reads and writes them
// (`Text`, `Caption`, `Visible`, `Left`, ...; positions and sizes in twips,
// colours 0x00BBGGRR). Where setting a property has a side effect, it is a
// pair of methods with the property's name: `ListIndex()` reads and
// `ListIndex(i)` sets and fires the Click event, as the original's list and
// option controls do when code sets them.
//
// Events reach the form through the `On_...` functions, which each form wires
// to its handlers; the Qt front (or a test) fires them with `Fire_...`.
//
// Control arrays (`Text1[0]`, `Label1[4]`) are `ControlArray<T>`: an index that
// the array does not hold gives a detached scratch control, so reading gives
// empty values and writing is dropped, as a failing step is skipped.
#pragma once

#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "runtime/text.h"
#include "ui/keys.h"

namespace quorva {

class Form;

enum class ControlKind {
    TextBox,
    Label,
    Image,
    Shape,
    ComboBox,
    OptionButton,
    CheckBox,
    CommandButton,
    Menu
};

class Control {
  public:
    // A control with a parent registers itself with the form; a control
    // without one (the scratch element of an array) is never shown.
    Control(Form* parent, ControlKind kind, std::string name, int index);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const ControlKind Kind;
    const std::string Name;  // "Text1"
    const int Index;         // the index in its array, -1 for a single control
    Form* Parent() const { return parent_; }
    // "Text1(0)" or "Combo1", for messages and the front's object names.
    std::string Full_Name() const;

    bool Visible = true;
    bool Enabled = true;
    long Left = 0;
    long Top = 0;
    long Width = 0;
    long Height = 0;
    long ForeColor = vbBlack;
    long BackColor = vbWhite;
    quorva::Text FontName = U"Arial";
    double FontSize = 9.75;
    bool FontBold = false;
    bool FontItalic = false;
    bool FontUnderline = false;
    quorva::Text ToolTipText;
    int MousePointer = vbDefault;

    // Moves and sizes the control; a negative width or height keeps it.
    void Move(long left, long top, long width = -1, long height = -1);

    // Gives the control the keyboard focus: its form is activated when it is
    // not the active one, then LostFocus of the old and GotFocus of the new
    // control fire. A control that is hidden or disabled, or whose form is
    // hidden, cannot take the focus; the call is then ignored.
    void SetFocus();
    bool Has_Focus() const;

    // ---- events -------------------------------------------------------------
    std::function<void()> On_Click;
    std::function<void()> On_DblClick;
    std::function<void()> On_GotFocus;
    std::function<void()> On_LostFocus;
    std::function<void()> On_Change;
    std::function<void(int KeyCode, int Shift)> On_KeyDown;
    std::function<void(int KeyCode, int Shift)> On_KeyUp;
    std::function<void(int KeyAscii)> On_KeyPress;
    std::function<void(int Button, int Shift, float X, float Y)> On_MouseDown;
    std::function<void(int Button, int Shift, float X, float Y)> On_MouseUp;

    void Fire_Click();
    void Fire_DblClick();
    void Fire_GotFocus();
    void Fire_LostFocus();
    void Fire_Change();
    void Fire_KeyDown(int KeyCode, int Shift);
    void Fire_KeyUp(int KeyCode, int Shift);
    void Fire_KeyPress(int KeyAscii);
    void Fire_MouseDown(int Button, int Shift, float X, float Y);
    void Fire_MouseUp(int Button, int Shift, float X, float Y);

  private:
    Form* parent_;
};

// A text box. `Text` holds line breaks as CR LF; `SelStart` (0-based) and
// `SelLength` count characters of `Text`, a CR LF being two.
class TextBox : public Control {
  public:
    TextBox(Form* parent, std::string name, int index = -1);

    quorva::Text Text;
    long SelStart = 0;
    long SelLength = 0;
    bool MultiLine = false;
    int ScrollBars = 0;   // 0 none, 2 vertical
    int BorderStyle = 1;  // 0 none, 1 fixed single
    int Alignment = vbLeftJustify;
    bool Locked = false;  // read-only for the user

    // The selected text (the selection clamped to the text).
    quorva::Text SelText() const;
    // Replaces the selection by `with`; the caret goes after it.
    void SelText(TextView with);
};

class Label : public Control {
  public:
    Label(Form* parent, std::string name, int index = -1);
    quorva::Text Caption;
    int Alignment = vbLeftJustify;
    int BackStyle = 0;  // 0 transparent, 1 opaque
    bool WordWrap = true;
};

// A picture. `Picture` names one the front can draw: "flag_en", "flag_fi",
// "banner", "lookup", "lookup_frame", "save", "arrow"; an empty or unknown
// name shows nothing.
class Image : public Control {
  public:
    Image(Form* parent, std::string name, int index = -1);
    quorva::Text Picture;
    bool Stretch = true;
};

class Shape : public Control {
  public:
    Shape(Form* parent, std::string name, int index = -1);
    int FillStyle = 1;  // 0 solid, 1 transparent
    long FillColor = vbWhite;
    int BorderStyle = 1;  // 0 none, 1 solid
    long BorderColor = vbBlack;
};

// A drop-down list. Style 2 (the only one the windows use) takes no typing.
class ComboBox : public Control {
  public:
    ComboBox(Form* parent, std::string name, int index = -1);
    int Style = 2;
    // The text shown: the selected item, or empty.
    quorva::Text Text;

    // Appends `item`, or inserts it before position `index` (0-based).
    void AddItem(TextView item, long index = -1);
    void RemoveItem(long index);
    // Empties the list; no item is selected.
    void Clear();
    // The item at `index`, empty outside the list.
    quorva::Text List(long index) const;
    void List(long index, TextView item);
    long ListCount() const { return static_cast<long>(items_.size()); }
    long ListIndex() const { return list_index_; }
    // Selects item `index` and fires Click; -1 clears the selection (no
    // Click). An index outside the list changes nothing.
    void ListIndex(long index);

  private:
    std::vector<quorva::Text> items_;
    long list_index_ = -1;
};

// Option buttons of one form with the same `Group` form one group: at most
// one of them has the value true.
class OptionButton : public Control {
  public:
    OptionButton(Form* parent, std::string name, int index = -1);
    quorva::Text Caption;
    int Group = 0;
    bool Value() const { return value_; }
    // True clears the others of the group and fires Click; false only clears.
    void Value(bool on);

  private:
    bool value_ = false;
};

class CheckBox : public Control {
  public:
    CheckBox(Form* parent, std::string name, int index = -1);
    quorva::Text Caption;
    int Value() const { return value_; }
    // Fires Click when the value changes.
    void Value(int value);

  private:
    int value_ = vbUnchecked;
};

class CommandButton : public Control {
  public:
    CommandButton(Form* parent, std::string name, int index = -1);
    quorva::Text Caption;
};

// A menu title or a menu item. An item names its title in `Title`; a title
// has none. "&" marks the access key; a caption "-" makes a separator line.
class Menu : public Control {
  public:
    Menu(Form* parent, std::string name, int index = -1);
    quorva::Text Caption;
    bool Checked = false;
    quorva::Text Shortcut;  // "Ctrl+X"; empty for none
    Menu* Title = nullptr;
    // Taken while long work runs (the quit command).
    bool AllowedWhileBusy = false;
};

// An array of controls by index. The indexes are fixed when the form is built
// and need not be contiguous (Menu_Title(1), (2), (4)).
template <class T>
class ControlArray {
  public:
    ControlArray(Form* parent, std::string name, std::initializer_list<int> indexes)
        : name_(std::move(name)) {
        for (int i : indexes)
            items_.push_back(std::make_unique<T>(parent, name_, i));
    }

    T& operator[](long index) {
        if (T* item = Find(index)) return *item;
        scratch_ = std::make_unique<T>(nullptr, name_, static_cast<int>(index));
        return *scratch_;
    }
    const T& operator[](long index) const { return const_cast<ControlArray*>(this)->operator[](index); }

    bool Exists(long index) const { return const_cast<ControlArray*>(this)->Find(index) != nullptr; }
    long Count() const { return static_cast<long>(items_.size()); }
    long LBound() const { return items_.empty() ? 0 : items_.front()->Index; }
    long UBound() const { return items_.empty() ? -1 : items_.back()->Index; }

    // Iteration in index order.
    class Iterator {
      public:
        explicit Iterator(typename std::vector<std::unique_ptr<T>>::iterator it) : it_(it) {}
        T& operator*() const { return **it_; }
        T* operator->() const { return it_->get(); }
        Iterator& operator++() {
            ++it_;
            return *this;
        }
        bool operator!=(const Iterator& other) const { return it_ != other.it_; }

      private:
        typename std::vector<std::unique_ptr<T>>::iterator it_;
    };
    Iterator begin() { return Iterator(items_.begin()); }
    Iterator end() { return Iterator(items_.end()); }

  private:
    T* Find(long index) {
        for (auto& item : items_)
            if (item->Index == index) return item.get();
        return nullptr;
    }

    std::string name_;
    std::vector<std::unique_ptr<T>> items_;
    std::unique_ptr<T> scratch_;
};

}  // namespace quorva
