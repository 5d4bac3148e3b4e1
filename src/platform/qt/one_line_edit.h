#pragma once

// A one-line box holds no line break: pasted text loses the line breaks at
// its end and each one inside becomes a space (see PastedOnOneLine), as the
// window layer's edits and grid cells hold it. Done in the widget as it
// pastes, where the end of the pasted text is known, so that the caret and
// the undo steps stay as after any paste.

#include <QStyledItemDelegate>

class QLineEdit;

namespace qex {

// Makes `edit` paste on one line, by every way there is: the keys (Ctrl+V,
// Shift+Insert), the context menu, the middle button's selection and a drop.
// The keys and the menu paste as one step of undo.
void KeepOnOneLine(QLineEdit& edit);

// The cells of a grid are one-line boxes too: their editors keep one line.
class OneLineCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

}  // namespace qex
