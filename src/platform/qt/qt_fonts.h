#pragma once

// The faces the Qt front end draws text in. Report columns, rulers and data
// lines only line up in a face whose characters all advance alike, and a
// desktop may have any set of fonts installed: the fixed-pitch face is chosen
// by measuring what is there, never by the name a window asks for alone nor by
// a font's own claim to be fixed pitch.

#include <QFont>
#include <QString>
#include <string>

#include "platform/controls.h"

namespace qex {

// Whether text in `f` lines up in columns: "i", "W", "0" and the blank
// advance alike.
bool AdvancesAlike(const QFont& f);

// The installed family that text asking for a fixed-pitch `family` is drawn
// in: `family` itself when it is installed and measures fixed pitch, else the
// first such face of a list that starts with the one the setup script
// installs, else any installed family that measures fixed pitch.
QString FixedPitchFamily(const QString& family);

QFont FixedPitchFont(const std::string& family, int size, bool bold = false, bool italic = false);

// The font in which text whose model asks for `wanted` is drawn. The layer's
// default face name stands for the program's fixed-pitch face, as on the
// desktop it was made for, where that face is always installed.
QFont ShownFont(const ui::FontSpec& wanted);

}  // namespace qex
