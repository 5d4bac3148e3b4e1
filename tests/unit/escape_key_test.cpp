// Esc in every window the program shows over another, in the three programs:
// it leaves the window as its Cancel button does, or as its close box does
// where it has no Cancel; the main window stays.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "dataset/edition.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex {
namespace {

TEST(EscapeKey, LeavesEveryWindowShownOverAnotherInEveryProgram) {
    const std::filesystem::path start_folder = std::filesystem::current_path();
    ui::HeadlessBackend backend;
    ui::App().SetBackend(&backend);
    for (const EditionId id : {EditionId::QEX, EditionId::QEX425, EditionId::QEX330}) {
        SCOPED_TRACE(static_cast<int>(id));
        ui::Form& main = StartProgram(EditionFor(id));
        std::vector<std::string> left_open;
        for (ui::Form* f : std::vector<ui::Form*>(ui::App().Forms())) {
            if (f == &main) continue;
            bool took = false;
            bool closed = false;
            // Whatever the window's coming up opens over it closes at once.
            backend.modal_driver = [&](ui::Form& shown) {
                if (&shown != f) {
                    shown.Close();
                    return;
                }
                took = ui::App().PressKey("Esc");
                closed = shown.Closing();
            };
            if (f->ClassName() == "TGraph") {
                // Shown beside the others, it takes the key itself.
                f->Show();
                took = ui::App().PressKeyOn(*f, "Esc");
                closed = !f->Shown();
            } else {
                f->ShowModal();
            }
            backend.modal_driver = nullptr;
            if (!took || !closed) left_open.push_back(f->ClassName());
            if (f->Shown()) f->Close();
        }
        std::string names;
        for (const std::string& n : left_open) names += n + " ";
        EXPECT_TRUE(left_open.empty()) << names;
        // In the main window Esc does nothing.
        EXPECT_FALSE(ui::App().PressKey("Esc"));
        ShutDownProgram();
    }
    ui::App().SetBackend(nullptr);
    std::filesystem::current_path(start_folder);
}

}  // namespace
}  // namespace qex
