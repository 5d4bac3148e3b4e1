#pragma once

// The widget of a radio button.

#include <QRadioButton>
#include <functional>

namespace qex {

// A radio button whose arrow keys move within its group (the window layer
// unticks the others, so Qt's own grouping is off).
class GroupRadioButton : public QRadioButton {
public:
    // `move` goes to the next button of the group (true) or the one before.
    GroupRadioButton(std::function<void(bool)> move, QWidget* parent);

protected:
    void keyPressEvent(QKeyEvent* e) override;

private:
    std::function<void(bool)> move_;
};

}  // namespace qex
