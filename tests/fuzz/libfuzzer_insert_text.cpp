// Text files into the editor: Insert Text File, Insert Data and Answer Key,
// and the scanner conversion of what was inserted. The first byte picks the
// command, the second the item count typed before the conversion.
#include <cstddef>
#include <cstdint>
#include <string>

#include "editor/edit_form.h"
#include "libfuzzer_program.h"
#include "mainwindow/program_windows.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace qex;
    if (size < 2) return 0;
    fuzz::EnsureProgram(EditionId::QEX);
    const unsigned pick = data[0] % 3;
    const int items = data[1] % 110;
    const std::string path = fuzz::WriteInput(data + 2, size - 2, "input.txt");
    fuzz::AnswerOpen(path);
    TEditForm& e = *W().EditForm;
    if (pick == 0) {
        fuzz::RunChecked([&e] { e.Insert1.Click(); });
    } else if (pick == 1) {
        fuzz::RunChecked([&e] { e.InsertDataKey1.Click(); });
    } else {
        fuzz::RunChecked([&e] { e.Insert1.Click(); });
        e.txt_items.SetText(std::to_string(items));
        fuzz::RunChecked([&e] { e.InsertKORVEXdata1.Click(); });
    }
    return 0;
}
