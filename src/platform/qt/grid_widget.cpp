#include "platform/qt/grid_widget.h"

#include <QApplication>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMouseEvent>
#include <algorithm>

namespace qex {

GridWidget::GridWidget(const ui::StringGrid& model, QWidget* parent)
    : QTableWidget(parent), g_(model) {
    setTabKeyNavigation(true);
    // The keyboard leaves the grid, from the grid or from a cell open for
    // editing: the cell it was on keeps being the grid's current one, unmarked.
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        const auto inside = [this](const QWidget* w) {
            return w != nullptr && (w == this || isAncestorOf(w));
        };
        if (inside(old) != inside(now)) MarkCurrentCell();
    });
}

void GridWidget::GoTo(ui::Cell cell) {
    if (cell.col < 0 || cell.row >= rowCount() || cell.col >= columnCount()) return;
    setCurrentCell(cell.row, cell.col);
    MarkCurrentCell();
}

bool GridWidget::HasKeys() const {
    const QWidget* keys = QApplication::focusWidget();
    return keys != nullptr && (keys == this || isAncestorOf(keys));
}

void GridWidget::MarkCurrentCell() {
    const QModelIndex at = currentIndex();
    if (HasKeys() && at.isValid()) {
        if (!selectionModel()->isSelected(at)) {
            selectionModel()->select(at, QItemSelectionModel::ClearAndSelect);
        }
    } else if (selectionModel()->hasSelection()) {
        clearSelection();
    }
}

void GridWidget::Leave(bool next) {
    if (state() == EditingState) {
        if (QWidget* editor = indexWidget(currentIndex())) {
            commitData(editor);
            closeEditor(editor, QAbstractItemDelegate::NoHint);
        }
    }
    // Past the grid's own handling of Tab, which goes one cell on.
    QWidget::focusNextPrevChild(next);
}

QModelIndex GridWidget::moveCursor(CursorAction action, Qt::KeyboardModifiers mods) {
    const ui::Cell first = ui::FirstEditableCell(g_);
    if (first.col < 0 || first.row >= rowCount() || first.col >= columnCount()) {
        return currentIndex();
    }
    const int last_col = columnCount() - 1;
    const int last_row = rowCount() - 1;
    const QModelIndex at = currentIndex();
    if (!at.isValid() || at.row() < first.row || at.column() < first.col) {
        return model()->index(first.row, first.col);
    }
    int row = at.row();
    int col = at.column();
    switch (action) {
        case MoveNext:
            if (col < last_col) {
                ++col;
            } else if (row < last_row) {
                ++row;
                col = first.col;
            }
            break;
        case MovePrevious:
            if (col > first.col) {
                --col;
            } else if (row > first.row) {
                --row;
                col = last_col;
            }
            break;
        case MoveLeft:
            col = std::max(col - 1, first.col);
            break;
        case MoveRight:
            col = std::min(col + 1, last_col);
            break;
        case MoveUp:
            row = std::max(row - 1, first.row);
            break;
        case MoveDown:
            row = std::min(row + 1, last_row);
            break;
        case MoveHome:
            col = first.col;
            if (mods.testFlag(Qt::ControlModifier)) row = first.row;
            break;
        case MoveEnd:
            col = last_col;
            if (mods.testFlag(Qt::ControlModifier)) row = last_row;
            break;
        default: {
            const QModelIndex to = QTableWidget::moveCursor(action, mods);
            if (!to.isValid()) return at;
            row = std::clamp(to.row(), first.row, last_row);
            col = std::clamp(to.column(), first.col, last_col);
            break;
        }
    }
    return model()->index(row, col);
}

void GridWidget::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
    const bool next = hint == QAbstractItemDelegate::EditNextItem;
    const bool previous = hint == QAbstractItemDelegate::EditPreviousItem;
    QTableWidget::closeEditor(editor, next || previous ? QAbstractItemDelegate::NoHint : hint);
    // Tab out of a cell being edited goes on as Tab from the grid: to the
    // next cell, not open yet, or past the last one to the next control.
    if (next || previous) focusNextPrevChild(next);
}

void GridWidget::focusInEvent(QFocusEvent* e) {
    // Tab enters the grid at its first editable cell, Shift+Tab at its last.
    if (e->reason() == Qt::TabFocusReason) {
        GoTo(ui::FirstEditableCell(g_));
    } else if (e->reason() == Qt::BacktabFocusReason) {
        GoTo(ui::LastEditableCell(g_));
    } else if (const ui::Cell first = ui::FirstEditableCell(g_);
               !currentIndex().isValid() || currentIndex().row() < first.row ||
               currentIndex().column() < first.col) {
        GoTo(first);
    }
    QTableWidget::focusInEvent(e);
    MarkCurrentCell();
}

void GridWidget::keyPressEvent(QKeyEvent* e) {
    // The paste keys open the current cell as any typed key does, with its
    // value selected, and the cell's box pastes in its place.
    if (e->matches(QKeySequence::Paste) && state() != EditingState &&
        edit(currentIndex(), AnyKeyPressed, e)) {
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void GridWidget::mousePressEvent(QMouseEvent* e) {
    // A click on a fixed cell chooses nothing.
    const QModelIndex at = indexAt(e->position().toPoint());
    if (at.isValid() && (at.row() < g_.fixed_rows || at.column() < g_.fixed_cols)) {
        setFocus(Qt::MouseFocusReason);
        e->accept();
        return;
    }
    QTableWidget::mousePressEvent(e);
}

}  // namespace qex
