#pragma once

// The box of Qt's print dialog that names the file a print to a file writes.

class QLineEdit;
class QPrintDialog;

namespace qex {

// Qt offers no public way to propose that file without also choosing a print
// to a file instead of a printer (QPrinter::setOutputFileName does both), and
// its dialog proposes the home folder wherever the program runs outside it.
// So the box is found by the object name Qt's own print dialog gives it,
// "filename": this is the one place that relies on it, and a test checks that
// the box is there. nullptr where a Qt or a platform has no such box; the
// dialog then proposes what Qt proposes.
QLineEdit* PrintToFileNameBox(QPrintDialog& dlg);

}  // namespace qex
