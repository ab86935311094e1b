/*
 * Draws and edits plain text in a scrolling Qt pane, with the text and its undo history held in
 * doc_. The text is handled in blocks, which Layout() wraps to the pane's width on demand and
 * caches; until then a block's row count is an estimate, and positions on the screen are counted
 * in rows from top_block_ and top_row_. Edits go through Replace_Selection(), or undo() and
 * redo(), and end in After_Edit(), which drops the layouts, moves the caret and sends the signals.
 * Caret moves go through Select_Range() or Set_Selection(). Layout() can throw out the whole
 * cache, so a layout pointer is good only until the next call that lays out or drops blocks.
 */
#include "app/qt_pane_edit.h"

#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QFocusEvent>
#include <QFontMetrics>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleHints>
#include <algorithm>

namespace quorva {

namespace {

// The blank border around the text, as Qt's text boxes leave it.
constexpr int kMargin = 4;
// Laid-out text kept at most, in UTF-16 units (a screen of text is a few
// thousand): more is dropped all at once. A layout keeps its shaped glyphs,
// some tens of bytes a character.
constexpr size_t kKeptLayoutUnits = size_t{1} << 16;

using EditKind = PaneDocument::EditKind;

// Judges a single UTF-16 unit. Neither half of a surrogate pair counts as a word character, so a
// scan over word characters passes or stops at both halves alike and cannot end between them.
bool Is_Word_Char(char16_t unit) {
    return QChar(unit).isLetterOrNumber() || unit == u'_';
}

// Pasted, dropped or committed text with every line break as "\n".
std::u16string Plain_Lines(const QString& text) {
    // For example "a\r\nb\rc" becomes "a\nb\nc": the pair gives one break and the lone "\r"
    // another. The Unicode line and paragraph separators become "\n" too. The result is never
    // longer than the input, so the reserve is enough.
    std::u16string out;
    out.reserve(static_cast<size_t>(text.size()));
    const char16_t* units = reinterpret_cast<const char16_t*>(text.utf16());
    for (qsizetype i = 0; i < text.size(); ++i) {
        char16_t unit = units[i];
        if (unit == u'\r') {
            // Skips the "\n" of a pair, so that it is not added as a second break. The bound is
            // tested first because a "\r" can be the last unit.
            if (i + 1 < text.size() && units[i + 1] == u'\n') ++i;
            unit = u'\n';
        } else if (unit == 0x2028 || unit == 0x2029) {
            unit = u'\n';
        }
        out.push_back(unit);
    }
    return out;
}

// Ctrl+Y redoes, as on the platform the windows were made for, whatever
// the desktop's own key for it.
bool Is_Ctrl_Y(const QKeyEvent* event) {
    // The keypad bit is ignored, but any other modifier besides Ctrl makes this false, so
    // Ctrl+Shift+Y does not count. Is_Edit_Key() and Handle_Key() both ask here, so the key is
    // claimed and handled by the same rule.
    return event->key() == Qt::Key_Y && (event->modifiers() & ~Qt::KeypadModifier) == Qt::ControlModifier;
}

QString To_QString(std::u16string_view text) {
    return QString::fromUtf16(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

// The cursor shape, the drops and the background are set on the viewport, the child widget that
// shows the contents and takes the mouse. Focus and input methods belong to the pane itself.
PaneEdit::PaneEdit(QWidget* parent) : QAbstractScrollArea(parent) {
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    viewport()->setCursor(Qt::IBeamCursor);
    viewport()->setAcceptDrops(true);
    viewport()->setBackgroundRole(QPalette::Base);
    viewport()->setAutoFillBackground(true);
    verticalScrollBar()->setSingleStep(1);
    // At least 1, since row heights are divided by in Visible_Rows() and Position_At(). It has to
    // be set before Update_Scroll_Bar(), which counts the visible rows.
    row_height_ = std::max(1, QFontMetrics(font()).height());
    Update_Scroll_Bar();
}

PaneEdit::~PaneEdit() = default;

// ---- text ----------------------------------------------------------------------------

void PaneEdit::Set_Text(std::u16string text) {
    // The old size and the state of the caret are noted before the reset, because the signals
    // below depend on them. Replacing 10 units with 4 sends contentsChange(0, 10, 4).
    size_t old_size = doc_.Size();
    bool had_selection = anchor_ != caret_;
    bool caret_moved = caret_ != 0;
    doc_.Set_Text(std::move(text));
    Drop_Layouts();
    anchor_ = caret_ = 0;
    top_block_ = 0;
    top_row_ = 0;
    preferred_x_ = -1;
    Update_Scroll_Bar();
    viewport()->update();
    emit contentsChange(0, static_cast<qsizetype>(old_size), static_cast<qsizetype>(doc_.Size()));
    emit textChanged();
    if (caret_moved) emit cursorPositionChanged();
    if (had_selection) emit selectionChanged();
}

void PaneEdit::setPlainText(const QString& text) {
    Set_Text(Plain_Lines(text));
}

QString PaneEdit::toPlainText() const {
    return To_QString(doc_.Text());
}

qsizetype PaneEdit::Line_Count() const {
    const std::u16string& text = doc_.Text();
    // Counts breaks, not rows on the screen: an empty text has one line and "a\n" has two. Each
    // call scans the whole text.
    return static_cast<qsizetype>(std::count(text.begin(), text.end(), u'\n')) + 1;
}

QString PaneEdit::Selected_Text() const {
    // The anchor is where the selection began and the caret where it ends now, so either may be
    // the smaller. With both equal the result is empty.
    size_t from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    return To_QString(std::u16string_view(doc_.Text()).substr(from, to - from));
}

void PaneEdit::setReadOnly(bool read_only) {
    read_only_ = read_only;
    setAttribute(Qt::WA_InputMethodEnabled, !read_only);
    // The caret is painted only in an editable pane, so it has to appear or vanish at once.
    viewport()->update();
}

void PaneEdit::Set_Alignment(Qt::Alignment alignment) {
    alignment_ = alignment & Qt::AlignHorizontal_Mask;
    // Alignment shifts rows sideways but does not change where they wrap. The layouts go because
    // they carry the old option, while the row counts in doc_ stay valid.
    Drop_Layouts();
    viewport()->update();
}

// ---- layout ---------------------------------------------------------------------------

int PaneEdit::Text_Width() const {
    // The margin is taken off both sides, so a viewport 808 wide leaves 800 for text. The lower
    // limit of 1 keeps the width usable when the pane is narrower than its margins.
    return std::max(1, viewport()->width() - 2 * kMargin);
}

int PaneEdit::Visible_Rows() const {
    // Counts whole rows only: with a height of 410 and rows of 20, (410 - 4) / 20 gives 20, and
    // the strip left over is not counted. It is at least 1, so paging and scrolling have a row to
    // work with.
    return std::max(1, (viewport()->height() - kMargin) / Row_Height());
}

// A block laid out at the pane's width; its row count becomes exact.
QTextLayout* PaneEdit::Layout(size_t block) {
    // Cached layouts are valid for one width only. Testing it here means no caller can get a
    // layout made for an older width, even before a resize event has come.
    if (laid_width_ != Text_Width()) Forget_Layouts(true);
    auto found = layouts_.find(block);
    if (found != layouts_.end()) return found->second.get();
    std::u16string_view text = doc_.Block_Text(block);
    // With 60000 units kept, a block of 10000 would pass the limit of 65536, so all go and the
    // count restarts at 10000. A single block above the limit is still laid out and kept. The drop
    // comes before the new layout is made, so the returned one survives it.
    if (laid_units_ + text.size() > kKeptLayoutUnits) Drop_Layouts();
    laid_units_ += text.size();
    auto layout = std::make_unique<QTextLayout>(To_QString(text), font());
    QTextOption option(alignment_);
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout->setTextOption(option);
    // Keeps the shaped glyphs after the layout is done, so that repainting, as at each blink, need
    // not shape the text again.
    layout->setCacheEnabled(true);
    layout->beginLayout();
    int rows = 0;
    // Qt gives a first line even for empty text, so each laid-out block has at least one row.
    // ensureCursorVisible() counts on that.
    for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
        line.setLineWidth(Text_Width());
        // Rows are set at a fixed pitch, not at each line's own height. A taller fallback font
        // therefore cannot upset the sums that turn rows into pixels and back.
        line.setPosition(QPointF(0, rows * Row_Height()));
        ++rows;
    }
    layout->endLayout();
    // Replaces the estimate in doc_, so the total and the rows before later blocks can change with
    // any call to Layout(). Callers that moved through blocks refresh the scroll bar afterwards.
    doc_.Set_Rows(block, rows);
    QTextLayout* kept = layout.get();
    layouts_.emplace(block, std::move(layout));
    return kept;
}

void PaneEdit::Drop_Layouts() {
    // The row counts in doc_ are left alone. The unit count has to be cleared along with the map,
    // or the limit in Layout() would be met too early.
    layouts_.clear();
    laid_units_ = 0;
}

// Drops every layout; after a change of width or font every row count is an
// estimate again, from the average width of a character.
void PaneEdit::Forget_Layouts(bool width_changed) {
    Drop_Layouts();
    if (!width_changed) return;
    // Recorded before anything is laid out again; otherwise Layout() would see a mismatch at each
    // call and throw the cache away each time.
    laid_width_ = Text_Width();
    int average = std::max(1, QFontMetrics(font()).averageCharWidth());
    // A width of 800 with characters 8 wide on average gives 100 characters to a row as the basis
    // of the estimate.
    doc_.Reset_Rows(static_cast<size_t>(std::max(1, laid_width_ / average)));
}

int64_t PaneEdit::Row_Of(size_t block) const {
    // The block's first row, counted from the top row of the screen. With 40 rows before the
    // block, 30 before the top block and top_row_ 4, it is 6. It is negative for a block that
    // starts above the screen, hence the signed type. Blocks not yet laid out count with their
    // estimates.
    return doc_.Rows_Before(block) - doc_.Rows_Before(top_block_) - top_row_;
}

// Lays out the blocks on the screen and, where the text ends above the
// bottom of the pane, scrolls back so that the last line is at the bottom.
void PaneEdit::Prepare_View() {
    size_t count = doc_.Block_Count();
    // The text may have shrunk since the last paint. The block is brought into range first, then
    // laid out, and only then can top_row_ be held to its exact row count.
    top_block_ = std::min(top_block_, count - 1);
    Layout(top_block_);
    top_row_ = std::clamp(top_row_, 0, doc_.Rows(top_block_) - 1);
    int visible = Visible_Rows();
    // Rows of the top block that are scrolled off do not fill the screen, so they are not counted.
    // The loop stops as soon as the screen is full, and a long text is never laid out whole for a
    // paint.
    int64_t shown = doc_.Rows(top_block_) - top_row_;
    for (size_t b = top_block_ + 1; shown < visible && b < count; ++b) {
        Layout(b);
        shown += doc_.Rows(b);
    }
    int64_t missing = visible - shown;
    while (missing > 0) {
        if (top_row_ > 0) {
            int back = static_cast<int>(std::min<int64_t>(top_row_, missing));
            top_row_ -= back;
            missing -= back;
        } else if (top_block_ > 0) {
            --top_block_;
            Layout(top_block_);
            // One past the block's last row, so that the next turn steps back from its end. With 3
            // rows missing and a block of 2, that turn takes both, leaves 1 missing and goes on to
            // the block before.
            top_row_ = doc_.Rows(top_block_);
        } else {
            break;
        }
    }
    Update_Scroll_Bar();
}

void PaneEdit::Update_Scroll_Bar() {
    QScrollBar* bar = verticalScrollBar();
    int visible = Visible_Rows();
    int64_t total = doc_.Total_Rows();
    // Changing the range or value makes Qt call scrollContentsBy(). The flag stops that call from
    // working out top_block_ and top_row_ anew while they are the source of the value being set.
    setting_scroll_ = true;
    // The highest value puts the last row at the bottom: 100 rows with 20 visible give 0 to 80. A
    // text that fits gives an empty range. Row counts are 64-bit and are held to what the bar's
    // int can take.
    bar->setRange(0, static_cast<int>(std::clamp<int64_t>(total - visible, 0, INT32_MAX)));
    bar->setPageStep(visible);
    bar->setValue(static_cast<int>(std::min<int64_t>(doc_.Rows_Before(top_block_) + top_row_, INT32_MAX)));
    setting_scroll_ = false;
}

// The bar's value is a row number, not pixels, so the distances passed in are not used. The new
// top is looked up from the value itself, and the paint that follows lays out what is needed.
void PaneEdit::scrollContentsBy(int, int) {
    if (setting_scroll_) return;
    int row = 0;
    top_block_ = doc_.Block_At_Row(verticalScrollBar()->value(), &row);
    top_row_ = row;
    viewport()->update();
}

void PaneEdit::Scroll_Rows(int rows) {
    QScrollBar* bar = verticalScrollBar();
    // Goes through the bar so that its range limits the move; the change of value then reaches
    // scrollContentsBy().
    bar->setValue(bar->value() + rows);
}

// Scrolls no more than needed: a caret above the screen comes to the top row, one below it to the
// last row, and otherwise the view stays.
void PaneEdit::ensureCursorVisible() {
    size_t block = doc_.Block_At(caret_);
    QTextLayout* layout = Layout(block);
    int row = layout->lineForTextPosition(static_cast<int>(caret_ - doc_.Block_Start(block))).lineNumber();
    row = std::max(row, 0);
    int visible = Visible_Rows();
    bool above = block < top_block_ || (block == top_block_ && row < top_row_);
    bool below = false;
    if (!above) {
        // Each block has at least one row, so a caret that many blocks down must be below the
        // screen. This saves laying out all the blocks between after a long jump. The subtraction
        // cannot wrap, since the caret's block is not before the top one here.
        if (block - top_block_ >= static_cast<size_t>(visible)) {
            below = true;
        } else {
            // Rows from the top of the screen to the caret's row. With top_row_ 2, a top block of
            // 5 rows and the caret in row 0 of the next block, it is 0 - 2 + 5 = 3.
            int64_t distance = row - top_row_;
            for (size_t b = top_block_; b < block; ++b) {
                Layout(b);
                distance += doc_.Rows(b);
            }
            below = distance >= visible;
        }
    }
    if (above) {
        top_block_ = block;
        top_row_ = row;
    } else if (below) {
        // The caret's row becomes the last one on the screen.
        top_block_ = block;
        top_row_ = row;
        for (int need = visible - 1; need > 0;) {
            if (top_row_ > 0) {
                int back = std::min(top_row_, need);
                top_row_ -= back;
                need -= back;
            } else if (top_block_ > 0) {
                --top_block_;
                Layout(top_block_);
                top_row_ = doc_.Rows(top_block_);
            } else {
                break;
            }
        }
    }
    if (above || below) {
        Update_Scroll_Bar();
        viewport()->update();
    }
}

// In viewport coordinates. The position is held to the text, but the rectangle may lie above or
// below the visible part when the caret is scrolled off.
QRect PaneEdit::Caret_Rect(qsizetype position) {
    size_t at = std::min(static_cast<size_t>(std::max<qsizetype>(position, 0)), doc_.Size());
    size_t block = doc_.Block_At(at);
    QTextLayout* layout = Layout(block);
    int in_block = static_cast<int>(at - doc_.Block_Start(block));
    QTextLine line = layout->lineForTextPosition(in_block);
    if (!line.isValid()) line = layout->lineAt(0);
    qreal x = line.isValid() ? line.cursorToX(in_block) : 0;
    int64_t row = Row_Of(block) + (line.isValid() ? line.lineNumber() : 0);
    return QRect(kMargin + static_cast<int>(x), kMargin + static_cast<int>(row * Row_Height()), 1,
                 Row_Height());
}

qsizetype PaneEdit::Position_At(QPoint point) {
    size_t count = doc_.Block_Count();
    size_t block = std::min(top_block_, count - 1);
    int y = point.y() - kMargin;
    // Division in C++ rounds toward zero, which would put a point just above the text in the top
    // row. Rounding away from zero gives, for rows of 20, row -1 for y from -1 to -20 and -2 from
    // -21. A drag above the pane thus reaches earlier text.
    int64_t row = top_row_ + (y < 0 ? -((-y + Row_Height() - 1) / Row_Height()) : y / Row_Height());
    Layout(block);
    // From here row is relative to block. Walking up adds the rows of each block entered, walking
    // down takes off those of each block left; a point beyond either end of the text gives its
    // first or last position.
    while (row < 0) {
        if (block == 0) return 0;
        --block;
        Layout(block);
        row += doc_.Rows(block);
    }
    while (row >= doc_.Rows(block)) {
        if (block + 1 >= count) return static_cast<qsizetype>(doc_.Size());
        row -= doc_.Rows(block);
        ++block;
        Layout(block);
    }
    QTextLine line = Layout(block)->lineAt(static_cast<int>(row));
    int in_block = line.isValid() ? line.xToCursor(point.x() - kMargin) : 0;
    return static_cast<qsizetype>(doc_.Block_Start(block) + static_cast<size_t>(std::max(0, in_block)));
}

// ---- painting ---------------------------------------------------------------------------

void PaneEdit::paintEvent(QPaintEvent*) {
    // Comes before anything is read for drawing, since it can move the top of the view and change
    // row counts.
    Prepare_View();
    QPainter painter(viewport());
    const QPalette& colours = palette();
    QPalette::ColorGroup group = hasFocus() ? QPalette::Active : QPalette::Inactive;
    painter.setPen(colours.color(QPalette::Text));
    size_t from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    size_t caret_block = doc_.Block_At(caret_);
    bool show_caret = hasFocus() && caret_on_ && !read_only_;
    int height = viewport()->height();
    // Blocks are drawn whole, so the first starts above the viewport by the rows scrolled off:
    // with top_row_ 3 and rows of 20, at 4 - 60 = -56.
    qreal y = kMargin - static_cast<qreal>(top_row_) * Row_Height();
    for (size_t b = top_block_; b < doc_.Block_Count() && y < height; ++b) {
        QTextLayout* layout = Layout(b);
        size_t start = doc_.Block_Start(b), end = doc_.Block_End(b);
        QList<QTextLayout::FormatRange> selection;
        if (from < to && from <= end && to > start) {
            QTextLayout::FormatRange range;
            // Qt wants the range relative to the block. For a block from 100 to 110 and a
            // selection from 105 to 200, it starts at 5 and has length 10 - 5 = 5.
            range.start = static_cast<int>(std::max(from, start) - start);
            range.length = static_cast<int>(std::min(to, end) - start) - range.start;
            range.format.setBackground(colours.brush(group, QPalette::Highlight));
            range.format.setForeground(colours.brush(group, QPalette::HighlightedText));
            if (range.length > 0) selection.push_back(range);
        }
        layout->draw(&painter, QPointF(kMargin, y), selection);
        if (show_caret && b == caret_block)
            layout->drawCursor(&painter, QPointF(kMargin, y), static_cast<int>(caret_ - start), 1);
        y += static_cast<qreal>(doc_.Rows(b)) * Row_Height();
    }
}

void PaneEdit::resizeEvent(QResizeEvent* event) {
    QAbstractScrollArea::resizeEvent(event);
    // A change of height alone keeps the layouts and exact row counts; only the number of visible
    // rows, and so the bar's range, is different.
    if (laid_width_ != Text_Width()) Forget_Layouts(true);
    Update_Scroll_Bar();
}

void PaneEdit::changeEvent(QEvent* event) {
    QAbstractScrollArea::changeEvent(event);
    if (event->type() == QEvent::FontChange) {
        row_height_ = std::max(1, QFontMetrics(font()).height());
        // The width can stay the same when the font changes, so the test in Layout() would not
        // notice. The old layouts have to be dropped here.
        Forget_Layouts(true);
        Update_Scroll_Bar();
        viewport()->update();
    } else if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange) {
        viewport()->update();
    }
}

// ---- editing ----------------------------------------------------------------------------

void PaneEdit::Replace_Selection(std::u16string_view with, EditKind kind) {
    if (read_only_) return;
    size_t from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
    if (from == to && with.empty()) return;
    bool had_selection = from != to;
    PaneDocument::Change change = doc_.Replace(from, to, with, kind);
    // The caret ends up after the new text: replacing 1 to 3 with three units puts it at 4.
    After_Edit(change, from + with.size(), had_selection);
}

void PaneEdit::After_Edit(const PaneDocument::Change& change, size_t caret, bool had_selection) {
    // Block numbers and contents may have shifted, so no layout from before the edit may be found
    // again. This must come before ensureCursorVisible(), which lays out blocks.
    Drop_Layouts();
    // Set directly and not through Select_Range(), which calls Close_Step(). A run of typed
    // characters therefore does not call it between one character and the next. The caret is in
    // place before the first signal, so slots see the new position.
    anchor_ = caret_ = std::min(caret, doc_.Size());
    preferred_x_ = -1;
    top_block_ = std::min(top_block_, doc_.Block_Count() - 1);
    Update_Scroll_Bar();
    emit contentsChange(static_cast<qsizetype>(change.position), static_cast<qsizetype>(change.removed),
                        static_cast<qsizetype>(change.added));
    emit textChanged();
    ensureCursorVisible();
    Restart_Blink();
    viewport()->update();
    emit cursorPositionChanged();
    if (had_selection) emit selectionChanged();
}

void PaneEdit::Insert_Text(const QString& text) {
    std::u16string lines = Plain_Lines(text);
    doc_.Close_Step();
    Replace_Selection(lines, EditKind::Other);
}

void PaneEdit::cut() {
    if (read_only_ || anchor_ == caret_) return;
    // Must come before the replacement, which removes the selection that copy() reads.
    copy();
    doc_.Close_Step();
    Replace_Selection({}, EditKind::Other);
}

void PaneEdit::copy() {
    if (anchor_ != caret_) QApplication::clipboard()->setText(Selected_Text());
}

void PaneEdit::paste() {
    if (read_only_) return;
    const QMimeData* data = QApplication::clipboard()->mimeData();
    if (data && data->hasText()) {
        QString text = data->text();
        if (!text.isEmpty()) Insert_Text(text);
    }
}

void PaneEdit::undo() {
    // Undo and redo change doc_ without Replace_Selection(), so each needs its own read-only test.
    // When there is no step to take, no signal is sent.
    if (read_only_) return;
    PaneDocument::Change change;
    size_t caret = 0;
    bool had_selection = anchor_ != caret_;
    if (doc_.Undo(&change, &caret)) After_Edit(change, caret, had_selection);
}

void PaneEdit::redo() {
    if (read_only_) return;
    PaneDocument::Change change;
    size_t caret = 0;
    bool had_selection = anchor_ != caret_;
    if (doc_.Redo(&change, &caret)) After_Edit(change, caret, had_selection);
}

void PaneEdit::selectAll() {
    Select_Range(0, doc_.Size());
}

// ---- the caret ------------------------------------------------------------------------------

void PaneEdit::Set_Selection(qsizetype anchor, qsizetype position) {
    auto clamp = [this](qsizetype at) {
        size_t p = std::min(static_cast<size_t>(std::max<qsizetype>(at, 0)), doc_.Size());
        // Never between the halves of a surrogate pair.
        if (p > 0 && p < doc_.Size() && QChar::isLowSurrogate(doc_.Text()[p]) &&
            QChar::isHighSurrogate(doc_.Text()[p - 1]))
            --p;
        return p;
    };
    size_t old_anchor = anchor_, old_caret = caret_;
    anchor_ = clamp(anchor);
    caret_ = clamp(position);
    preferred_x_ = -1;
    doc_.Close_Step();
    ensureCursorVisible();
    viewport()->update();
    if (caret_ != old_caret) emit cursorPositionChanged();
    // The two ends are compared in order, so swapping anchor and caret, say from 2 and 7 to 7 and
    // 2, moves the caret but leaves the selection the same and sends no selectionChanged.
    if (std::minmax(anchor_, caret_) != std::minmax(old_anchor, old_caret)) emit selectionChanged();
}

void PaneEdit::Move_Caret(size_t position, bool keep_anchor) {
    Select_Range(keep_anchor ? anchor_ : position, position);
}

// Takes positions that already lie between whole characters; unlike Set_Selection() it only limits
// them to the text. It forgets the preferred column, so a vertical move has to put it back
// afterwards.
void PaneEdit::Select_Range(size_t anchor, size_t position) {
    size_t old_anchor = anchor_, old_caret = caret_;
    caret_ = std::min(position, doc_.Size());
    anchor_ = std::min(anchor, doc_.Size());
    preferred_x_ = -1;
    doc_.Close_Step();
    ensureCursorVisible();
    Restart_Blink();
    viewport()->update();
    if (caret_ != old_caret) emit cursorPositionChanged();
    bool was_selected = old_anchor != old_caret, selected = anchor_ != caret_;
    // A caret that moves from 5 to 6 with nothing selected changes both ends, yet there is no
    // selection to report. At least one of the two states must have had one.
    if ((was_selected || selected) && std::minmax(anchor_, caret_) != std::minmax(old_anchor, old_caret))
        emit selectionChanged();
}

size_t PaneEdit::Next_Char(size_t position) const {
    const std::u16string& text = doc_.Text();
    if (position >= text.size()) return text.size();
    if (QChar::isHighSurrogate(text[position]) && position + 1 < text.size() &&
        QChar::isLowSurrogate(text[position + 1]))
        return position + 2;
    return position + 1;
}

size_t PaneEdit::Previous_Char(size_t position) const {
    const std::u16string& text = doc_.Text();
    if (position == 0) return 0;
    if (position >= 2 && QChar::isLowSurrogate(text[position - 1]) &&
        QChar::isHighSurrogate(text[position - 2]))
        return position - 2;
    return position - 1;
}

// The start of the next word, or the end of the text.
size_t PaneEdit::Next_Word(size_t position) const {
    const std::u16string& text = doc_.Text();
    size_t p = position;
    while (p < text.size() && Is_Word_Char(text[p]))
        ++p;
    while (p < text.size() && !Is_Word_Char(text[p]))
        ++p;
    // Nothing is left to pass only at the end of the text, where Next_Char() returns the end
    // again. In "foo  bar" a move from 1 goes over the word and the spaces to 5.
    return p == position ? Next_Char(position) : p;
}

// The start of this word or the one before.
size_t PaneEdit::Previous_Word(size_t position) const {
    const std::u16string& text = doc_.Text();
    size_t p = position;
    while (p > 0 && !Is_Word_Char(text[p - 1]))
        --p;
    while (p > 0 && Is_Word_Char(text[p - 1]))
        --p;
    return p == position ? Previous_Char(position) : p;
}

// The position `rows` screen rows up (negative) or down from `position`,
// keeping the caret's column.
size_t PaneEdit::Line_Move(size_t position, int rows) {
    size_t block = doc_.Block_At(position);
    QTextLayout* layout = Layout(block);
    int in_block = static_cast<int>(position - doc_.Block_Start(block));
    QTextLine line = layout->lineForTextPosition(in_block);
    int number = line.isValid() ? line.lineNumber() : 0;
    // The column wanted is kept from the first of a run of vertical moves, so that passing through
    // a short row does not pull the caret to the left for good. A negative preferred_x_ means none
    // is kept, and the caret's own x is used.
    qreal x = preferred_x_ >= 0 ? preferred_x_ : (line.isValid() ? line.cursorToX(in_block) : 0);
    int step = rows < 0 ? -1 : 1;
    // Counts in the direction of travel: for rows -2, moved goes 0, -1, -2. Stepping past the
    // first or last row of a block enters its neighbour at the near end. At either end of the text
    // the move stops there.
    for (int moved = 0; moved != rows; moved += step) {
        number += step;
        if (number < 0) {
            if (block == 0) return 0;
            // The call may free the layout held so far, so the pointer is replaced at once and
            // nothing from the old one is used after it.
            layout = Layout(--block);
            number = layout->lineCount() - 1;
        } else if (number >= layout->lineCount()) {
            if (block + 1 >= doc_.Block_Count()) return doc_.Size();
            layout = Layout(++block);
            number = 0;
        }
    }
    QTextLine target = layout->lineAt(std::max(0, number));
    size_t result = doc_.Block_Start(block) + static_cast<size_t>(std::max(0, target.xToCursor(x)));
    preferred_x_ = x;
    return result;
}

// The start or end of the screen row that holds `position`. The end of a row
// that wraps is before its last character, which belongs to the break.
size_t PaneEdit::Line_Edge(size_t position, bool end) {
    size_t block = doc_.Block_At(position);
    QTextLayout* layout = Layout(block);
    size_t start = doc_.Block_Start(block);
    QTextLine line = layout->lineForTextPosition(static_cast<int>(position - start));
    if (!line.isValid()) return position;
    if (!end) return start + static_cast<size_t>(line.textStart());
    size_t edge = start + static_cast<size_t>(line.textStart() + line.textLength());
    // The position after a wrapped row is also the start of the next one, and the caret would be
    // shown there. With rows 0 to 9 and 10 to 19, the end of the first is 10, so 9 is used. The
    // block's last row needs no such step.
    if (line.lineNumber() + 1 < layout->lineCount() && edge > start + static_cast<size_t>(line.textStart()))
        --edge;
    return std::min(edge, doc_.Block_End(block));
}

void PaneEdit::Restart_Blink() {
    // The caret shows at once after each move or edit, so it does not vanish while one is typing.
    caret_on_ = true;
    // Qt gives the time of a full cycle, on and off, so the timer runs at half: 1000 ms toggles
    // every 500. A time of zero or less means no blinking, and the caret then stays on.
    int flash = QApplication::cursorFlashTime();
    if (hasFocus() && flash > 0)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
}

// ---- keys ------------------------------------------------------------------------------------

bool PaneEdit::Is_Edit_Key(QKeyEvent* event) const {
    static const QKeySequence::StandardKey keys[] = {
        QKeySequence::Copy,
        QKeySequence::Cut,
        QKeySequence::Paste,
        QKeySequence::Undo,
        QKeySequence::Redo,
        QKeySequence::SelectAll,
        QKeySequence::Delete,
        QKeySequence::Backspace,
        QKeySequence::DeleteStartOfWord,
        QKeySequence::DeleteEndOfWord,
        QKeySequence::MoveToNextChar,
        QKeySequence::MoveToPreviousChar,
        QKeySequence::MoveToNextWord,
        QKeySequence::MoveToPreviousWord,
        QKeySequence::MoveToNextLine,
        QKeySequence::MoveToPreviousLine,
        QKeySequence::MoveToNextPage,
        QKeySequence::MoveToPreviousPage,
        QKeySequence::MoveToStartOfLine,
        QKeySequence::MoveToEndOfLine,
        QKeySequence::MoveToStartOfDocument,
        QKeySequence::MoveToEndOfDocument,
        QKeySequence::SelectNextChar,
        QKeySequence::SelectPreviousChar,
        QKeySequence::SelectNextWord,
        QKeySequence::SelectPreviousWord,
        QKeySequence::SelectNextLine,
        QKeySequence::SelectPreviousLine,
        QKeySequence::SelectNextPage,
        QKeySequence::SelectPreviousPage,
        QKeySequence::SelectStartOfLine,
        QKeySequence::SelectEndOfLine,
        QKeySequence::SelectStartOfDocument,
        QKeySequence::SelectEndOfDocument,
    };
    for (auto key : keys)
        if (event->matches(key)) return true;
    if (Is_Ctrl_Y(event)) return true;
    Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
    // Plain typing, with or without Shift: the codes below Qt::Key_Escape are those of printable
    // keys, so a one-letter shortcut of the window does not take a letter being typed.
    return modifiers == Qt::NoModifier && !event->text().isEmpty() && event->key() < Qt::Key_Escape;
}

// Returns whether the key was used; if not, keyPressEvent() hands it to the base class. Caret
// moves, Copy and Select All are tried before the read-only test, so they work in any pane, and
// the editing keys come after it.
bool PaneEdit::Handle_Key(QKeyEvent* e) {
    struct Move {
        QKeySequence::StandardKey move, select;
        int what;
    };
    enum {
        kNextChar,
        kPreviousChar,
        kNextWord,
        kPreviousWord,
        kDown,
        kUp,
        kPageDown,
        kPageUp,
        kHome,
        kEnd,
        kStart,
        kFinish
    };
    static const Move moves[] = {
        {QKeySequence::MoveToNextChar, QKeySequence::SelectNextChar, kNextChar},
        {QKeySequence::MoveToPreviousChar, QKeySequence::SelectPreviousChar, kPreviousChar},
        {QKeySequence::MoveToNextWord, QKeySequence::SelectNextWord, kNextWord},
        {QKeySequence::MoveToPreviousWord, QKeySequence::SelectPreviousWord, kPreviousWord},
        {QKeySequence::MoveToNextLine, QKeySequence::SelectNextLine, kDown},
        {QKeySequence::MoveToPreviousLine, QKeySequence::SelectPreviousLine, kUp},
        {QKeySequence::MoveToNextPage, QKeySequence::SelectNextPage, kPageDown},
        {QKeySequence::MoveToPreviousPage, QKeySequence::SelectPreviousPage, kPageUp},
        {QKeySequence::MoveToStartOfLine, QKeySequence::SelectStartOfLine, kHome},
        {QKeySequence::MoveToEndOfLine, QKeySequence::SelectEndOfLine, kEnd},
        {QKeySequence::MoveToStartOfDocument, QKeySequence::SelectStartOfDocument, kStart},
        {QKeySequence::MoveToEndOfDocument, QKeySequence::SelectEndOfDocument, kFinish},
    };
    for (const Move& m : moves) {
        bool select = e->matches(m.select);
        if (!select && !e->matches(m.move)) continue;
        size_t from = std::min(anchor_, caret_), to = std::max(anchor_, caret_);
        size_t target = caret_;
        qreal keep_x = -1;
        switch (m.what) {
            case kNextChar:
                // Without Shift a selection collapses to its edge instead of moving on: with 3 to
                // 8 selected, Right goes to 8 and Left to 3, wherever the caret was.
                target = !select && from != to ? to : Next_Char(caret_);
                break;
            case kPreviousChar:
                target = !select && from != to ? from : Previous_Char(caret_);
                break;
            case kNextWord:
                target = Next_Word(caret_);
                break;
            case kPreviousWord:
                target = Previous_Word(caret_);
                break;
            case kDown:
            case kUp:
            case kPageDown:
            case kPageUp: {
                // A page is one row less than the screen, so one row of context stays: 20 visible
                // rows move by 19.
                int rows = m.what == kDown ? 1 : m.what == kUp ? -1 : std::max(1, Visible_Rows() - 1);
                if (m.what == kPageUp) rows = -rows;
                // The view moves before the caret, so the caret keeps about the same height on the
                // screen. Otherwise ensureCursorVisible() would scroll only until the caret's row
                // reached the edge.
                if (m.what == kPageDown || m.what == kPageUp) Scroll_Rows(rows);
                target = Line_Move(caret_, rows);
                keep_x = preferred_x_;
                break;
            }
            case kHome:
                target = Line_Edge(caret_, false);
                break;
            case kEnd:
                target = Line_Edge(caret_, true);
                break;
            case kStart:
                target = 0;
                break;
            case kFinish:
                target = doc_.Size();
                break;
        }
        Move_Caret(target, select);
        // Move_Caret() has just cleared the column, so the one Line_Move() used is put back for
        // the next vertical move.
        if (keep_x >= 0) preferred_x_ = keep_x;
        return true;
    }

    if (e->matches(QKeySequence::Copy)) {
        copy();
        return true;
    }
    if (e->matches(QKeySequence::SelectAll)) {
        selectAll();
        return true;
    }
    if (read_only_) return false;
    if (e->matches(QKeySequence::Cut)) {
        cut();
    } else if (e->matches(QKeySequence::Paste)) {
        paste();
    } else if (e->matches(QKeySequence::Undo)) {
        undo();
    } else if (e->matches(QKeySequence::Redo) || Is_Ctrl_Y(e)) {
        redo();
    } else if (e->matches(QKeySequence::DeleteStartOfWord) || e->matches(QKeySequence::DeleteEndOfWord)) {
        if (anchor_ == caret_) {
            bool back = e->matches(QKeySequence::DeleteStartOfWord);
            // Deletes by stretching the selection over the word and replacing it with nothing. The
            // anchor is set directly, so no signal tells of this passing selection.
            anchor_ = back ? Previous_Word(caret_) : Next_Word(caret_);
        }
        doc_.Close_Step();
        Replace_Selection({}, EditKind::Other);
    } else if (e->key() == Qt::Key_Backspace && !(e->modifiers() & ~Qt::ShiftModifier)) {
        // At the start of the text Previous_Char() returns 0, the selection stays empty and
        // Replace_Selection() does nothing. A surrogate pair is selected, and so deleted, as a
        // whole.
        if (anchor_ == caret_) anchor_ = Previous_Char(caret_);
        Replace_Selection({}, EditKind::Backspace);
    } else if (e->matches(QKeySequence::Delete)) {
        if (anchor_ == caret_) anchor_ = Next_Char(caret_);
        Replace_Selection({}, EditKind::Delete);
    } else if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // The key's own text is "\r", so the break is given outright to keep the text to "\n".
        Replace_Selection(u"\n", EditKind::Typing);
    } else if (e->key() == Qt::Key_Tab && e->modifiers() == Qt::NoModifier) {
        Replace_Selection(u"\t", EditKind::Typing);
    } else {
        QString text = e->text();
        Qt::KeyboardModifiers modifiers = e->modifiers() & ~(Qt::ShiftModifier | Qt::KeypadModifier);
        // The first unit of a character beyond 16 bits is a surrogate, which isPrint() rejects, so
        // it is let in separately.
        bool printable =
            !text.isEmpty() && (text.at(0).isPrint() || text.at(0) == u'\t' || text.at(0).isSurrogate());
        // Keys with Ctrl or Alt are left to others, but the group switch that reaches a keyboard's
        // further characters is typing.
        if (!printable || (modifiers != Qt::NoModifier && modifiers != Qt::GroupSwitchModifier)) return false;
        Replace_Selection(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<size_t>(text.size())),
                          EditKind::Typing);
    }
    return true;
}

bool PaneEdit::event(QEvent* event) {
    if (event->type() == QEvent::ShortcutOverride) {
        // The editing keys are the pane's own, not a window's shortcuts.
        auto* key = static_cast<QKeyEvent*>(event);
        if (Is_Edit_Key(key)) {
            key->accept();
            return true;
        }
    }
    return QAbstractScrollArea::event(event);
}

// Tab types a tab into an editable pane, as in Qt's own text boxes; it
// moves the focus on from a read-only one.
bool PaneEdit::focusNextPrevChild(bool next) {
    // Returning false makes Qt pass Tab on as a key press, which is how it reaches Handle_Key().
    if (!read_only_) return false;
    return QAbstractScrollArea::focusNextPrevChild(next);
}

void PaneEdit::keyPressEvent(QKeyEvent* event) {
    if (Handle_Key(event))
        event->accept();
    else
        QAbstractScrollArea::keyPressEvent(event);
}

// ---- the mouse --------------------------------------------------------------------------------

void PaneEdit::mousePressEvent(QMouseEvent* event) {
    QPoint at = event->position().toPoint();
    // Qt sends the third press as an ordinary one, so it is known by coming soon after a double
    // click and close to it. The timer is then made invalid, so that a fourth press is a plain
    // click again.
    if (event->button() == Qt::LeftButton && double_clicked_.isValid() &&
        double_clicked_.elapsed() < QApplication::doubleClickInterval() &&
        (at - double_click_at_).manhattanLength() <= QApplication::startDragDistance()) {
        // A third click selects the whole line.
        double_clicked_.invalidate();
        const std::u16string& text = doc_.Text();
        size_t position = static_cast<size_t>(Position_At(at));
        // Searches from before the position, so that a click at the end of a line does not take
        // that line's own break for the previous one. In "ab\ncd\nef" position 4 gives breaks 2
        // and 5, and 3 to 5 is selected. Position 0 is set apart because 0 - 1 would wrap round.
        size_t start = position == 0 ? std::u16string::npos : text.rfind(u'\n', position - 1);
        size_t end = text.find(u'\n', position);
        Select_Range(start == std::u16string::npos ? 0 : start + 1,
                     end == std::u16string::npos ? text.size() : end);
        event->accept();
        return;
    }
    if (event->button() == Qt::LeftButton) {
        selecting_ = true;
        Move_Caret(static_cast<size_t>(Position_At(at)), event->modifiers() & Qt::ShiftModifier);
    } else if (event->button() == Qt::MiddleButton && !read_only_ &&
               QApplication::clipboard()->supportsSelection()) {
        QString text = QApplication::clipboard()->text(QClipboard::Selection);
        if (!text.isEmpty()) {
            // Collapses any selection first, since Insert_Text() would replace it. The text was
            // fetched before this, as it may be the pane's own selection.
            Move_Caret(static_cast<size_t>(Position_At(at)), false);
            Insert_Text(text);
        }
    }
    event->accept();
}

void PaneEdit::mouseMoveEvent(QMouseEvent* event) {
    if (selecting_ && (event->buttons() & Qt::LeftButton))
        Move_Caret(static_cast<size_t>(Position_At(event->position().toPoint())), true);
    event->accept();
}

void PaneEdit::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        selecting_ = false;
        // Where the platform has a separate clipboard for selected text, it is filled once the
        // button is released and not at each step of the drag.
        if (anchor_ != caret_ && QApplication::clipboard()->supportsSelection())
            QApplication::clipboard()->setText(Selected_Text(), QClipboard::Selection);
    }
    event->accept();
}

// A double click selects the word under the pointer.
void PaneEdit::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    size_t at = static_cast<size_t>(Position_At(event->position().toPoint()));
    const std::u16string& text = doc_.Text();
    // Grows both ways from the pointer: in "foo bar" position 5 gives 4 to 7. Away from any word
    // both stay at the pointer and only the caret moves, but the timer still starts, so a third
    // click selects the line.
    size_t start = at, end = at;
    while (start > 0 && Is_Word_Char(text[start - 1]))
        --start;
    while (end < text.size() && Is_Word_Char(text[end]))
        ++end;
    Select_Range(start, end);
    double_clicked_.start();
    double_click_at_ = event->position().toPoint();
    event->accept();
}

// ---- focus, blinking, input methods, menus, drops ---------------------------------------------

void PaneEdit::focusInEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusInEvent(event);
    Restart_Blink();
    viewport()->update();
}

void PaneEdit::focusOutEvent(QFocusEvent* event) {
    QAbstractScrollArea::focusOutEvent(event);
    blink_.stop();
    // The release may go elsewhere once the focus is lost, so a drag is ended here and later moves
    // do not extend the selection.
    selecting_ = false;
    viewport()->update();
}

void PaneEdit::timerEvent(QTimerEvent* event) {
    if (event->timerId() == blink_.timerId()) {
        caret_on_ = !caret_on_;
        // Only the caret's strip is repainted, with two pixels more on each side for what the
        // drawn caret may cover beyond its rectangle.
        viewport()->update(Caret_Rect(Position()).adjusted(-2, 0, 2, 0));
        return;
    }
    QAbstractScrollArea::timerEvent(event);
}

// The text an input method commits is typed text; its preedit text is not
// shown in the pane.
void PaneEdit::inputMethodEvent(QInputMethodEvent* event) {
    if (read_only_) {
        event->ignore();
        return;
    }
    if (!event->commitString().isEmpty()) {
        QString text = event->commitString();
        Replace_Selection(std::u16string_view(reinterpret_cast<const char16_t*>(text.utf16()),
                                              static_cast<size_t>(text.size())),
                          EditKind::Typing);
    }
    event->accept();
}

QVariant PaneEdit::inputMethodQuery(Qt::InputMethodQuery query) const {
    // Caret_Rect() may lay out a block and so fill the cache, which a const method cannot do
    // directly. The text, the caret and the selection are not changed.
    auto* self = const_cast<PaneEdit*>(this);
    size_t block = doc_.Block_At(caret_);
    size_t start = doc_.Block_Start(block);
    switch (query) {
        case Qt::ImEnabled:
            return !read_only_;
        case Qt::ImCursorRectangle:
            return self->Caret_Rect(Position()).translated(viewport()->pos());
        case Qt::ImFont:
            return font();
        case Qt::ImCursorPosition:
            return static_cast<int>(caret_ - start);
        case Qt::ImAnchorPosition:
            // The input method sees only the caret's block, and positions count from its start.
            // For a block from 100 to 140 with the caret at 120 and the anchor at 50, the caret is
            // 20 and the anchor is held to 0.
            return static_cast<int>(std::clamp(anchor_, start, doc_.Block_End(block)) - start);
        case Qt::ImSurroundingText:
            return To_QString(doc_.Block_Text(block));
        case Qt::ImCurrentSelection:
            return doc_.Block_At(anchor_) == block ? Selected_Text() : QString();
        case Qt::ImHints:
            return static_cast<int>(Qt::ImhMultiLine);
        default:
            return QAbstractScrollArea::inputMethodQuery(query);
    }
}

namespace {
// The menu's texts as Qt's own text editors word them, so that Qt's
// translations give them in the interface language.
QString Qt_Text(const char* text) {
    // Without a matching translation the text itself comes back, so both the context name and the
    // wording, "&" included, must match Qt's.
    return QCoreApplication::translate("QWidgetTextControl", text);
}
}  // namespace

// The entries are enabled by the state at the moment of opening. The menu is a local object and
// exec() waits for it to close, so the lambda's pointer to the pane is not kept beyond this call.
void PaneEdit::contextMenuEvent(QContextMenuEvent* event) {
    QMenu menu(this);
    bool selected = anchor_ != caret_;
    bool can_paste = false;
    if (const QMimeData* data = QApplication::clipboard()->mimeData()) can_paste = data->hasText();
    menu.addAction(Qt_Text("&Undo"), this, &PaneEdit::undo)->setEnabled(!read_only_ && doc_.Can_Undo());
    menu.addAction(Qt_Text("&Redo"), this, &PaneEdit::redo)->setEnabled(!read_only_ && doc_.Can_Redo());
    menu.addSeparator();
    menu.addAction(Qt_Text("Cu&t"), this, &PaneEdit::cut)->setEnabled(!read_only_ && selected);
    menu.addAction(Qt_Text("&Copy"), this, &PaneEdit::copy)->setEnabled(selected);
    menu.addAction(Qt_Text("&Paste"), this, &PaneEdit::paste)->setEnabled(!read_only_ && can_paste);
    menu.addAction(Qt_Text("Delete"), this,
                   [this] {
                       // Done as in cut(), but the clipboard is left alone.
                       doc_.Close_Step();
                       Replace_Selection({}, EditKind::Other);
                   })
        ->setEnabled(!read_only_ && selected);
    menu.addSeparator();
    menu.addAction(Qt_Text("Select All"), this, &PaneEdit::selectAll)->setEnabled(doc_.Size() > 0);
    menu.exec(event->globalPos());
}

void PaneEdit::dragEnterEvent(QDragEnterEvent* event) {
    if (!read_only_ && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PaneEdit::dragMoveEvent(QDragMoveEvent* event) {
    if (!read_only_ && event->mimeData()->hasText())
        event->acceptProposedAction();
    else
        event->ignore();
}

void PaneEdit::dropEvent(QDropEvent* event) {
    if (read_only_ || !event->mimeData()->hasText()) {
        event->ignore();
        return;
    }
    // The text goes in at the pointer. Collapsing the selection first keeps Insert_Text() from
    // replacing what was selected in the pane.
    Move_Caret(static_cast<size_t>(Position_At(event->position().toPoint())), false);
    Insert_Text(event->mimeData()->text());
    event->acceptProposedAction();
    // A drop does not bring the focus by itself. Taking it shows the caret after the new text and
    // lets typing go on there.
    setFocus(Qt::MouseFocusReason);
}

}  // namespace quorva
