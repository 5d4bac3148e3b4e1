#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/application.h"

namespace qex::ui {

// The back end of every test: message boxes are logged, dialogs take scripted
// answers, and a modal showing hands control to a driver (the scenario runner)
// that acts inside the window until it closes.
class HeadlessBackend : public Backend {
public:
    struct Message {
        bool error = false;
        std::string text;
        bool question = false;  // a Yes/No question
    };
    enum class AnswerKind { Open, Save, Font, Print, Question };
    struct Answer {
        AnswerKind kind;
        std::optional<std::string> path;  // empty: cancel (ok/cancel for font and print)
        bool ok = true;                   // also Yes (true) or No to a question
    };
    struct PrintJob {
        std::string title;
        std::vector<std::string> lines;
        Image image;  // a printed picture; empty for text
    };

    // Called for each modal showing; returns when the form is closing. Without a
    // driver a modal showing ends at once.
    std::function<void(Form&)> modal_driver;

    std::vector<Message> messages;
    std::size_t checked_messages = 0;
    std::deque<Answer> answers;
    std::vector<PrintJob> prints;
    std::vector<std::string> dialog_log;  // "open", "save", ...
    // What each open and save dialog was given (title, filter, extension, name).
    std::vector<FileDialogOptions> file_dialogs;
    // The font each font dialog opened on.
    std::vector<FontSpec> font_dialogs;
    // A failure of the script noticed inside a dialog (no answer prepared).
    std::string script_failure;

    void RunModal(Form& f) override;
    void ShowModeless(Form& f) override;
    void FormClosed(Form& f) override;
    void MessageBox(const std::string& text) override;
    void ErrorBox(const std::string& text) override;
    // Noted with the message boxes; answered from the prepared answers.
    bool QuestionBox(const std::string& text) override;
    std::optional<std::string> OpenDialog(const FileDialogOptions& o) override;
    std::optional<std::string> SaveDialog(const FileDialogOptions& o) override;
    bool FontDialog(FontSpec& font) override;
    bool PrintDialog() override;
    void Print(const std::string& title, const std::vector<std::string>& lines) override;
    void PrintImage(const std::string& title, const Image& image) override;
    void SetClipboard(const std::string& text) override { clipboard_ = text; }
    std::string Clipboard() override { return clipboard_; }

private:
    std::optional<Answer> NextAnswer(AnswerKind kind, const char* what);
    std::string clipboard_;
};

}  // namespace qex::ui
