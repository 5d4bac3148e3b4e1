#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/controls.h"

namespace qex::ui {

class Form;

class FormObserver {
public:
    virtual ~FormObserver() = default;
    virtual void FormChanged(Form& f) = 0;  // caption, focus
};

// A window: a caption, its named controls and menu items, and the state of its
// showing. Program windows derive from it and own their controls as members.
class Form {
public:
    Form(std::string class_name, std::string caption);
    virtual ~Form();
    Form(const Form&) = delete;
    Form& operator=(const Form&) = delete;

    const std::string& ClassName() const { return class_name_; }
    const std::string& Caption() const { return caption_; }
    void SetCaption(const std::string& c);

    int client_width = 400;
    int client_height = 300;
    bool fixed_size = true;
    // Dialogs without one are left only through their own buttons.
    bool close_box = true;
    // The window's background; unset: the system's.
    std::optional<Color> color;

    // Every control registers itself here when it is built.
    void Register(Control* c);
    Control* Find(const std::string& name) const;
    const std::vector<Control*>& Controls() const { return controls_; }
    std::vector<MenuItem*> TopMenus() const;

    // Shows the window modally: the activation handler runs once, and the call
    // returns when a closing command or the close box has ended the showing.
    void ShowModal();
    // Shows the window without blocking.
    void Show();
    // Ends a modal showing, or hides a modeless window.
    void Close();
    // The close box: runs no command.
    void CloseBox() { Close(); }

    bool Shown() const { return shown_; }
    bool Modal() const { return modal_; }
    bool Closing() const { return closing_; }

    Control* FocusedControl() const { return focused_; }
    // Moves the keyboard focus. A disabled or hidden control cannot take it; the
    // request is then dropped, which leaves the focus where it was.
    void SetFocus(Control& c);

    Handler OnActivate;

    void SetObserver(FormObserver* o) { observer_ = o; }
    FormObserver* Observer() const { return observer_; }
    void Notify();

    // Used by the application while it runs a showing.
    void BeginShowing(bool modal);
    void MarkClosing() { closing_ = true; }
    void EndShowing();

private:
    std::string class_name_;
    std::string caption_;
    std::vector<Control*> controls_;
    Control* focused_ = nullptr;
    bool shown_ = false;
    bool modal_ = false;
    bool closing_ = false;
    FormObserver* observer_ = nullptr;
};

}  // namespace qex::ui
