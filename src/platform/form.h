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
    // Changes the size of the inside of a window that may be on the screen.
    void SetClientSize(int width, int height);
    bool fixed_size = true;
    // Dialogs without one are left only through their own buttons.
    bool close_box = true;
    // A window that stands on its own beside the others, such as the main
    // window, rather than a dialog over the window it comes from.
    bool minimize_box = false;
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
    // request is then dropped, which leaves the focus where it was. A box
    // given the keyboard so has its whole text selected: a key replaces it.
    void SetFocus(Control& c);
    // Gives a box the keyboard with the caret before its character `caret`
    // (counted from 0; past the end, at the end) and nothing selected: where a
    // message names one item of a code, whose other items a key must not
    // replace.
    void SetFocusAt(Edit& e, std::size_t caret);
    // Where the program last moved the focus, until the keyboard moves again:
    // the caret that SetFocusAt put in the box; unset, the box's text is
    // selected (SetFocus, or a window opened anew on that box) or is as the
    // user left it (FocusPlaced false).
    std::optional<std::size_t> FocusCaret() const { return focus_caret_; }
    // The program or a new showing put the keyboard where it is, and the user
    // has not moved it since.
    bool FocusPlaced() const { return focus_placed_; }
    // Counts the program's moves of the focus, so that a front end applies
    // each one once, also to a control that has the keyboard already.
    unsigned long FocusMoves() const { return focus_moves_; }
    // A front end tells where the keyboard went by itself (the user moved it,
    // or a showing started there): no request of the program's.
    void NoteFocus(Control& c);
    // The program has moved the focus since the front end last took note of
    // it: the next showing starts there.
    bool FocusRequested() const { return focus_requested_; }
    void TakeFocusRequest() { focus_requested_ = false; }
    // This showing gives the keyboard back where the user left it (see
    // BeginShowing): a box keeps its caret and selection as they were.
    bool ReturnsToUser() const { return returns_to_user_; }

    // The control each showing starts on, when the program asks for no other;
    // unset: the window's first box a user types into (see platform/tab_order.h).
    Control* first_control = nullptr;
    // Groups of controls that the keyboard's order takes as one piece where
    // they stand, each read on its own before the next: a column of rows that
    // is to be filled in before the column beside it.
    std::vector<std::vector<Control*>> tab_blocks;

    Handler OnActivate;

    void SetObserver(FormObserver* o) { observer_ = o; }
    FormObserver* Observer() const { return observer_; }
    void Notify();

    // Used by the application while it runs a showing. Where the keyboard
    // starts: where the program moved the focus (a field a message named);
    // else, for a window that comes back (`again`: shown again by the
    // command that showed it, as a dialog with an error is), the control
    // the user left, a grid on the cell left; else the window's start
    // control, every grid on its first editable cell. Never the button that
    // closed the last showing of a window opened anew.
    void BeginShowing(bool modal, bool again = false);
    // The command that began the last showing (0: none), to tell a window
    // that comes back from one opened anew.
    unsigned long ShownBy() const { return shown_by_; }
    void SetShownBy(unsigned long command) { shown_by_ = command; }
    void MarkClosing() { closing_ = true; }
    void EndShowing();

private:
    void MoveFocus(Control& c, std::optional<std::size_t> caret);
    std::string class_name_;
    std::string caption_;
    std::vector<Control*> controls_;
    Control* focused_ = nullptr;
    bool focus_requested_ = false;
    std::optional<std::size_t> focus_caret_;
    bool focus_placed_ = false;
    unsigned long focus_moves_ = 0;
    bool returns_to_user_ = false;
    unsigned long shown_by_ = 0;
    bool shown_ = false;
    bool modal_ = false;
    bool closing_ = false;
    FormObserver* observer_ = nullptr;
};

}  // namespace qex::ui
