#pragma once

// Conversions between the window layer's plain strings and Qt's, shared by the
// Qt front end and its tests.

#include <QString>
#include <Qt>
#include <string>

namespace qex {

// Model strings are UTF-8 and show as typed; a byte that is not part of valid
// UTF-8 is read as its Windows-1252 letter, so that no character is lost on
// the way to the screen, the clipboard or the printer and the valid letters
// around it stay as they are.
QString ToQ(const std::string& s);
std::string FromQ(const QString& s);

// What a person reads of a caption: "&&" shows one ampersand, "&" before a
// letter only marks the mnemonic.
std::string StripMnemonics(const std::string& caption);

// "Text files (*.txt)|*.txt|All files (*.*)|*.*" to Qt's
// "Text files (*.txt);;All files (*)". The patterns after each bar are the
// ones that count; "*.*" means every file.
QString QtFileFilter(const std::string& filter);

// The layer's shortcut text for a key press ("F9", "Ctrl+Alt+G",
// "Ctrl+Shift+F11", "Enter", "Esc"), or "" when the press is ordinary typing
// (no function key, no Ctrl or Alt) or a modifier key alone.
std::string ShortcutFromKey(int key, Qt::KeyboardModifiers modifiers);

}  // namespace qex
