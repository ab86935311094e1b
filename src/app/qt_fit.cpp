#include "app/qt_fit.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <algorithm>
#include <climits>
#include <cmath>

namespace quorva {

namespace {

// Room kept free between a caption and its neighbours.
constexpr int kGap = 4;

// A horizontal stretch [l, r) of the area, in pixels.
struct Span {
    int l = 0, r = 0;
    int Width() const { return r - l; }
    bool Meets(const Span& o) const { return l < o.r && o.l < r; }
};

struct Item {
    FitControl* control = nullptr;
    int need = 0;        // width the caption needs
    bool wraps = false;  // a label that wraps its text over lines
    bool moved = false;
    QRect box;
};

// Two controls share a row when they overlap by at least half the height of
// the lower one; rows drawn one under the other may touch by a pixel.
bool Same_Row(const QRect& a, const QRect& b) {
    int overlap = std::min(a.bottom(), b.bottom()) - std::max(a.top(), b.top()) + 1;
    return a.height() > 0 && b.height() > 0 && 2 * overlap > std::min(a.height(), b.height());
}

Span Span_Of(const QRect& box) {
    return {box.left(), box.left() + box.width()};
}

bool Centred(const Item& it) {
    if (qobject_cast<QPushButton*>(it.control->widget)) return true;
    return qobject_cast<QLabel*>(it.control->widget) && (it.control->alignment & Qt::AlignHCenter);
}

bool Right_Aligned(const Item& it) {
    return qobject_cast<QLabel*>(it.control->widget) && (it.control->alignment & Qt::AlignRight);
}

// Where the caption's text lies in `box`.
Span Text_Span(const Item& it, const QRect& box) {
    Span whole = Span_Of(box);
    if (it.wraps) return whole;
    if (Centred(it)) {
        int l = box.left() + static_cast<int>(std::floor((box.width() - it.need) / 2.0));
        return {l, l + it.need};
    }
    if (Right_Aligned(it)) return {whole.r - it.need, whole.r};
    return {whole.l, whole.l + it.need};
}

// The stretch that `other` keeps from a caption in its row: a caption's own
// text, the whole of a solid control, nothing of a background or of a
// control that lies wholly under the caption's box (a picture behind it).
bool Occupied(const Item& caption, const Item& other, Span& out) {
    const FitControl& c = *other.control;
    if (c.role == FitControl::Background || !Same_Row(caption.box, other.box)) return false;
    if (c.role == FitControl::Caption) {
        out = Text_Span(other, other.box);
        return true;
    }
    if (other.box.contains(caption.box)) return false;
    // A picture at least twice as tall as the caption, from above it to
    // below it, is drawn behind it (the banner), not beside it.
    if (c.role == FitControl::Picture && other.box.height() >= 2 * caption.box.height() &&
        other.box.top() <= caption.box.top() && other.box.bottom() >= caption.box.bottom())
        return false;
    out = Span_Of(other.box);
    return true;
}

// Room kept free between two labels side by side: a wide letter of their
// font, so that two commands in a row never read as one phrase. A check box
// or an option button is set apart by its own box.
int Caption_Gap(const Item& it, const Item& other) {
    if (!qobject_cast<QLabel*>(it.control->widget) || !qobject_cast<QLabel*>(other.control->widget))
        return kGap;
    return std::max(kGap, QFontMetrics(it.control->widget->font()).horizontalAdvance(QLatin1Char('M')));
}

void Set_Span(Item& it, Span s) {
    it.box = QRect(s.l, it.box.top(), std::max(0, s.Width()), it.box.height());
    it.control->widget->setGeometry(it.box);
    it.moved = true;
}

// The stretch a caption must stay in: the window's area, or the panel drawn
// behind it (a shape holding its designed place), so it never sticks out of
// its panel.
Span Bounds_Of(const Item& it, const std::vector<Item>& items, int area_width) {
    Span bound{0, area_width};
    int narrowest = INT_MAX;
    for (const Item& other : items) {
        if (other.control->role != FitControl::Background || !other.box.contains(it.control->box)) continue;
        Span s = Span_Of(other.box);
        if (s.Width() >= narrowest) continue;
        narrowest = s.Width();
        bound = {std::max(0, s.l), std::min(area_width, s.r)};
    }
    return bound;
}

// Gives a caption that does not fit, or whose text runs into a neighbour,
// the free room of its row nearest to where it was drawn.
void Fit_Caption(Item& it, std::vector<Item>& items, int area_width) {
    Span bound = Bounds_Of(it, items, area_width);
    Span text = Text_Span(it, it.box);
    std::vector<Span> taken;
    Span order{INT_MIN, INT_MAX};
    bool conflict = it.need > it.box.width() || text.l < bound.l || text.r > bound.r;
    for (Item& other : items) {
        Span s;
        if (&other == &it || !Occupied(it, other, s)) continue;
        // Two labels nearer than their gap run into each other too.
        const int gap = Caption_Gap(it, other);
        const int near = gap > kGap ? gap : 0;
        if (Span{s.l - near, s.r + near}.Meets(text)) conflict = true;
        taken.push_back({s.l - gap, s.r + gap});
        // The captions of a row keep their designed order: the room a caption
        // may take ends at its neighbours on either side, so a command never
        // jumps over the one beside it into free room further along.
        if (other.control->role == FitControl::Caption) {
            if (other.box.center().x() < it.box.center().x())
                order.l = std::max(order.l, s.r + gap);
            else
                order.r = std::min(order.r, s.l - gap);
        }
    }
    if (!conflict) return;
    bound = {std::max(bound.l, order.l), std::min(bound.r, order.r)};
    if (bound.Width() <= 0) return;

    // The free stretches of the row.
    std::sort(taken.begin(), taken.end(), [](const Span& a, const Span& b) { return a.l < b.l; });
    std::vector<Span> free;
    int from = bound.l;
    for (const Span& s : taken) {
        if (s.l > from) free.push_back({from, std::min(s.l, bound.r)});
        from = std::max(from, s.r);
    }
    if (from < bound.r) free.push_back({from, bound.r});
    if (free.empty()) return;

    // The stretch that takes the text with the least move; failing that, the
    // widest one that meets the control.
    const Span* best = nullptr;
    int best_move = INT_MAX;
    for (const Span& f : free) {
        if (f.Width() < it.need) continue;
        int move = std::max({0, f.l - text.l, text.r - f.r});
        if (move < best_move) best = &f, best_move = move;
    }
    Span room;
    if (best) {
        room = *best;
        int l = std::clamp(text.l, room.l, room.r - it.need);
        text = {l, l + it.need};
    } else {
        Span box = Span_Of(it.box);
        int widest = -1;
        for (const Span& f : free) {
            int width = f.Meets(box) ? f.Width() + bound.Width() : f.Width();
            if (width > widest) room = f, widest = width;
        }
        text = room;
    }

    Span box = Span_Of(it.box);
    Span placed;
    if (Centred(it)) {
        int spare = std::max(0, std::min({(box.Width() - it.need) / 2, text.l - room.l, room.r - text.r}));
        placed = {text.l - spare, text.r + spare};
    } else if (Right_Aligned(it)) {
        placed = {std::max(room.l, std::min(text.l, box.l)), text.r};
    } else {
        placed = {text.l, std::min(room.r, std::max(text.r, box.r))};
    }
    Set_Span(it, placed);
}

// A row whose captions, one by one, found no room: they are packed side by
// side within their bounds, in their designed order, each as near its
// designed place as the others let it be, around the solid controls of the
// row. Nothing changes unless every caption of the row then fits.
void Pack_Row(Item& first, std::vector<Item>& items, int area_width) {
    Span bound = Bounds_Of(first, items, area_width);
    std::vector<Item*> row;
    std::vector<Span> solids;
    for (Item& other : items) {
        if (!Same_Row(first.box, other.box)) continue;
        Span s = Span_Of(other.box);
        if (other.control->role == FitControl::Caption && !other.wraps && s.l >= bound.l &&
            s.r <= bound.r + 1)
            row.push_back(&other);
        else if (other.control->role != FitControl::Caption && Occupied(first, other, s) && s.Meets(bound))
            solids.push_back({s.l - kGap, s.r + kGap});
    }
    std::sort(row.begin(), row.end(), [](Item* a, Item* b) { return a->box.left() < b->box.left(); });
    auto clear_of_solids = [&](Span t, bool forward) {
        for (bool moved = true; moved;) {
            moved = false;
            for (const Span& s : solids) {
                if (!s.Meets(t)) continue;
                int shift = forward ? s.r - t.l : s.l - t.r;
                t = {t.l + shift, t.r + shift};
                moved = true;
            }
        }
        return t;
    };
    std::vector<Span> texts;
    int cursor = bound.l;
    for (size_t i = 0; i < row.size(); ++i) {
        Item* r = row[i];
        Span t = Text_Span(*r, r->box);
        int l = std::max(t.l, cursor);
        t = clear_of_solids({l, l + r->need}, true);
        texts.push_back(t);
        cursor = t.r + (i + 1 < row.size() ? Caption_Gap(*r, *row[i + 1]) : kGap);
    }
    cursor = bound.r;
    for (size_t i = row.size(); i-- > 0;) {
        Span t = texts[i];
        int r_end = std::min(t.r, cursor);
        t = clear_of_solids({r_end - row[i]->need, r_end}, false);
        texts[i] = t;
        cursor = t.l - (i == 0 ? kGap : Caption_Gap(*row[i], *row[i - 1]));
    }
    for (size_t i = 0; i < row.size(); ++i)
        if (texts[i].l < bound.l || texts[i].r > bound.r || (i > 0 && texts[i].l < texts[i - 1].r)) return;
    for (size_t i = 0; i < row.size(); ++i)
        if (texts[i].l != Text_Span(*row[i], row[i]->box).l || row[i]->need > row[i]->box.width())
            Set_Span(*row[i], texts[i]);
}

// A caption that kept its place but whose box now lies under a moved
// neighbour gives up the part of its box that its text does not use, so a
// click lands on the control it is meant for.
void Trim_Neighbour(Item& kept, const Item& moved) {
    if (!Same_Row(kept.box, moved.box)) return;
    Span k = Span_Of(kept.box), m = Span_Of(moved.box);
    if (!k.Meets(m)) return;
    int overlap = k.l < m.l ? k.r - m.l : m.r - k.l;
    int spare = k.Width() - kept.need;
    if (kept.wraps || spare <= 0) return;
    if (Centred(kept)) {
        int cut = std::min(overlap, spare / 2);
        Set_Span(kept, {k.l + cut, k.r - cut});
    } else if (!Right_Aligned(kept) && k.l < m.l) {
        Set_Span(kept, {k.l, k.r - std::min(overlap, spare)});
    } else if (Right_Aligned(kept) && k.l > m.l) {
        Set_Span(kept, {k.l + std::min(overlap, spare), k.r});
    }
    kept.moved = false;
}

}  // namespace

int Caption_Need(QWidget* widget) {
    auto* text_button = qobject_cast<QAbstractButton*>(widget);
    if (auto* label = qobject_cast<QLabel*>(widget); label && label->text().isEmpty()) return 0;
    if (text_button && text_button->text().isEmpty()) return 0;
    if (auto* label = qobject_cast<QLabel*>(widget)) {
        QFontMetrics metrics(label->font());
        QMargins margins = label->contentsMargins();
        return metrics.size(Qt::TextExpandTabs, label->text()).width() + margins.left() + margins.right() +
               2 * label->margin() + 1;
    }
    if (auto* button = qobject_cast<QAbstractButton*>(widget);
        button && !qobject_cast<QPushButton*>(widget)) {
        // The box (or circle) and the room the style keeps around the text,
        // and the text itself.
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        option.rect = QRect(0, 0, 1000, std::max(1, button->height()));
        QStyle::SubElement element =
            qobject_cast<QCheckBox*>(widget) ? QStyle::SE_CheckBoxContents : QStyle::SE_RadioButtonContents;
        QRect contents = button->style()->subElementRect(element, &option, button);
        return 1000 - contents.width() + QFontMetrics(button->font()).horizontalAdvance(button->text()) + 1;
    }
    if (auto* button = qobject_cast<QPushButton*>(widget)) {
        QStyle* style = button->style();
        return QFontMetrics(button->font()).horizontalAdvance(button->text()) +
               2 * style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
               2 * style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button);
    }
    return 0;
}

// A label that may wrap but whose text is still wider than its box takes the
// lines it needs, when the room below it is free and inside the area.
void Wrap_Downwards(Item& it, const std::vector<Item>& items, int area_height) {
    auto* label = qobject_cast<QLabel*>(it.control->widget);
    if (!label || !it.control->may_wrap || it.wraps || it.need <= it.box.width()) return;
    label->setWordWrap(true);
    int height = label->heightForWidth(it.box.width());
    QRect taller(it.box.left(), it.box.top(), it.box.width(), std::max(it.box.height(), height));
    bool free = height > 0 && taller.bottom() < area_height;
    for (const Item& other : items) {
        if (&other == &it || !free) continue;
        FitControl::Role role = other.control->role;
        if (role == FitControl::Background || other.box.contains(it.box)) continue;
        if (role == FitControl::Picture && other.box.height() >= 2 * it.box.height()) continue;
        if (other.box.intersects(taller) && !other.box.intersects(it.box)) free = false;
    }
    if (!free) {
        label->setWordWrap(false);
        return;
    }
    it.wraps = true;
    it.box = taller;
    label->setGeometry(taller);
}

void Fit_Controls(std::vector<FitControl>& controls, int area_width, int area_height) {
    std::vector<Item> items;
    items.reserve(controls.size());
    for (FitControl& c : controls) {
        Item it;
        it.control = &c;
        it.box = c.box;
        if (c.widget->geometry() != c.box) c.widget->setGeometry(c.box);
        if (auto* label = qobject_cast<QLabel*>(c.widget)) {
            // Wrapping a label that has room for one line only would cut
            // its second line off; such a label keeps its text on one line.
            it.wraps = c.may_wrap && c.box.height() >= 2 * QFontMetrics(label->font()).lineSpacing();
            if (label->wordWrap() != it.wraps) label->setWordWrap(it.wraps);
        }
        if (c.role == FitControl::Caption) it.need = it.wraps ? 0 : Caption_Need(c.widget);
        // A box drawn past the window's right edge ends inside it, with the
        // margin it has on its left when there is room for that.
        bool box_kind = qobject_cast<QAbstractScrollArea*>(c.widget) || qobject_cast<QLineEdit*>(c.widget) ||
                        qobject_cast<QComboBox*>(c.widget);
        if (box_kind && area_width > 0 && it.box.right() >= area_width && it.box.left() < area_width) {
            int margin = it.box.left() > 0 && it.box.left() <= it.box.width() / 4 ? it.box.left() : 0;
            it.box.setRight(area_width - margin - 1);
            c.widget->setGeometry(it.box);
        }
        items.push_back(it);
    }
    if (area_width <= 0) return;
    for (Item& it : items)
        if (it.control->role == FitControl::Caption) Fit_Caption(it, items, area_width);
    for (Item& it : items)
        if (it.control->role == FitControl::Caption && it.need > it.box.width())
            Pack_Row(it, items, area_width);
    for (Item& it : items)
        Wrap_Downwards(it, items, area_height);
    for (Item& moved : items) {
        if (!moved.moved) continue;
        for (Item& kept : items)
            if (&kept != &moved && !kept.moved && kept.control->role == FitControl::Caption)
                Trim_Neighbour(kept, moved);
    }
}

double Screen_Fit_Zoom(QSize designed, QRect room, QMargins frame) {
    if (designed.width() <= 0 || designed.height() <= 0 || room.isEmpty()) return 1.0;
    const double across = static_cast<double>(room.width() - frame.left() - frame.right()) / designed.width();
    const double down = static_cast<double>(room.height() - frame.top() - frame.bottom()) / designed.height();
    return std::clamp(std::min({1.0, across, down}), 0.25, 1.0);
}

QPoint Place_On_Screen(QPoint wanted, QSize outer, QRect room) {
    const int x = std::max(room.left(), std::min(wanted.x(), room.left() + room.width() - outer.width()));
    const int y = std::max(room.top(), std::min(wanted.y(), room.top() + room.height() - outer.height()));
    return {x, y};
}

QMargins Window_Frame(const QWidget* window) {
    // A title bar and edges as most window managers draw them, in the
    // screen's own pixels.
    constexpr int kTitle = 32, kEdge = 4;
    QMargins frame(kEdge, kTitle, kEdge, kEdge);
    if (window->isVisible()) {
        const QRect outer = window->frameGeometry(), inner = window->geometry();
        frame = QMargins(std::max(frame.left(), inner.left() - outer.left()),
                         std::max(frame.top(), inner.top() - outer.top()),
                         std::max(frame.right(), outer.right() - inner.right()),
                         std::max(frame.bottom(), outer.bottom() - inner.bottom()));
    }
    return frame;
}

}  // namespace quorva
