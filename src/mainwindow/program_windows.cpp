/*
 * Hands out the single ProgramWindows record every window shares.
 */
#include "mainwindow/program_windows.h"

namespace qex {

ProgramWindows& W() {
    // Built on first call; pointers stay null until assigned.
    static ProgramWindows windows;
    return windows;
}

}  // namespace qex
