#pragma once

// The widget of a string grid.

#include <QTableWidget>

#include "platform/tab_order.h"

namespace qex {

// A grid as a person works in it: its fixed cells (headings, item numbers)
// never become current, Tab and the arrow keys go from one editable cell to
// the next, and a cell left by Tab is not already open for editing, so that
// the arrows that follow move between cells and not inside one. A paste into
// the current cell replaces its value, as typing into it does.
class GridWidget : public QTableWidget {
public:
    GridWidget(const ui::StringGrid& model, QWidget* parent);

    // Makes the cell current without opening it for editing.
    void GoTo(ui::Cell cell);
    // Leaves the grid for the control after it (or before it) in one step,
    // as Ctrl+Tab leaves a multi-line box; what was typed into an open cell
    // is kept.
    void Leave(bool next);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers mods) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
    void focusInEvent(QFocusEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;

private:
    bool HasKeys() const;
    // Only the grid that has the keyboard shows its current cell.
    void MarkCurrentCell();

    const ui::StringGrid& g_;
};

}  // namespace qex
