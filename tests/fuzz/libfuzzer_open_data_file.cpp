// The data file through Open: the first byte picks the program and command.
#include <cstddef>
#include <cstdint>

#include "editor/edit_form.h"
#include "libfuzzer_program.h"
#include "mainwindow/program_windows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qex;
    // An empty input has no first byte to choose the edition and command with.
    if (size == 0) return 0;
    // Picks 0 to 2 run Open in each of three editions; pick 3 repeats QEX so that its v330 open
    // command is reached as well.
    static const EditionId editions[] = {EditionId::QEX, EditionId::QEX425, EditionId::QEX330,
                                         EditionId::QEX};
    const unsigned pick = data[0] % 4;
    fuzz::EnsureProgram(editions[pick]);
    const std::string path = fuzz::WriteInput(data + 1, size - 1, "input.qex");
    fuzz::AnswerOpen(path);
    fuzz::RunChecked([pick] {
        TEditForm& e = *W().EditForm;
        if (pick == 3)
            e.OpenQEXv330File1.Click();
        else
            e.Open1.Click();
    });
    return 0;
}
