#include "platform/qt/one_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>

#include "base/text_lines.h"
#include "platform/qt/qt_text.h"

namespace qex {

namespace {

// The text as the box takes it when pasted.
QString Pasted(const QString& text) {
    if (!text.contains(u'\n') && !text.contains(u'\r')) return text;
    return ToQ(PastedOnOneLine(FromQ(text)));
}

// Qt's own paste is an undo step of its own, apart from the typing around it.
// From outside, what ends a step is a move of the caret: a step and back.
void EndUndoStep(QLineEdit& edit) {
    if (edit.hasSelectedText() || edit.text().isEmpty()) return;
    const int at = edit.cursorPosition();
    edit.setCursorPosition(at > 0 ? at - 1 : at + 1);
    edit.setCursorPosition(at);
}

// The context menu's Paste: named so in newer Qt, known by its keys before.
bool IsPasteAction(const QAction& a) {
    static const QString keys =
        QStringLiteral("\t") + QKeySequence(QKeySequence::Paste).toString(QKeySequence::NativeText);
    return a.objectName() == QLatin1String("edit-paste") ||
           (!keys.trimmed().isEmpty() && a.text().endsWith(keys));
}

// Pastes as the box takes it; text that needs no change is Qt's own to paste.
class OneLinePaste : public QObject {
public:
    explicit OneLinePaste(QLineEdit& edit) : QObject(&edit), edit_(edit) {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != &edit_) return false;
        switch (e->type()) {
            case QEvent::KeyPress:
                return static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste) &&
                       Paste(QClipboard::Clipboard);
            case QEvent::ContextMenu:
                ShowContextMenu(static_cast<QContextMenuEvent*>(e)->globalPos());
                return true;
            case QEvent::MouseButtonRelease:
                // The middle button pastes the selection where its press put
                // the caret.
                return static_cast<QMouseEvent*>(e)->button() == Qt::MiddleButton &&
                       QGuiApplication::clipboard()->supportsSelection() &&
                       Paste(QClipboard::Selection);
            case QEvent::Drop:
                return Drop(*static_cast<QDropEvent*>(e));
            default:
                return false;
        }
    }

private:
    // True when it pasted.
    bool Paste(QClipboard::Mode mode) {
        if (edit_.isReadOnly()) return false;
        const QString clip = QGuiApplication::clipboard()->text(mode);
        const QString text = Pasted(clip);
        if (text == clip) return false;
        if (mode == QClipboard::Selection) edit_.deselect();
        EndUndoStep(edit_);
        edit_.insert(text);
        EndUndoStep(edit_);
        return true;
    }

    // The box drops what it is given as text; it is given the text as it
    // takes it instead.
    bool Drop(QDropEvent& e) {
        const QMimeData* given = e.mimeData();
        if (edit_.isReadOnly() || given == nullptr || !given->hasText()) return false;
        const QString text = Pasted(given->text());
        if (text == given->text()) return false;
        QMimeData taken;
        taken.setText(text);
        QDropEvent drop(e.position(), e.possibleActions(), &taken, e.buttons(), e.modifiers());
        drop.setDropAction(e.dropAction());
        static_cast<QObject&>(edit_).event(&drop);
        e.setDropAction(drop.dropAction());
        e.setAccepted(drop.isAccepted());
        return true;
    }

    void ShowContextMenu(const QPoint& at) {
        QMenu* menu = edit_.createStandardContextMenu();
        for (QAction* a : menu->actions()) {
            if (!IsPasteAction(*a)) continue;
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            QObject::connect(a, &QAction::triggered, this, [this] {
                if (!Paste(QClipboard::Clipboard)) edit_.paste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    QLineEdit& edit_;
};

}  // namespace

void KeepOnOneLine(QLineEdit& edit) {
    new OneLinePaste(edit);
}

QWidget* OneLineCellDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                           const QModelIndex& index) const {
    QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
    if (auto* line = qobject_cast<QLineEdit*>(editor)) KeepOnOneLine(*line);
    return editor;
}

}  // namespace qex
