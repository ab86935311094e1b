/*
 * Paints the picture and shape controls with QPainter and supplies the shared colour conversion
 * and hand pointer. A paint event of PictureWidget compares the public picture name with the known
 * ones and passes the painter and the widget's rectangle to a drawing helper, which works mainly
 * in fractions of that rectangle, so pictures stretch with the control. ShapeWidget paints from
 * its public style and colour fields through Qt_Colour. Those fields are plain data: assigning one
 * schedules no repaint, so the code that sets it must ask for one.
 */
#include "app/qt_widgets.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace quorva {

// Red is in the lowest byte, the reverse of the usual RRGGBB order: 0xFF8000 gives red 0, green
// 128, blue 255. With bit 31 set the low byte is an index instead, so 0x80000005 gives white, and
// an index not listed gives light grey.
QColor Qt_Colour(long colour) {
    if (colour & 0x80000000L) {
        // System colours: the ones the windows use.
        switch (colour & 0xFF) {
            case 0x05:  // window background
                return Qt::white;
            case 0x08:  // window text
            case 0x12:  // button text
                return Qt::black;
            default:
                return QColor(240, 240, 240);
        }
    }
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

namespace {

// Laid out on a grid of 18 by 11 units: the bars are 3 units thick, with 4 + 3 + 4 down the height
// and 5 + 3 + 10 across the width.
void Draw_Finnish_Flag(QPainter& p, const QRectF& r) {
    p.fillRect(r, Qt::white);
    QColor blue(0, 47, 108);
    double w = r.width(), h = r.height();
    p.fillRect(QRectF(r.left(), r.top() + h * 4 / 11, w, h * 3 / 11), blue);
    p.fillRect(QRectF(r.left() + w * 5 / 18, r.top(), w * 3 / 18, h), blue);
}

// Painted from back to front, so the order matters: blue field, white then red diagonals, white
// then red upright cross.
void Draw_English_Flag(QPainter& p, const QRectF& r) {
    QColor blue(1, 33, 105), red(200, 16, 46);
    p.fillRect(r, blue);
    double w = r.width(), h = r.height();
    p.save();
    // The thick diagonal pens would otherwise paint past the rectangle at its corners.
    p.setClipRect(r);
    QPen white(Qt::white, h / 5);
    p.setPen(white);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    QPen thin(red, h / 15);
    p.setPen(thin);
    p.drawLine(r.topLeft(), r.bottomRight());
    p.drawLine(r.bottomLeft(), r.topRight());
    p.restore();
    p.fillRect(QRectF(r.left(), r.top() + h / 3, w, h / 3), Qt::white);
    p.fillRect(QRectF(r.left() + w * 5 / 12, r.top(), w / 6, h), Qt::white);
    // Red is centred on the white band, which runs from 1/3 to 2/3 of the height: red from 2/5 to
    // 3/5 leaves a white edge of h/15 on both sides.
    p.fillRect(QRectF(r.left(), r.top() + h * 2 / 5, w, h / 5), red);
    p.fillRect(QRectF(r.left() + w * 9 / 20, r.top(), w / 10, h), red);
}

void Draw_Banner(QPainter& p, const QRectF& r) {
    QLinearGradient g(r.topLeft(), r.topRight());
    g.setColorAt(0, QColor(0, 60, 110));
    g.setColorAt(0.6, QColor(0, 128, 128));
    g.setColorAt(1, QColor(230, 240, 245));
    p.fillRect(r, g);
}

void Draw_Lookup(QPainter& p, const QRectF& r) {
    // The shorter side sets the scale, so the lens stays a circle. In a 40 by 20 control s is 20:
    // the lens is 11 wide at (2, 2) and the handle ends at (18, 18), leaving the right half empty.
    double s = std::min(r.width(), r.height());
    QRectF glass(r.left() + s * 0.1, r.top() + s * 0.1, s * 0.55, s * 0.55);
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.5, s / 10)));
    p.setBrush(QColor(200, 230, 255));
    p.drawEllipse(glass);
    p.drawLine(QPointF(glass.right() - s * 0.05, glass.bottom() - s * 0.05),
               QPointF(r.left() + s * 0.9, r.top() + s * 0.9));
}

void Draw_Save(QPainter& p, const QRectF& r) {
    QRectF body = r.adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(30, 30, 60), 1));
    p.setBrush(QColor(40, 70, 140));
    p.drawRoundedRect(body, 2, 2);
    p.fillRect(
        QRectF(body.left() + body.width() * 0.2, body.top() + 1, body.width() * 0.6, body.height() * 0.35),
        QColor(220, 220, 220));
    p.fillRect(QRectF(body.left() + body.width() * 0.15, body.top() + body.height() * 0.55,
                      body.width() * 0.7, body.height() * 0.4),
               Qt::white);
}

// The shaft stops 2 pixels short of the right edge, under the filled head, whose tip reaches 1
// pixel further.
void Draw_Arrow(QPainter& p, const QRectF& r) {
    double y = r.center().y();
    p.setPen(QPen(QColor(40, 40, 40), std::max(1.0, r.height() / 10)));
    p.drawLine(QPointF(r.left() + 2, y), QPointF(r.right() - 2, y));
    QPainterPath head;
    head.moveTo(r.right() - 1, y);
    head.lineTo(r.right() - r.width() * 0.35, y - r.height() * 0.25);
    head.lineTo(r.right() - r.width() * 0.35, y + r.height() * 0.25);
    head.closeSubpath();
    p.fillPath(head, QColor(40, 40, 40));
}

}  // namespace

// Built at the first call and reused after that. A QPixmap needs the application object, so the
// first call must come after that is created.
QCursor Program_Pointer() {
    static const QCursor pointer = [] {
        QPixmap pixmap(32, 32);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        // A hand with its index finger up; the hot spot is the finger's tip.
        QPainterPath hand;
        hand.moveTo(11, 2);
        hand.cubicTo(13.5, 2, 14, 3.5, 14, 5);
        hand.lineTo(14, 12);
        hand.cubicTo(15, 10.5, 18, 10.5, 18, 13);
        hand.cubicTo(19, 11.5, 22, 11.5, 22, 14);
        hand.cubicTo(23, 12.5, 26, 13, 26, 15.5);
        hand.lineTo(26, 22);
        hand.cubicTo(26, 26, 23.5, 29, 20, 29);
        hand.lineTo(14, 29);
        hand.cubicTo(11, 29, 9.5, 27, 8, 25);
        hand.lineTo(3.5, 18.5);
        hand.cubicTo(2.5, 16.5, 5, 14.5, 7, 16.5);
        hand.lineTo(8, 18);
        hand.lineTo(8, 5);
        hand.cubicTo(8, 3.5, 8.5, 2, 11, 2);
        hand.closeSubpath();
        p.setPen(QPen(Qt::black, 1.5));
        p.setBrush(Qt::white);
        p.drawPath(hand);
        p.setPen(QPen(Qt::black, 1));
        for (double x : {14.0, 18.0, 22.0})
            p.drawLine(QPointF(x, 13), QPointF(x, 19));
        // Painting must be finished before the pixmap is handed to the cursor; the painter itself
        // lives until the lambda returns.
        p.end();
        // The hot spot (11, 2) is the point where the hand's outline starts; move both together or
        // clicks land beside the fingertip.
        return QCursor(pixmap, 11, 2);
    }();
    return pointer;
}

// A name that matches no branch, the empty one included, draws nothing.
void PictureWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    QRectF r = rect();
    if (picture == U"flag_fi")
        Draw_Finnish_Flag(p, r);
    else if (picture == U"flag_en")
        Draw_English_Flag(p, r);
    else if (picture == U"banner")
        Draw_Banner(p, r);
    else if (picture == U"lookup")
        Draw_Lookup(p, r);
    else if (picture == U"lookup_frame") {
        p.setPen(QPen(QColor(128, 128, 128), 1));
        p.setBrush(QColor(235, 235, 235));
        // Half a pixel inward puts the one-pixel outline on whole pixels, so that antialiasing
        // does not blur its straight sides or clip them at the edge.
        p.drawRoundedRect(r.adjusted(0.5, 0.5, -0.5, -0.5), 3, 3);
    } else if (picture == U"save")
        Draw_Save(p, r);
    else if (picture == U"arrow")
        Draw_Arrow(p, r);
}

ShapeWidget::ShapeWidget(QWidget* parent) : QWidget(parent) {
    // Lets clicks through to whatever lies beneath the shape.
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

void ShapeWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // Only style 0 fills; the default of 1 leaves the inside unpainted.
    if (fill_style == 0) p.fillRect(rect(), Qt_Colour(fill_colour));
    if (border_style != 0) {
        p.setPen(Qt_Colour(border_colour));
        p.setBrush(Qt::NoBrush);
        // drawRect with a one-pixel pen covers one pixel more than the given size, so a 100 by 20
        // widget needs a 99 by 19 rectangle to keep its right and bottom lines visible.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

}  // namespace quorva
