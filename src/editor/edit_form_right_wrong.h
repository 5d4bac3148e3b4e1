#pragma once

#include "datafiles/right_wrong.h"

namespace qex {

class TEditForm;

// The editor's conversions between raw and right/wrong (0/1) data, for the
// editor's menu commands, and the 0/1 scoring of the exports (the editor's own
// and the main window's), which write the scores and leave the editor as it
// was.

enum class RightWrongConversion {
    Invalid,  // the validation refused the fields (its message was shown); nothing changed
    AlreadyRightWrong,  // the data were right/wrong data already; nothing changed
    Converted,          // scored 0/1, raw data kept for the way back, editor rebuilt
};

// Validates the editor's fields into the data set and, unless the data are
// right/wrong data already, scores every included item 0/1 (keys become 1,
// option counts 2), keeps the raw responses, keys and option counts, ticks
// "Data are Right-Wrong (0/1) Data" and shows the scored data in the editor:
// in each data line only the response digits change; its label and any text
// after the last item stay.
RightWrongConversion ConvertEditorDataToRightWrong(TEditForm& f);

// When `right_wrong_data` is set and the editor still shows the data the kept
// copies belong to: restores the kept raw responses, keys and option counts,
// puts the examinees into entry order, unticks the menu item and gives the
// data window, the key and the options fields their raw data back (each data
// line whole, text after the last item included). Returns false when nothing
// was restored: not right/wrong data, or data that are not, or no longer,
// those of the copies (which it reports).
bool ConvertEditorDataBack(TEditForm& f);

// The 0/1 scores of a comma-separated export. Validates the editor's fields
// into the data set and, unless the data are right/wrong data already, scores
// the data set 0/1 for the export to write; the raw values come back with
// PutBackRaw or at the end of the object's life, whichever is first. The data
// window and the editor's fields stay as typed, the right/wrong flag and the
// copies kept for "Convert Back to Original Data" as they were.
class RightWrongExportScores {
public:
    RightWrongExportScores();
    ~RightWrongExportScores();
    RightWrongExportScores(const RightWrongExportScores&) = delete;
    RightWrongExportScores& operator=(const RightWrongExportScores&) = delete;

    // Invalid: nothing to write (the message was shown). AlreadyRightWrong:
    // the data are written as they are. Converted: the data set holds the
    // 0/1 scores until PutBackRaw.
    RightWrongConversion Result() const { return result_; }
    void PutBackRaw();

private:
    RightWrongConversion result_ = RightWrongConversion::Invalid;
    bool scored_ = false;
    RawValuesOfExport raw_;
};

}  // namespace qex
