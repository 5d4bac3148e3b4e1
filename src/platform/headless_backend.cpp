/*
 * Stands in for a window system in tests: messages, prints, dialog options, font dialogs and the
 * clipboard are kept in public fields for checks. Every dialog and Yes/No question takes the next
 * scripted answer through NextAnswer. A modal showing runs modal_driver, if one is set, and always
 * ends with the form marked closing.
 */
#include "platform/headless_backend.h"

#include <filesystem>

namespace qex::ui {

void HeadlessBackend::RunModal(Form& f) {
    if (modal_driver) modal_driver(f);
    if (!f.Closing()) f.MarkClosing();
}

void HeadlessBackend::ShowModeless(Form& /*f*/) {}

void HeadlessBackend::FormClosed(Form& /*f*/) {}

void HeadlessBackend::MessageBox(const std::string& text) {
    messages.push_back({false, text});
}

void HeadlessBackend::ErrorBox(const std::string& text) {
    messages.push_back({true, text});
}

bool HeadlessBackend::QuestionBox(const std::string& text) {
    messages.push_back({false, text, true});
    // A question with no matching answer reads as No.
    auto a = NextAnswer(AnswerKind::Question, "question");
    return a && a->ok;
}

std::optional<HeadlessBackend::Answer> HeadlessBackend::NextAnswer(AnswerKind kind,
                                                                   const char* what) {
    dialog_log.emplace_back(what);
    // An empty queue, or an answer of another kind, leaves the queue as it is and returns nothing,
    // which each caller takes as a cancel. Only the first such failure is kept in script_failure.
    if (answers.empty() || answers.front().kind != kind) {
        if (script_failure.empty())
            script_failure = std::string("no answer for the ") + what +
                             (kind == AnswerKind::Question ? "" : " dialog");
        return std::nullopt;
    }
    Answer a = answers.front();
    answers.pop_front();
    return a;
}

std::optional<std::string> HeadlessBackend::OpenDialog(const FileDialogOptions& o) {
    file_dialogs.push_back(o);
    auto a = NextAnswer(AnswerKind::Open, "open");
    if (!a || !a->path) return std::nullopt;
    return a->path;
}

std::optional<std::string> HeadlessBackend::SaveDialog(const FileDialogOptions& o) {
    file_dialogs.push_back(o);
    auto a = NextAnswer(AnswerKind::Save, "save");
    if (!a || !a->path) return std::nullopt;
    std::filesystem::path p(*a->path);
    // The dialog adds its default extension to a name typed without one.
    if (!o.default_ext.empty() && !p.has_extension()) p += "." + o.default_ext;
    return p.string();
}

bool HeadlessBackend::FontDialog(FontSpec& font) {
    font_dialogs.push_back(font);
    auto a = NextAnswer(AnswerKind::Font, "font");
    return a && a->ok;
}

bool HeadlessBackend::PrintDialog() {
    auto a = NextAnswer(AnswerKind::Print, "print");
    return a && a->ok;
}

void HeadlessBackend::Print(const std::string& title, const std::vector<std::string>& lines) {
    prints.push_back({title, lines, {}});
}

void HeadlessBackend::PrintImage(const std::string& title, const Image& image) {
    prints.push_back({title, {}, image});
}

}  // namespace qex::ui
