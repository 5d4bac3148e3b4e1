#pragma once

// A whole program started headless for one test of the imports, exports and
// right/wrong commands, in a scratch folder of its own that is removed after
// the test. The back end also records the options of every file dialog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "base/number_format.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/edit_form.h"
#include "editor/validation.h"
#include "mainwindow/main_form.h"
#include "mainwindow/program_windows.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex::testing_support {

class RecordingBackend : public ui::HeadlessBackend {
public:
    std::vector<ui::FileDialogOptions> open_dialogs, save_dialogs;
    // Runs while a save dialog or a message box waits for the user, as other
    // commands could run in its event loop.
    std::function<void()> while_waiting;
    std::optional<std::string> OpenDialog(const ui::FileDialogOptions& o) override {
        open_dialogs.push_back(o);
        return HeadlessBackend::OpenDialog(o);
    }
    std::optional<std::string> SaveDialog(const ui::FileDialogOptions& o) override {
        save_dialogs.push_back(o);
        if (while_waiting) while_waiting();
        return HeadlessBackend::SaveDialog(o);
    }
    void MessageBox(const std::string& text) override {
        if (while_waiting) while_waiting();
        HeadlessBackend::MessageBox(text);
    }
    bool QuestionBox(const std::string& text) override {
        if (while_waiting) while_waiting();
        return HeadlessBackend::QuestionBox(text);
    }
    void AnswerQuestion(bool yes) { answers.push_back({AnswerKind::Question, std::nullopt, yes}); }
    void AnswerOpen(std::optional<std::string> path) {
        answers.push_back({AnswerKind::Open, path});
    }
    void AnswerSave(std::optional<std::string> path) {
        answers.push_back({AnswerKind::Save, path});
    }
    // The texts of the message boxes not yet taken, oldest first.
    std::vector<std::string> TakeMessages() {
        std::vector<std::string> out;
        for (; checked_messages < messages.size(); ++checked_messages) {
            const Message& m = messages[checked_messages];
            out.push_back((m.error ? "error: " : m.question ? "question: " : "") + m.text);
        }
        return out;
    }
};

class ProgramInScratchFolder : public ::testing::Test {
protected:
    virtual EditionId Edition() const { return EditionId::QEX; }
    void SetUp() override {
        namespace fs = std::filesystem;
        old_dir_ = fs::current_path();
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // A test of a table of cases is named "Test/Case": one folder all the same.
        std::string name = std::string(info->test_suite_name()) + "_" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        scratch_ = fs::temp_directory_path() / ("qex_" + name + "_" + std::to_string(::getpid()));
        fs::remove_all(scratch_);
        fs::create_directories(scratch_);
        fs::current_path(scratch_);
        ui::App().SetBackend(&backend);
        StartProgram(EditionFor(Edition()));
        SetDecimalSeparator('.');
    }
    void TearDown() override {
        ShutDownProgram();
        ui::App().SetBackend(nullptr);
        std::filesystem::current_path(old_dir_);
        std::filesystem::remove_all(scratch_);
    }

    TEditForm& Editor() { return *W().EditForm; }
    TZelForm& Main() { return *W().ZelForm; }
    std::string Path(const std::string& name) const { return (scratch_ / name).string(); }

    // Runs a command as the user's menu choice does: an exception is shown in
    // the error box and the program goes on.
    void Run(const std::function<void()>& command) { ui::App().Dispatch(command); }

    void Fill(const std::string& cases, const std::string& items, const std::string& label,
              const std::string& key, const std::string& options, const std::string& include,
              std::vector<std::string> lines) {
        Editor().txt_cases.SetText(cases);
        Editor().txt_items.SetText(items);
        Editor().txt_label_length.SetText(label);
        Editor().txt_answer_key.SetText(key);
        Editor().txt_options.SetText(options);
        Editor().txt_include.SetText(include);
        Editor().MemoData.SetLines(std::move(lines));
    }
    bool Validate() {
        bool error = false;
        ValidateEditorData(error);
        return !error;
    }

    static std::string ReadFile(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    static void WriteFile(const std::string& path, const std::string& bytes) {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out << bytes;
    }

    RecordingBackend backend;

private:
    std::filesystem::path old_dir_, scratch_;
};

}  // namespace qex::testing_support
