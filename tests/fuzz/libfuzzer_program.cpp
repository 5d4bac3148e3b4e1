/*
 * Keeps one headless program alive across fuzz inputs and checks that commands which refuse leave
 * it untouched. The back end is installed on first use, before any program starts, and its modal
 * driver closes each modal form at once, the grading form through its Cancel button. Inputs go to
 * a per-process scratch folder that also becomes the current directory. Open answers queued by
 * AnswerOpen are cleared after each RunChecked, so an unused answer does not serve the next
 * input's dialog.
 */
#include "libfuzzer_program.h"

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "base/number_format.h"
#include "editor/grade_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"
#include "window_state.h"

namespace qex::fuzz {

namespace {

namespace fs = std::filesystem;

ui::HeadlessBackend& Backend() {
    static ui::HeadlessBackend* backend = [] {
        auto* b = new ui::HeadlessBackend;
        b->modal_driver = [](ui::Form& f) {
            if (W().GradeForm != nullptr && &f == static_cast<ui::Form*>(W().GradeForm)) {
                ui::App().Dispatch([] { W().GradeForm->btn_cancel.Click(); });
            } else {
                f.Close();
            }
        };
        ui::App().SetBackend(b);
        return b;
    }();
    return *backend;
}

const fs::path& Scratch() {
    static const fs::path dir = [] {
        // The process id in the name keeps concurrent fuzzing processes out of each other's files.
        fs::path p = fs::temp_directory_path() / ("qex-libfuzzer-" + std::to_string(::getpid()));
        fs::create_directories(p);
        return p;
    }();
    return dir;
}

bool g_running = false;
EditionId g_edition = EditionId::QEX;

}  // namespace

void EnsureProgram(EditionId edition, bool fresh) {
    Backend();
    // The running program is reused only for the same edition without `fresh`; otherwise the old
    // one is shut down before the new one starts.
    if (g_running && !fresh && edition == g_edition) return;
    if (g_running) ShutDownProgram();
    StartProgram(EditionFor(edition));
    SetDecimalSeparator('.');
    ui::App().MainForm()->Show();
    g_running = true;
    g_edition = edition;
}

std::string WriteInput(const std::uint8_t* data, std::size_t size, const std::string& name) {
    // Set again on every write, so files the program writes by relative path land beside the
    // input.
    fs::current_path(Scratch());
    const fs::path p = Scratch() / name;
    std::ofstream out(p, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    return p.string();
}

void AnswerOpen(const std::string& path) {
    Backend().answers.push_back({ui::HeadlessBackend::AnswerKind::Open, path, true});
}

void RunChecked(const std::function<void()>& command) {
    ui::HeadlessBackend& b = Backend();
    b.messages.clear();
    const std::string before = DumpAllWindows();
    try {
        command();
    } catch (const std::exception& ex) {
        // Windows are compared only when the command throws; a command that returns may change
        // them freely.
        const std::string diff = FirstDifference(before, DumpAllWindows());
        if (!diff.empty()) {
            std::fprintf(stderr, "refused (%s) but changed the windows %s\n", ex.what(),
                         diff.c_str());
            std::abort();
        }
    }
    b.answers.clear();
}

}  // namespace qex::fuzz
