#pragma once

#include "dataset/edition.h"
#include "platform/form.h"

namespace qex {

// Selects the program's edition, gives the data set its start-up values and
// creates the program's windows once, in their fixed order (the main window
// first). Returns the main window. The windows live until ShutDownProgram.
ui::Form& StartProgram(const Edition& edition);

// Destroys the windows (tests start several programs in one process).
void ShutDownProgram();

}  // namespace qex
