#pragma once

// A one-line box holds no line break: one pasted into it becomes a space, as
// the window layer's edits and grid cells hold it. Done in the widget as it
// pastes, so that the caret and the undo steps stay as after any paste.

#include <QString>
#include <QStyledItemDelegate>

class QLineEdit;

namespace qex {

// `text` with every line break (CR LF, LF, or a CR alone) made one space.
QString OnOneLine(const QString& text);

// Makes `edit` paste on one line: the keys and the context menu insert the
// clipboard's text with its line breaks made spaces, as one step of undo.
// Whatever else brings a line break in (a drop, the middle button's
// selection) reaches the window's model, which holds it as a space and shows
// it so.
void KeepOnOneLine(QLineEdit& edit);

// The cells of a grid are one-line boxes too: their editors keep one line.
class OneLineCellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                          const QModelIndex& index) const override;
};

}  // namespace qex
