#pragma once

// The Qt window of one form: a fixed-size top-level widget drawn from the
// form's model, one widget per control at its bounds and a menu bar built from
// its menu items. The model stays the authority: the view mirrors every change
// it is told of, and every user action goes to the model as a command.

#include <QPointer>
#include <QWidget>
#include <functional>
#include <map>
#include <set>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/form.h"

class QAction;
class QActionGroup;
class QCloseEvent;
class QEventLoop;
class QLineEdit;
class QMenuBar;
class QPlainTextEdit;

namespace qex {

class FormView : public QWidget, public ui::ControlObserver, public ui::FormObserver {
public:
    explicit FormView(ui::Form& form);
    ~FormView() override;

    ui::Form& Model() const { return form_; }
    QWidget* WidgetOf(const ui::Control& c) const;
    QAction* ActionOf(const ui::Control& c) const;
    // The control whose widget is `w` or holds it.
    ui::Control* ControlOf(const QWidget* w) const;
    QMenuBar* MenuBar() const { return menu_bar_; }

    // Brings deferred text of memos and grids up to date now.
    void Flush();
    // Gives the keyboard focus to the model's focused control.
    void ApplyModelFocus();
    // Before each showing: the Tab order of the window as laid out, every grid
    // on its current cell and the focus where the window layer starts the
    // showing (the program's request, the control the user left in a window
    // that comes back, else the window's start).
    void PrepareShowing();
    // Tab goes through the controls in the order of the window's layout, and
    // enters each radio group at one button only.
    void ApplyTabOrder();
    // The window is about to open: the box that has the focus, or gets it
    // first by anything but a click, has its whole text selected, so that
    // typing replaces it; or the caret where the program put it
    // (ui::Form::SetFocusAt).
    void Opening();
    // The user moved the focus to `w` inside this window.
    void FocusMovedTo(QWidget* w);

    // Set while the back end shows the window for the model; a view that is
    // only being drawn into an image does not report focus to the model.
    bool live = false;
    bool placed = false;
    // The window this one was last shown from as its dialog, for a window of
    // its own (the chart, shown from the full results).
    QPointer<QWidget> shown_from;
    QEventLoop* modal_loop = nullptr;

    // The model is gone: forget it without touching it.
    void Detach() { detached_ = true; }

    void ControlChanged(ui::Control& c) override;
    void FormChanged(ui::Form& f) override;

protected:
    void closeEvent(QCloseEvent* e) override;
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Build();
    void BuildMenu(QWidget* container, ui::MenuItem& item);
    QWidget* MakeWidget(ui::Control& c);
    void Place(ui::Control& c, QWidget* w);
    void Sync(ui::Control& c);
    void SyncAction(ui::MenuItem& m);
    void SyncContent(ui::Control& c);
    void SyncMemoFormat(const ui::Memo& m, QPlainTextEdit& pe);
    // Font, colours, bold and underline of the control's caption or text.
    void SyncLooks(const ui::Control& c, QWidget& w);
    QFont FontOf(const ui::Control& c, const QWidget& w) const;
    // Places the rulers that count the columns of `counted`.
    void PlaceRulers(const ui::Control& counted);
    // The grid's widget on the model's current cell, or on none.
    void ShowCurrentCell(ui::StringGrid& g);
    void Act(ui::Control& c, const std::function<void()>& command);
    // Enables and shows (or disables and hides) the control's widget; the
    // keyboard of a control that can no longer take it waits on the window
    // instead of going on to the next box.
    void ApplyUsable(ui::Control& c, QWidget& w);
    // The control the program gave the keyboard to shows it has it.
    void ShowWhereTheKeysAre(QWidget& w);
    // Which controls the Tab key stops at: not a read-only edit, and of a
    // radio group only the button it is entered by.
    void SyncFocusPolicy(ui::Control& c);
    void SyncRadioGroup(const ui::Control* frame);
    // An arrow key in a radio group selects the next button (or the one
    // before), round the group, as it does on any desktop.
    void MoveInRadioGroup(ui::RadioButton& from, bool forward);

    ui::Form& form_;
    QMenuBar* menu_bar_ = nullptr;
    QWidget* client_ = nullptr;
    // The size of the inside the window was last given by its model.
    QSize client_size_;
    std::unordered_map<const ui::Control*, QWidget*> widgets_;
    std::unordered_map<const QWidget*, ui::Control*> controls_;
    std::unordered_map<const ui::Control*, QAction*> actions_;
    std::map<std::pair<const ui::MenuItem*, int>, QActionGroup*> radio_groups_;
    std::set<ui::Control*> pending_;
    // The fonts of parts of each memo's text that the widget shows.
    std::unordered_map<const ui::Memo*, std::vector<ui::Memo::FontRun>> shown_runs_;
    // The selection of each memo as the widget last showed or reported it.
    std::map<const ui::Memo*, std::pair<std::size_t, std::size_t>> shown_selection_;
    bool flush_posted_ = false;
    bool order_posted_ = false;
    bool syncing_ = false;
    bool detached_ = false;
    // From Opening() until the focus first lands in the window.
    bool opening_ = false;
    // The program's last move of the focus that this view applied.
    unsigned long applied_focus_moves_ = 0;
    // Selects the box's whole text, or puts the caret where the program put it.
    void PlaceTextCursor(QLineEdit& box);
    // The selection of the box the menu bar took the keyboard from, given
    // back with the keyboard (the box would drop it when it loses the focus).
    struct KeptSelection {
        QPointer<QWidget> box;
        int start = 0;
        int length = 0;
        int cursor = 0;
    };
    KeptSelection kept_selection_;
};

// The kind of window and the title-bar buttons the form's window has.
Qt::WindowFlags TitleBarFlags(const ui::Form& f);

// One view per form, made on first use and kept while the form lives.
FormView& ViewOf(ui::Form& f);
FormView* ExistingViewOf(const ui::Form& f);
void DiscardView(const ui::Form& f);
void DiscardAllViews();

// The window whose close box ends the program (default: the first form made).
void SetMainForm(ui::Form* f);
bool IsMainForm(const ui::Form& f);
// A run of the program lasts from BeginProgramRun until its views are
// discarded; closing its main window during the run ends it.
void BeginProgramRun();
// Set once the main window was closed: nested loops must not start again.
bool ProgramQuitting();
// The main window has closed: the program leaves its event loop.
void EndProgram();

// A command a user started in a window, running now.
struct RunningCommand {
    QPointer<FormView> view;
    // Modal showings that were running when it started.
    std::size_t modal_depth = 0;
};
// The innermost running command, or nullptr.
const RunningCommand* InnermostCommand();

}  // namespace qex
