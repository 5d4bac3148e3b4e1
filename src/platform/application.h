#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/image.h"

namespace qex::ui {

struct FileDialogOptions {
    std::string title;
    std::string filter;       // "Text files (*.txt)|*.txt|All files (*.*)|*.*"
    std::string default_ext;  // without the dot: "qex"
    std::string file_name;    // proposed name
};

// What a front end provides: the parts that touch the outside world.
class Backend {
public:
    virtual ~Backend() = default;
    // A modal showing begins: a front end with windows puts `f` on the screen
    // now, before its activation handler runs, so that a dialog that handler
    // opens stands over it.
    virtual void ShowModalWindow(Form& /*f*/) {}
    // Runs a modal showing until `f.Closing()` turns true.
    virtual void RunModal(Form& f) = 0;
    virtual void ShowModeless(Form& f) = 0;
    virtual void FormClosed(Form& f) = 0;
    virtual void MessageBox(const std::string& text) = 0;
    virtual void ErrorBox(const std::string& text) = 0;
    // A question with the buttons Yes and No; true for Yes. Closing the box
    // any other way (Esc, its close box) answers No.
    virtual bool QuestionBox(const std::string& text) = 0;
    virtual std::optional<std::string> OpenDialog(const FileDialogOptions& o) = 0;
    // The returned name is the one the user confirmed, after any overwrite question.
    virtual std::optional<std::string> SaveDialog(const FileDialogOptions& o) = 0;
    virtual bool FontDialog(FontSpec& font) = 0;
    virtual bool PrintDialog() = 0;
    virtual void Print(const std::string& title, const std::vector<std::string>& lines) = 0;
    // Prints one picture on one page, as large as the page allows.
    virtual void PrintImage(const std::string& title, const Image& image) = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual std::string Clipboard() = 0;
};

// The program's one application object: the windows in their order of
// creation, the stack of modal showings, message boxes and common dialogs.
class Application {
public:
    static Application& Get();

    void SetBackend(Backend* b) { backend_ = b; }
    Backend& GetBackend();
    // The back end in use, or nullptr before one is set.
    Backend* CurrentBackend() const { return backend_; }

    void Register(Form* f);
    void Unregister(Form* f);
    const std::vector<Form*>& Forms() const { return forms_; }
    Form* FindForm(const std::string& class_name) const;
    Form* MainForm() const { return forms_.empty() ? nullptr : forms_.front(); }
    // The window that receives keys: the innermost modal one, else the main one.
    Form* ActiveForm() const;
    // How many modal showings are running, one inside the other.
    std::size_t ModalDepth() const { return modal_stack_.size(); }
    // The modal showings, the innermost last.
    const std::vector<Form*>& ModalForms() const { return modal_stack_; }

    void RunModal(Form& f);
    void ShowModeless(Form& f);
    void CloseForm(Form& f);

    // Runs one user command: an exception ends it and shows the error box.
    // A window that a command shows again before it ends comes back with
    // the keyboard where the user left it (the dialog protocol).
    void Dispatch(const std::function<void()>& command);

    // Presses a shortcut on the active window: a menu shortcut whose item and
    // menus above it are enabled (hidden or not), Enter for the default button,
    // Esc for the cancel button, or as the close box where the window has no
    // cancel button. False when nothing took the key.
    bool PressKey(const std::string& shortcut);
    // The same on `f`, a window shown beside the active one (the chart).
    bool PressKeyOn(Form& f, const std::string& shortcut);

    void ShowMessage(const std::string& text);
    void ShowError(const std::string& text);
    bool AskYesNo(const std::string& text);
    std::optional<std::string> OpenDialog(const FileDialogOptions& o);
    std::optional<std::string> SaveDialog(const FileDialogOptions& o);
    bool FontDialog(FontSpec& font) { return GetBackend().FontDialog(font); }
    bool PrintDialog() { return GetBackend().PrintDialog(); }
    void Print(const std::string& title, const std::vector<std::string>& lines) {
        GetBackend().Print(title, lines);
    }
    void PrintImage(const std::string& title, const Image& image) {
        GetBackend().PrintImage(title, image);
    }
    void SetClipboard(const std::string& text) { GetBackend().SetClipboard(text); }
    std::string Clipboard() { return GetBackend().Clipboard(); }

private:
    Backend* backend_ = nullptr;
    std::vector<Form*> forms_;
    std::vector<Form*> modal_stack_;
    // The commands running now, one inside the other, by a number of each.
    std::vector<unsigned long> commands_;
    unsigned long commands_begun_ = 0;
};

inline Application& App() {
    return Application::Get();
}

// Shows the one-button message box.
inline void ShowMessage(const std::string& text) {
    App().ShowMessage(text);
}

// Asks a question with the buttons Yes and No: true for Yes.
inline bool AskYesNo(const std::string& text) {
    return App().AskYesNo(text);
}

// A file name's folder becomes the current directory, as a file dialog does.
void AdoptFolderOf(const std::string& path);

}  // namespace qex::ui
