#pragma once

// The data editor's data files as other commands use them: the file made from
// the editor's fields and the settings windows, and a file loaded into them.
// The layouts themselves are in datafiles/qex_file.h and datafiles/qex330_file.h.

#include <optional>
#include <string>
#include <vector>

#include "datafiles/qex330_file.h"
#include "datafiles/qex_file.h"

namespace qex {

enum class DataFileLayout {
    Qex,     // the program's data file: group percentages, alternatives, full table
    Qex330,  // the 3.3.0 layout: content areas only, two fixed cognitive levels
};

// The layout the running program opens and saves with its Open and Save
// commands: the 3.3.0 program, whose table window is the older one, knows only
// the 3.3.0 layout.
DataFileLayout ProgramDataFileLayout();

// The file as the editor's Save writes it, read from the windows at this
// moment: the editor's fields and data window (a final line break adds no
// line), the group dialog's two edits, the grading dialog's checked scale and
// its cut-off edits (no scale checked: the scale last written), the
// alternative-answer grid and the data set's table of specifications.
// `label_length`, when given, replaces the text of the label-length field.
// An alternative answer that is not a one-digit integer (typed but never
// accepted by the dialog's OK) is written as an empty cell, and a grid row
// naming no item is left out, so the file always reads back.
// The 3.3.0 layout is fitted to read back whole (FitQex330FileForReading):
// what that changed goes to `adjustments`; a data window of more lines than a
// data file holds throws std::runtime_error, and nothing is made.
QexFile QexFileFromWindows(std::optional<int> label_length = std::nullopt);
// Only what QexFileFromWindows takes from the settings windows: the group
// dialog's two edits, the alternative-answer grid and the table; the header
// fields, the data lines and the grading block are left empty.
QexFile QexSettingsFromWindows();

// The cut-off slots of a grading scale by its number of categories, in the
// order of a data file's value lines: Pass; A, B, C, D; A to D-.
std::vector<int> GradeSlots(int count);
Qex330File Qex330FileFromWindows(std::optional<int> label_length = std::nullopt,
                                 Qex330Adjustments* adjustments = nullptr);

// The bytes of the data file made from the windows in a layout, the number
// of grade categories they hold, and what the file holds in place of the
// windows' texts, in words for the user (empty when it holds them as they
// stand; the 3.3.0 layout only).
struct EditorDataFile {
    std::string bytes;
    int grade_count = 0;
    std::string note;
};
EditorDataFile EditorDataFileFromWindows(DataFileLayout layout,
                                         std::optional<int> label_length = std::nullopt);

// Writes the data file of the running program's layout from the windows to
// `path`, replacing any file there without a question, and records the
// number of grade categories written in `grade_count`. Nothing else changes:
// the caller sets `file_saved`, `save_path` and the names it shows. The whole
// text is made before the file is touched and replaces it at once, so a
// failure leaves an earlier file as it was; a file that cannot be written
// throws fileio::FileWriteError naming it.
void WriteEditorDataFile(const std::string& path, std::optional<int> label_length = std::nullopt);
// The same in a given layout.
void WriteEditorDataFile(const std::string& path, DataFileLayout layout,
                         std::optional<int> label_length = std::nullopt);

// Loads the data file at `path` into the editor, the settings windows and the
// data set as the editor's Open does after its dialog (Qex layout) or as
// "Open QEX v3.3.0 File" does (Qex330 layout; the 3.3.0 program fills its
// older table window). The whole file is read and checked first: a file that
// cannot be read or is damaged throws std::runtime_error with a message for
// the user, and then nothing has changed. On success `file_opened` is set and
// `open_path` names the file.
void OpenDataFile(const std::string& path, DataFileLayout layout);

}  // namespace qex
