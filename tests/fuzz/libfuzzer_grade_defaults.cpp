// The grade defaults file through F2, Read Saved Defaults and Ctrl+F11, each
// in a program just started (the file is read only while no scale has been
// accepted). The first byte picks the command.
#include <cstddef>
#include <cstdint>

#include "editor/grade_form.h"
#include "libfuzzer_program.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qex;
    if (size == 0) return 0;
    fuzz::EnsureProgram(EditionId::QEX, true);
    const unsigned pick = data[0] % 3;
    const std::string path = fuzz::WriteInput(data + 1, size - 1, "qex.ini");
    fuzz::RunChecked([pick, &path] {
        if (pick == 0) {
            W().ZelForm->SetPercentagesforGrades1.Click();
        } else if (pick == 1) {
            fuzz::AnswerOpen(path);
            W().GradeForm->btn_read_ini.Click();
        } else {
            W().ZelForm->rdo_use_letters.Click();
        }
    });
    return 0;
}
