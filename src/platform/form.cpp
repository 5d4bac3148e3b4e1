/*
 * Holds a window's model state: its caption, client size, the controls that register with it, the
 * focus and the flags of a showing. Changes to the caption, size and focus reach the single
 * observer through Notify. The program moves the focus through MoveFocus, which counts each move
 * and may carry a caret. A front end reports the user's moves through NoteFocus, which drops any
 * pending request. BeginShowing picks where the keyboard starts, and EndShowing marks the window
 * closing.
 */
#include "platform/form.h"

#include <algorithm>

#include "base/utf8_text.h"
#include "platform/application.h"
#include "platform/tab_order.h"

namespace qex::ui {

Form::Form(std::string class_name, std::string caption)
    : class_name_(std::move(class_name)), caption_(std::move(caption)) {
    App().Register(this);
}

Form::~Form() {
    App().Unregister(this);
}

void Form::SetClientSize(int width, int height) {
    // An unchanged size sends no notice.
    if (width == client_width && height == client_height) return;
    client_width = width;
    client_height = height;
    Notify();
}

void Form::SetCaption(const std::string& c) {
    if (caption_ == c) return;
    caption_ = c;
    Notify();
}

void Form::Register(Control* c) {
    controls_.push_back(c);
}

Control* Form::Find(const std::string& name) const {
    for (Control* c : controls_) {
        if (c->Name() == name) return c;
    }
    return nullptr;
}

std::vector<MenuItem*> Form::TopMenus() const {
    std::vector<MenuItem*> out;
    for (Control* c : controls_) {
        if (c->GetKind() == Kind::MenuItem) {
            auto* m = static_cast<MenuItem*>(c);
            if (m->ParentMenu() == nullptr) out.push_back(m);
        }
    }
    return out;
}

void Form::ShowModal() {
    App().RunModal(*this);
}

void Form::Show() {
    App().ShowModeless(*this);
}

void Form::Close() {
    App().CloseForm(*this);
}

void Form::SetFocus(Control& c) {
    MoveFocus(c, std::nullopt);
}

void Form::SetFocusAt(Edit& e, std::size_t caret) {
    // The caret is clamped to the text's length in characters: in a box holding "abc", a caret of
    // 10 becomes 3, at the end.
    MoveFocus(e, std::min(caret, utf8::Length(e.Text())));
}

void Form::MoveFocus(Control& c, std::optional<std::size_t> caret) {
    // An unusable control changes nothing, not even the move count, so the front end has no move
    // to apply.
    if (!c.Usable()) return;
    focus_requested_ = true;
    returns_to_user_ = false;
    focus_caret_ = caret;
    focus_placed_ = true;
    ++focus_moves_;
    // Told even when the control has the focus already: a front end may
    // not have reported every move of the user's.
    focused_ = &c;
    Notify();
}

void Form::NoteFocus(Control& c) {
    // No Notify here: the front end reported this move itself and already shows it.
    focus_requested_ = false;
    focus_caret_.reset();
    focus_placed_ = false;
    focused_ = &c;
}

void Form::Notify() {
    if (observer_ != nullptr) observer_->FormChanged(*this);
}

void Form::BeginShowing(bool modal, bool again) {
    shown_ = true;
    modal_ = modal;
    closing_ = false;
    const bool usable = focused_ != nullptr && focused_->Usable();
    // Example: a window shown again, with a usable focused control and no request, returns to the
    // user and keeps the focus. With a request, the requested control wins. Otherwise the start
    // control is taken.
    const bool requested = focus_requested_ && usable;
    returns_to_user_ = again && usable && !requested;
    if (!requested && !returns_to_user_) {
        focused_ = StartControl(*this);
        focus_caret_.reset();
        focus_placed_ = true;
    }
    focus_requested_ = false;
    if (again) return;
    // Opened anew: every grid starts on its first editable cell, but for one
    // whose cell the program named; a grid the keyboard cannot reach (a
    // disabled one of headings) has no cell marked.
    for (Control* c : controls_) {
        if (c->GetKind() != Kind::StringGrid || (requested && c == focused_)) continue;
        auto* g = static_cast<StringGrid*>(c);
        g->SetCurrentCell(g->Usable() ? FirstEditableCell(*g) : Cell{});
    }
}

void Form::EndShowing() {
    shown_ = false;
    modal_ = false;
    closing_ = true;
}

}  // namespace qex::ui
