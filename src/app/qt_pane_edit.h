// The multi-line text box of the windows: a pane that keeps its text
// compactly and lays out and draws only the lines on the screen.
//
// Qt's own plain-text box keeps a block object per line, a layout object per
// line once the width changes and an undo record of every paste, which for a
// pane of hundreds of thousands of lines is hundreds of megabytes that
// cannot be given back. This pane keeps one UTF-16 buffer with "\n" line
// breaks and a few bytes per line (PaneDocument); a line is laid out when it
// is drawn or the caret moves through it, and the undo history is bounded.
//
// Positions are UTF-16 units of the text, as in Qt's text widgets. Every edit
// is announced with what it changed (contentsChange), so that the front
// updates the program's copy of the text by that piece only.
#pragma once

#include <QAbstractScrollArea>
#include <QBasicTimer>
#include <QElapsedTimer>
#include <QTextLayout>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include "ui/pane_document.h"

namespace quorva {

class PaneEdit : public QAbstractScrollArea {
    Q_OBJECT

  public:
    explicit PaneEdit(QWidget* parent = nullptr);
    ~PaneEdit() override;

    // The whole text. Setting it forgets the undo history, puts the caret at
    // the start and shows the top.
    void Set_Text(std::u16string text);
    void setPlainText(const QString& text);
    QString toPlainText() const;
    std::u16string_view Text_View() const { return doc_.Text(); }
    qsizetype Length() const { return static_cast<qsizetype>(doc_.Size()); }
    // Lines of the text, as its line breaks divide it.
    qsizetype Line_Count() const;

    // The caret is at Position(); a selection runs between it and Anchor().
    qsizetype Anchor() const { return static_cast<qsizetype>(anchor_); }
    qsizetype Position() const { return static_cast<qsizetype>(caret_); }
    qsizetype Selection_Start() const { return static_cast<qsizetype>(std::min(anchor_, caret_)); }
    QString Selected_Text() const;
    // Selects from `anchor` to `position` (clamped to the text, never inside
    // a surrogate pair) and scrolls the caret into view.
    void Set_Selection(qsizetype anchor, qsizetype position);
    // Where a position is drawn and which position lies under a point, in
    // the viewport's coordinates.
    QRect Caret_Rect(qsizetype position);
    qsizetype Position_At(QPoint point);

    bool isReadOnly() const { return read_only_; }
    void setReadOnly(bool read_only);
    void Set_Alignment(Qt::Alignment alignment);

    // Inserts text at the caret in place of the selection, as a paste does.
    void Insert_Text(const QString& text);
    void cut();
    void copy();
    void paste();
    void undo();
    void redo();
    void selectAll();
    void ensureCursorVisible();

  signals:
    // `removed` units at `position` became `added` units; the text, the caret
    // and the selection are already the new ones.
    void contentsChange(qsizetype position, qsizetype removed, qsizetype added);
    void textChanged();
    void cursorPositionChanged();
    void selectionChanged();

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void timerEvent(QTimerEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void scrollContentsBy(int dx, int dy) override;
    bool focusNextPrevChild(bool next) override;

  private:
    QTextLayout* Layout(size_t block);
    void Drop_Layouts();
    void Forget_Layouts(bool width_changed);
    int Row_Height() const { return row_height_; }
    int Text_Width() const;
    int Visible_Rows() const;
    // The row of `block`'s first line counted from the top of the view.
    int64_t Row_Of(size_t block) const;
    void Prepare_View();
    void Update_Scroll_Bar();
    void Scroll_Rows(int rows);

    void Replace_Selection(std::u16string_view with, PaneDocument::EditKind kind);
    void After_Edit(const PaneDocument::Change& change, size_t caret, bool had_selection);
    void Move_Caret(size_t position, bool keep_anchor);
    void Select_Range(size_t anchor, size_t position);
    bool Handle_Key(QKeyEvent* event);
    bool Is_Edit_Key(QKeyEvent* event) const;

    size_t Next_Char(size_t position) const;
    size_t Previous_Char(size_t position) const;
    size_t Next_Word(size_t position) const;
    size_t Previous_Word(size_t position) const;
    size_t Line_Move(size_t position, int rows);
    size_t Line_Edge(size_t position, bool end);
    void Restart_Blink();

    PaneDocument doc_;
    size_t anchor_ = 0;
    size_t caret_ = 0;
    size_t top_block_ = 0;  // the view starts at this block's row top_row_
    int top_row_ = 0;
    qreal preferred_x_ = -1;  // the column Up and Down keep
    bool read_only_ = false;
    Qt::Alignment alignment_ = Qt::AlignLeft;
    int row_height_ = 1;
    int laid_width_ = -1;
    bool setting_scroll_ = false;
    bool selecting_ = false;
    bool caret_on_ = true;
    QBasicTimer blink_;
    QElapsedTimer double_clicked_;  // since the last double click, for a third click
    QPoint double_click_at_;
    std::unordered_map<size_t, std::unique_ptr<QTextLayout>> layouts_;
    size_t laid_units_ = 0;
};

}  // namespace quorva
