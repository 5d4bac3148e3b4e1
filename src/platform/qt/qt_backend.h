#pragma once

// The window layer's back end for people: Qt 6 Widgets windows, message boxes,
// file, font and print dialogs, the printer and the clipboard.

#include <QObject>
#include <QPointer>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/application.h"

class QMenu;
class QPainter;
class QPrinter;
class QSize;
class QWidget;

namespace qex {

class FormView;

// Draws `lines` of text in the painter's font, one a row from the top of pages
// of size `page`; a line wider than the page goes on over the next rows, and
// `new_page` starts the next page when one is full. What a print of text does.
void DrawTextPages(QPainter& painter, const QSize& page, const std::vector<std::string>& lines,
                   const std::function<void()>& new_page);

class QtBackend : public QObject, public ui::Backend {
public:
    // Needs the QApplication; watches the key presses of every form window.
    QtBackend();
    ~QtBackend() override;

    void ShowModalWindow(ui::Form& f) override;
    void RunModal(ui::Form& f) override;
    void ShowModeless(ui::Form& f) override;
    void FormClosed(ui::Form& f) override;
    void MessageBox(const std::string& text) override;
    void ErrorBox(const std::string& text) override;
    bool QuestionBox(const std::string& text) override;
    std::optional<std::string> OpenDialog(const ui::FileDialogOptions& o) override;
    std::optional<std::string> SaveDialog(const ui::FileDialogOptions& o) override;
    bool FontDialog(ui::FontSpec& font) override;
    bool PrintDialog() override;
    void Print(const std::string& title, const std::vector<std::string>& lines) override;
    void PrintImage(const std::string& title, const ui::Image& image) override;
    void SetClipboard(const std::string& text) override;
    std::string Clipboard() override;

    // The printer the print dialog sets up and the next print uses; every print
    // ends with a fresh one (the system's default printer).
    QPrinter& Printer();
    void EndPrintJob();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // The window a dialog belongs to: the innermost showing one.
    QWidget* DialogParent() const;
    // The window `v` is shown from, which it is kept above and centred on.
    QWidget* Owner(const FormView& v) const;
    void Place(FormView& v);
    // Windows kept above `gone`, which has just been hidden, are kept above
    // the window `gone` belonged to instead.
    void HandOverTransients(FormView& gone);
    // The windows of their own shown from `owner` and still open, made its
    // dialogs again as it comes up.
    std::vector<FormView*> TakeBackTransients(FormView& owner);
    bool HandleKey(QWidget* target, FormView& view, QEvent* event);
    // Esc in a menu opened from a window's menu bar closes it and gives the
    // keyboard back to where it was; true when it did.
    bool LeaveMenu(QMenu& menu, QEvent* event);
    // The windows of their own follow the main window down and back up.
    void FollowMainWindow(FormView& main);
    // The printer of the print about to start; refused when there is neither
    // a chosen file nor an installed printer.
    QPrinter& JobPrinter();

    std::unique_ptr<QPrinter> printer_;
    // Set while an Esc is on its way into a menu on LeaveMenu's behalf.
    bool leaving_menu_ = false;
    std::vector<QPointer<FormView>> minimised_with_main_;
};

}  // namespace qex
