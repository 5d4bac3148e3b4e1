/*
 * Hands the button's plain arrow keys to the callback it was made with, instead of Qt's own
 * handling.
 */
#include "platform/qt/group_radio_button.h"

#include <QKeyEvent>
#include <utility>

namespace qex {

GroupRadioButton::GroupRadioButton(std::function<void(bool)> move, QWidget* parent)
    : QRadioButton(parent), move_(std::move(move)) {}

void GroupRadioButton::keyPressEvent(QKeyEvent* e) {
    // Only an arrow pressed alone, or from the keypad, moves; Ctrl+Up or Shift+Right goes on to
    // the base class.
    if (e->modifiers() == Qt::NoModifier || e->modifiers() == Qt::KeypadModifier) {
        switch (e->key()) {
            case Qt::Key_Up:
            case Qt::Key_Left:
                move_(false);
                return;
            case Qt::Key_Down:
            case Qt::Key_Right:
                move_(true);
                return;
            default:
                break;
        }
    }
    QRadioButton::keyPressEvent(e);
}

}  // namespace qex
