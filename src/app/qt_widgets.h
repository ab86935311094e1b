// Widgets for the controls that Qt has no widget for: pictures, shapes and
// the multi-line panes (qt_pane_edit.h).
#pragma once

#include <QCursor>
#include <QWidget>

#include "app/qt_pane_edit.h"
#include "ui/controls.h"

namespace quorva {

QColor Qt_Colour(long colour);

// The program's own pointer over its clickable labels and pictures: a
// pointing hand, drawn here.
QCursor Program_Pointer();

// Draws the picture that an Image control names, stretched to its size. The
// pictures are drawn, not read from files: flags, the banner, the look-up
// glass, the save button, an arrow.
class PictureWidget : public QWidget {
  public:
    explicit PictureWidget(QWidget* parent) : QWidget(parent) {}
    Text picture;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

class ShapeWidget : public QWidget {
  public:
    explicit ShapeWidget(QWidget* parent);
    int fill_style = 1;
    long fill_colour = 0xFFFFFF;
    int border_style = 1;
    long border_colour = 0;

  protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace quorva
