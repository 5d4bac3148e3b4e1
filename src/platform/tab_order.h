#pragma once

// Where the keyboard goes in a window: the order of its controls as laid out,
// the stops the Tab key visits, and the control a showing starts on. Worked out
// from the controls' places, once for every window; a front end applies it.

#include <vector>

#include "platform/controls.h"
#include "platform/form.h"

namespace qex::ui {

// Every shown control that can take the keyboard (edits, memos, buttons, check
// boxes, radio buttons, grids), in the order of the window's layout: top to
// bottom, and left to right within a row. A frame and a block the window
// declares are taken whole where they stand; a part laid out beside another
// (a column of frames beside the buttons) is read to its end before the next.
// Disabled controls are included: they take their place when enabled.
std::vector<Control*> LayoutOrder(const Form& f);

// The stops the Tab key visits now: usable controls of LayoutOrder, without
// read-only edits, grids without an editable cell, and all but one button of
// each radio group (its checked button, or its first when none is checked).
std::vector<Control*> TabStops(const Form& f);

// True for a box a person types into: an edit or memo that is not read-only,
// or a grid with an editable cell.
bool TypedInto(const Control& c);

// The radio button by which the Tab key enters the group of `r`.
RadioButton* GroupEntry(const RadioButton& r);

// The control a showing of the window starts on: the one the window declares,
// else its first box a user types into, else its first radio group or check
// box, else its default button, else its first stop (a text to read); nullptr
// when nothing can take the keyboard.
Control* StartControl(const Form& f);

// The first and last cells of a grid a user may edit, as {col, row}; {-1, -1}
// when every cell is fixed.
Cell FirstEditableCell(const StringGrid& g);
Cell LastEditableCell(const StringGrid& g);

}  // namespace qex::ui
