/*
 * Keeps the program's windows and runs them through a replaceable Backend. Forms register in
 * creation order, and the first one is the main window; modal showings nest on a stack whose top
 * receives keys. Dispatch numbers each command it runs and turns an exception into an error box.
 * RunModal uses these numbers to tell when a window is shown again by the same command. File
 * dialogs also move the current directory to the chosen file's folder.
 */
#include "platform/application.h"

#include <algorithm>
#include <exception>
#include <filesystem>

namespace qex::ui {

// Built on first use; every call returns the same object.
Application& Application::Get() {
    static Application app;
    return app;
}

Backend& Application::GetBackend() {
    if (backend_ == nullptr) throw std::logic_error("no window back end");
    return *backend_;
}

void Application::Register(Form* f) {
    forms_.push_back(f);
}

void Application::Unregister(Form* f) {
    // A destroyed window leaves no pointer in either list.
    forms_.erase(std::remove(forms_.begin(), forms_.end(), f), forms_.end());
    modal_stack_.erase(std::remove(modal_stack_.begin(), modal_stack_.end(), f),
                       modal_stack_.end());
}

// Returns the first registered form whose class name matches, or nullptr.
Form* Application::FindForm(const std::string& class_name) const {
    for (Form* f : forms_) {
        if (f->ClassName() == class_name) return f;
    }
    return nullptr;
}

Form* Application::ActiveForm() const {
    if (!modal_stack_.empty()) return modal_stack_.back();
    return MainForm();
}

void Application::RunModal(Form& f) {
    if (f.Shown()) throw std::runtime_error("Cannot make a visible window modal");
    // Shown again by the command that showed it: the window comes back after
    // a message, with the user's input, not opened anew.
    const unsigned long command = commands_.empty() ? 0 : commands_.back();
    // For example, a command numbered 7 that shows this dialog, then a message, then the dialog
    // again passes again as true the second time; a showing by another command, or outside any
    // command (number 0), passes false.
    const bool again = command != 0 && f.ShownBy() == command;
    f.SetShownBy(command);
    f.BeginShowing(true, again);
    modal_stack_.push_back(&f);
    GetBackend().ShowModalWindow(f);
    // Run through Dispatch, so an error in the activation handler shows a box instead of skipping
    // the removal from the modal stack below.
    if (f.OnActivate) Dispatch(f.OnActivate);
    // A handler that has already closed the window skips the loop.
    if (!f.Closing()) GetBackend().RunModal(f);
    modal_stack_.erase(std::remove(modal_stack_.begin(), modal_stack_.end(), &f),
                       modal_stack_.end());
    f.EndShowing();
    GetBackend().FormClosed(f);
}

void Application::ShowModeless(Form& f) {
    if (f.Shown()) {
        GetBackend().ShowModeless(f);  // brings it to the front
        return;
    }
    f.SetShownBy(0);
    f.BeginShowing(false);
    GetBackend().ShowModeless(f);
    if (f.OnActivate) Dispatch(f.OnActivate);
}

void Application::CloseForm(Form& f) {
    if (!f.Shown()) return;
    if (f.Modal()) {
        // The modal loop sees the flag and returns; RunModal ends the showing.
        f.MarkClosing();
        GetBackend().FormClosed(f);
        return;
    }
    f.EndShowing();
    GetBackend().FormClosed(f);
}

void Application::Dispatch(const std::function<void()>& command) {
    commands_.push_back(++commands_begun_);
    struct Ended {
        std::vector<unsigned long>& commands;
        // Pops the number even when the command throws something that is not a std::exception and
        // so leaves Dispatch.
        ~Ended() { commands.pop_back(); }
    } ended{commands_};
    try {
        command();
    } catch (const std::exception& e) {
        ShowError(e.what());
    }
}

bool Application::PressKey(const std::string& shortcut) {
    Form* f = ActiveForm();
    return f != nullptr && PressKeyOn(*f, shortcut);
}

bool Application::PressKeyOn(Form& form, const std::string& shortcut) {
    Form* f = &form;
    const std::string key = NormalizeShortcut(shortcut);
    if (key == "Enter" || key == "Esc") {
        for (Control* c : f->Controls()) {
            if (c->GetKind() != Kind::Button) continue;
            auto* b = static_cast<Button*>(c);
            // The first usable button in control order takes the key.
            if ((key == "Enter" ? b->is_default : b->is_cancel) && b->Usable()) {
                Dispatch([b] { b->Click(); });
                return true;
            }
        }
        // A window shown over another is left by Esc as by its close box,
        // where it has no cancel button; the main window stays.
        if (key == "Esc" && f != MainForm() && f->close_box && f->Shown()) {
            Dispatch([f] { f->CloseBox(); });
            return true;
        }
        return false;
    }
    for (Control* c : f->Controls()) {
        if (c->GetKind() != Kind::MenuItem) continue;
        auto* m = static_cast<MenuItem*>(c);
        if (m->Shortcut() == key && m->ChainEnabled()) {
            Dispatch([m] { m->Click(); });
            return true;
        }
    }
    return false;
}

void Application::ShowMessage(const std::string& text) {
    GetBackend().MessageBox(text);
}

void Application::ShowError(const std::string& text) {
    GetBackend().ErrorBox(text);
}

bool Application::AskYesNo(const std::string& text) {
    return GetBackend().QuestionBox(text);
}

std::optional<std::string> Application::OpenDialog(const FileDialogOptions& o) {
    auto path = GetBackend().OpenDialog(o);
    if (path) AdoptFolderOf(*path);
    return path;
}

std::optional<std::string> Application::SaveDialog(const FileDialogOptions& o) {
    auto path = GetBackend().SaveDialog(o);
    if (path) AdoptFolderOf(*path);
    return path;
}

void AdoptFolderOf(const std::string& path) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const fs::path folder = fs::absolute(fs::path(path), ec).parent_path();
    // Errors go into ec, so a bad path leaves the current directory unchanged and nothing is
    // thrown.
    if (!ec && !folder.empty() && fs::is_directory(folder, ec)) fs::current_path(folder, ec);
}

}  // namespace qex::ui
