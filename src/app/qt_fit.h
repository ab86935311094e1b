// Fitting the windows' designed places to the text and font in use. The
// windows were drawn for one system's fonts and check-box sizes; here a
// caption that needs more room than its control was given takes it from the
// free room beside it in its row, and a control drawn past the window's edge
// is brought back inside, so nothing is clipped at any scaling while the
// arrangement stays the one designed.
#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <vector>

namespace quorva {

struct FitControl {
    enum Role {
        Caption,     // a label, check box, option button or button: its text must fit
        Solid,       // a text box or combo box: room a caption cannot take
        Picture,     // solid beside a caption, but behind one it spans from top to bottom
        Background,  // a shape drawn under the others
    };
    QWidget* widget = nullptr;
    QRect box;  // the designed place, in the window's area
    Role role = Solid;
    Qt::Alignment alignment = Qt::AlignLeft;  // of a label's text
    bool may_wrap = false;                    // a label whose text may wrap
};

// The width a caption control needs for its text in its font: for a label
// the text itself, for a check box or option button its box and text, for a
// button its text and margins.
int Caption_Need(QWidget* widget);

// Places the controls of one window's area of `area_width` by `area_height`
// pixels: every widget gets its designed place, then captions are widened or
// moved within their row's free room, a label too low for two lines stops
// wrapping unless its text needs more lines and the room below it is free,
// and text and combo boxes end inside the area.
void Fit_Controls(std::vector<FitControl>& controls, int area_width, int area_height);

// The scale at which a window of the designed inner size `designed` fits the
// screen room `room` with its frame `frame` around it: 1 when it fits as
// designed, else the largest that fits (never below a quarter).
double Screen_Fit_Zoom(QSize designed, QRect room, QMargins frame);

// The place of a window's frame nearest to `wanted` at which the frame,
// `outer` in size, lies inside the screen room `room` (at its top left when
// it is larger).
QPoint Place_On_Screen(QPoint wanted, QSize outer, QRect room);

// The frame that a window of the program gets: the one the window system
// drew around it when it has been shown, and at least the room of a title
// bar and thin edges before that.
QMargins Window_Frame(const QWidget* window);

}  // namespace quorva
