#pragma once

// Running the program with the Qt front end, and looking at its windows from
// tests.

#include <functional>
#include <optional>
#include <string>

#include "platform/form.h"

class QAction;
class QWidget;

namespace qex {

// Creates the QApplication and the Qt back end, calls `start` (which creates
// every window of the program and returns the main one), shows the main window
// centred on the screen and runs until it is closed. Returns the exit status.
int RunQtProgram(int argc, char** argv, const std::function<ui::Form&()>& start);
// The same inside a QApplication that exists already, with the window back end
// set there (else a Qt one of its own for the run).
int RunQtWindows(const std::function<ui::Form&()>& start);

// Draws the window of `f` (made from its model, without showing it modally)
// into a PNG file. Needs a QApplication. False when the picture cannot be
// encoded; a file that cannot be written throws fileio::FileWriteError, whose
// message says why.
bool RenderFormToPng(ui::Form& f, const std::string& path);

// The widget that shows control `name` of `f` (made on first use), or nullptr
// for an unknown name or a menu item.
QWidget* WidgetFor(ui::Form& f, const std::string& name);
// The menu action of menu item `name`, or nullptr.
QAction* ActionFor(ui::Form& f, const std::string& name);
// What a person reads on the control's widget: a caption with its mnemonic
// marks resolved, an edit's text, a memo's lines joined by "\n", a menu
// item's caption without its shortcut column. Empty for an unknown name.
std::optional<std::string> DisplayedCaption(ui::Form& f, const std::string& name);

}  // namespace qex
