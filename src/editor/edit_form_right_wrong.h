#pragma once

namespace qex {

class TEditForm;

// The editor's conversions between raw and right/wrong (0/1) data, for the
// editor's menu commands and for the exports that convert, write and convert
// back (the editor's own and the main window's 0/1 export).

enum class RightWrongConversion {
    Invalid,  // the validation refused the fields (its message was shown); nothing changed
    AlreadyRightWrong,  // the data were right/wrong data already; nothing changed
    Converted,          // scored 0/1, raw data kept for the way back, editor rebuilt
};

// Validates the editor's fields into the data set and, unless the data are
// right/wrong data already, scores every included item 0/1 (keys become 1,
// option counts 2), keeps the raw responses, keys and option counts, ticks
// "Data are Right-Wrong (0/1) Data" and shows the scored data in the editor.
RightWrongConversion ConvertEditorDataToRightWrong(TEditForm& f);

// When `right_wrong_data` is set: restores the kept raw responses, keys and
// option counts, puts the examinees into entry order, unticks the menu item
// and rebuilds the data window, the key and the options fields. Returns false
// when nothing was restored (not right/wrong data, or counts that no
// validation accepted, which it reports).
bool ConvertEditorDataBack(TEditForm& f);

}  // namespace qex
