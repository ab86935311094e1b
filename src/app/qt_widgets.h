// Widgets for the controls that Qt has no widget for: pictures and shapes.
#pragma once

#include <QCursor>
#include <QPlainTextEdit>
#include <QWidget>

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

// A multi-line text box. Pasted or dropped plain text goes in through the
// cursor, as typed text does: Qt's own path first builds a second document
// of the whole text, which for a long paste costs as much memory as the pane
// itself. The insertion, the undo step and the caret are the same.
class PaneEdit : public QPlainTextEdit {
  public:
    explicit PaneEdit(QWidget* parent) : QPlainTextEdit(parent) {}

  protected:
    void insertFromMimeData(const QMimeData* source) override;
};

}  // namespace quorva
