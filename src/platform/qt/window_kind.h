#pragma once

// Turning a window on the screen into a dialog of another window, or into a
// window of its own, without taking it off the screen.

#include <Qt>

class QWidget;
class QWindow;

namespace qex {

// Gives `w` the flags `flags` (its kind and title-bar buttons) and `owner` as
// the window it belongs to (none: nullptr). A window on the screen stays
// mapped, where it is: only what the window manager reads of it changes.
void SetKindInPlace(QWidget& w, Qt::WindowFlags flags, QWindow* owner);

}  // namespace qex
