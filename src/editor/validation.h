#pragma once

namespace qex {

// Checks the data editor's fields in order and loads each into the data set as
// it goes. At the first failure it shows one message, moves the focus to the
// field concerned (not for a bad data line), sets `Error` and returns; what was
// loaded before the failure stays loaded. The caller sets `Error` to false.
void ValidateEditorData(bool& Error);

}  // namespace qex
