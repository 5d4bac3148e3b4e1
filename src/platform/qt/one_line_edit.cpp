#include "platform/qt/one_line_edit.h"

#include <QAction>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>
#include <QMenu>

namespace qex {

namespace {

bool HasLineBreak(const QString& text) {
    return text.contains(u'\n') || text.contains(u'\r');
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

// Paste with the clipboard's line breaks made spaces.
class OneLinePaste : public QObject {
public:
    explicit OneLinePaste(QLineEdit& edit) : QObject(&edit), edit_(edit) {
        edit.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (watched != &edit_) return false;
        if (e->type() == QEvent::KeyPress &&
            static_cast<QKeyEvent*>(e)->matches(QKeySequence::Paste)) {
            return Paste();
        }
        if (e->type() == QEvent::ContextMenu) {
            ShowContextMenu(static_cast<QContextMenuEvent*>(e)->globalPos());
            return true;
        }
        return false;
    }

private:
    // True when it pasted; a text without a line break is Qt's own to paste.
    bool Paste() {
        if (edit_.isReadOnly()) return false;
        const QString clip = QGuiApplication::clipboard()->text();
        if (!HasLineBreak(clip)) return false;
        EndUndoStep(edit_);
        edit_.insert(OnOneLine(clip));
        EndUndoStep(edit_);
        return true;
    }

    void ShowContextMenu(const QPoint& at) {
        QMenu* menu = edit_.createStandardContextMenu();
        for (QAction* a : menu->actions()) {
            if (!IsPasteAction(*a)) continue;
            QObject::disconnect(a, &QAction::triggered, nullptr, nullptr);
            QObject::connect(a, &QAction::triggered, this, [this] {
                if (!Paste()) edit_.paste();
            });
        }
        menu->setAttribute(Qt::WA_DeleteOnClose);
        menu->popup(at);
    }

    QLineEdit& edit_;
};

}  // namespace

QString OnOneLine(const QString& text) {
    QString out = text;
    out.replace(QLatin1String("\r\n"), QLatin1String(" "));
    out.replace(u'\r', u' ');
    out.replace(u'\n', u' ');
    return out;
}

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
