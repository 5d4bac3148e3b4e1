/*
 * Drives the program without a screen from a script of lines, each a command that acts on a window
 * as a person would or checks and dumps what the windows hold. RunScenario builds a Runner, which
 * reads the whole script into lines, installs its HeadlessBackend, starts the program and runs the
 * lines in order. When the program shows a window modally, the backend calls DriveModal, which
 * goes on consuming lines from the same shared position until that window closes. Any failure
 * throws Stop, which unwinds through nested modal showings to Run; its message goes to the error
 * stream and its status becomes the result.
 */
#include "scenario/scenario_runner.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "base/text_convert.h"
#include "base/text_lines.h"
#include "mainwindow/startup.h"
#include "platform/application.h"
#include "platform/headless_backend.h"

namespace qex {

namespace {

namespace fs = std::filesystem;
using ui::Control;
using ui::Form;
using ui::Kind;

// Ends the run from wherever the script is, also from inside a modal showing.
// It is no std::exception, so the program's own error handling lets it pass.
struct Stop {
    // Returned by Run: 1 for an expectation or action that failed, 2 for a line that names
    // something unknown or is malformed.
    int status;
    std::string message;
};

std::string Unquote(const std::string& s) {
    // Only exactly two quote characters stand for the empty text; any other quotes are kept as
    // typed, so `set F.E ""` empties the edit.
    return s == "\"\"" ? std::string() : s;
}

// Messages compare with their line breaks as "\n" and no final break.
std::string NormalizeMessage(const std::string& s) {
    // Traced: "a\r\nb\r" gives "a\nb": a CR-LF pair and a lone CR each become one LF, and trailing
    // breaks are removed.
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\r') {
            if (i + 1 < s.size() && s[i + 1] == '\n') ++i;
            out += '\n';
        } else {
            out += s[i];
        }
    }
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

std::string ExpandEscapes(const std::string& s) {
    std::string out;
    for (std::size_t i = 0; i < s.size(); ++i) {
        // Only backslash-n is translated; any other backslash is copied as it stands.
        if (s[i] == '\\' && i + 1 < s.size() && s[i + 1] == 'n') {
            out += '\n';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

// Text for the clipboard: "\n" is a line feed, "\r" a carriage return and
// "\\" one backslash.
std::string ClipboardText(const std::string& s) {
    std::string out;
    // Pairs are consumed left to right: the four characters \\n give one backslash followed by
    // 'n', not a line feed, and an unknown pair such as \t stays two characters.
    for (std::size_t i = 0; i < s.size(); ++i) {
        const char next = i + 1 < s.size() ? s[i + 1] : '\0';
        if (s[i] == '\\' && (next == 'n' || next == 'r' || next == '\\')) {
            out += next == 'n' ? '\n' : next == 'r' ? '\r' : '\\';
            ++i;
        } else {
            out += s[i];
        }
    }
    return out;
}

bool VisibleChain(const Control& c) {
    // A control counts as hidden when any of its ancestors is hidden, whatever its own Visible
    // flag says.
    for (const Control* p = &c; p != nullptr; p = p->Parent()) {
        if (!p->Visible()) return false;
    }
    return true;
}

// `ok` reports only whether the file opened; the content is read in binary, so line breaks arrive
// unchanged, and an empty file gives "" with ok true.
std::string ReadFile(const fs::path& p, bool& ok) {
    std::ifstream in(p, std::ios::binary);
    ok = static_cast<bool>(in);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

class Runner {
public:
    // The script is read up front, so nested modal showings can consume lines from the same list.
    Runner(std::istream& script, std::string label, fs::path base, std::ostream& out,
           std::ostream& err)
        : lines_(SplitLines(std::string(std::istreambuf_iterator<char>(script), {}),
                            LineBreaks::kLf, FinalLineBreak::kEndsTheLastLine)),
          label_(std::move(label)),
          base_(std::move(base)),
          out_(out),
          err_(err) {}

    int Run(EditionId edition) {
        // The backend is installed before StartProgram, so every window the program creates is
        // headless, and modal showings call back into this runner.
        ui::App().SetBackend(&backend_);
        backend_.modal_driver = [this](Form& f) { DriveModal(f); };
        int status = 0;
        try {
            SetDecimalSeparator('.');
            Form& main = StartProgram(EditionFor(edition));
            main.Show();
            RunLines(nullptr);
            // An answer still queued at the end is a failure, reported against the last line read.
            if (!backend_.answers.empty())
                Fail(next_ - 1, "an answer prepared for a dialog was never used");
        } catch (const Stop& s) {
            err_ << s.message << '\n';
            status = s.status;
        }
        // Cleared before shutdown, so a window shown modally while the program closes no longer
        // pulls lines from the script.
        backend_.modal_driver = nullptr;
        ShutDownProgram();
        ui::App().SetBackend(nullptr);
        return status;
    }

private:
    [[noreturn]] void Fail(std::size_t index, const std::string& what, int status = 1) {
        // The index is zero-based and the message one-based: index 4 reports "label:5: ...".
        throw Stop{status, label_ + ":" + std::to_string(index + 1) + ": " + what};
    }

    void DriveModal(Form& f) {
        RunLines(&f);
        // The script ran out before the dialog closed; the failure is reported against the final
        // line.
        if (!f.Closing()) {
            Fail(lines_.empty() ? 0 : lines_.size() - 1,
                 "the script ended while " + f.ClassName() + " was shown modally");
        }
    }

    // Runs lines until the script ends or, inside a modal showing, until that
    // window closes.
    void RunLines(Form* modal) {
        // next_ is shared with nested calls, so after a modal window closes the outer loop resumes
        // with the line after the one that closed it.
        while (next_ < lines_.size()) {
            if (modal != nullptr && modal->Closing()) return;
            const std::size_t index = next_++;
            const std::string& line = lines_[index];
            if (line.empty() || line[0] == '#') continue;
            Execute(index, line);
            // A failure the backend noted while the line ran is reported against that line and
            // cleared, so it is not reported twice.
            if (!backend_.script_failure.empty()) {
                const std::string why = backend_.script_failure;
                backend_.script_failure.clear();
                Fail(index, why);
            }
        }
    }

    fs::path Resolve(const std::string& p) const {
        fs::path path(p);
        // Relative paths always resolve against base_, never the current directory, so "cd" does
        // not change how later paths resolve.
        return path.is_absolute() ? path : base_ / path;
    }

    Form& FindForm(std::size_t index, const std::string& name) {
        Form* f = ui::App().FindForm(name);
        if (f == nullptr) Fail(index, "unknown window " + name, 2);
        return *f;
    }

    Control& FindControl(std::size_t index, const std::string& dotted) {
        const auto dot = dotted.find('.');
        // The name splits at its first dot: "Main.Edit1" gives window Main and control Edit1.
        if (dot == std::string::npos) Fail(index, "expected FORM.CONTROL, found " + dotted, 2);
        Form& f = FindForm(index, dotted.substr(0, dot));
        Control* c = f.Find(dotted.substr(dot + 1));
        if (c == nullptr) Fail(index, "unknown control " + dotted, 2);
        return *c;
    }

    template <typename T>
    T& As(std::size_t index, Control& c, Kind kind) {
        // The kind is checked before the static_cast, so a script naming the wrong kind fails with
        // status 2.
        if (c.GetKind() != kind) {
            Fail(index,
                 c.Owner().ClassName() + "." + c.Name() + " is a " + ui::KindName(c.GetKind()) +
                     ", not a " + ui::KindName(kind),
                 2);
        }
        return static_cast<T&>(c);
    }

    // A person acts only in the window in front.
    void RequireReachable(std::size_t index, Control& c) {
        Form& f = c.Owner();
        const std::string name = f.ClassName() + "." + c.Name();
        if (!f.Shown()) Fail(index, name + ": its window is not shown");
        Form* active = ui::App().ActiveForm();
        // A modal window must be the active one; any other window is blocked while the active
        // window is modal.
        if (f.Modal() ? active != &f : (active != nullptr && active->Modal())) {
            Fail(index, name + ": another window is shown modally");
        }
        if (c.GetKind() == Kind::MenuItem) {
            // A menu item also needs every menu above it to be enabled and visible.
            for (auto* m = static_cast<ui::MenuItem*>(&c); m != nullptr; m = m->ParentMenu()) {
                if (!m->Enabled() || !m->Visible()) Fail(index, name + " is disabled or hidden");
            }
        } else if (!c.Usable()) {
            Fail(index, name + " is disabled or hidden");
        }
    }

    static void Split(const std::string& s, std::string& head, std::string& rest) {
        // Only the first space splits, so the rest keeps its spaces: "F.E hello world" gives "F.E"
        // and "hello world".
        const auto sp = s.find(' ');
        if (sp == std::string::npos) {
            head = s;
            rest.clear();
        } else {
            head = s.substr(0, sp);
            rest = s.substr(sp + 1);
        }
    }

    int ToInt(std::size_t index, const std::string& s) {
        auto v = TryStrToInt(s);
        if (!v) Fail(index, "expected a number, found " + s, 2);
        return *v;
    }

    void Expect(std::size_t index, bool holds, const std::string& expected,
                const std::string& found) {
        if (!holds) Fail(index, "expected " + expected + ", found " + found);
    }

    static std::string TextOf(Control& c) { return c.Caption(); }

    void TypeInto(std::size_t index, const std::string& name, const std::string& text) {
        auto& e = As<ui::Edit>(index, FindControl(index, name), Kind::Edit);
        RequireReachable(index, e);
        if (e.read_only) Fail(index, name + " is read-only");
        // Typing happens where the keyboard is: the box takes it first.
        e.Owner().NoteFocus(e);
        // The text is set through Dispatch, as the other acts of a person are, after the focus is
        // noted, so handlers see the edit focused.
        ui::App().Dispatch([&] { e.SetText(text); });
    }

    void TypeIntoCell(std::size_t index, const std::string& name, const std::string& col_text,
                      const std::string& row_text, const std::string& text) {
        auto& g = As<ui::StringGrid>(index, FindControl(index, name), Kind::StringGrid);
        RequireReachable(index, g);
        // The numbers are parsed before the focus or the current cell change, so a malformed one
        // fails without side effects; no read-only check is made here.
        const int col = ToInt(index, col_text), row = ToInt(index, row_text);
        g.Owner().NoteFocus(g);
        g.NoteCurrentCell({col, row});
        ui::App().Dispatch([&] {
            g.SetCell(col, row, text);
            // The current cell is set before SetCell, so the edit handler runs on the cell that
            // was typed into.
            if (g.OnCellEdited) g.OnCellEdited();
        });
    }

    void Execute(std::size_t index, const std::string& line) {
        std::string cmd, rest;
        Split(line, cmd, rest);
        auto& app = ui::App();
        if (cmd == "cd") {
            std::error_code ec;
            // The target resolves against base_, not against a directory set by an earlier "cd".
            fs::current_path(Resolve(rest), ec);
            if (ec) Fail(index, "cannot change to " + rest);
        } else if (cmd == "set") {
            std::string name, text;
            Split(rest, name, text);
            TypeInto(index, name, Unquote(text));
        } else if (cmd == "paste") {
            // Over the whole text of an edit, or into a grid cell.
            std::string name, tail;
            Split(rest, name, tail);
            // A one-line box takes pasted text without the line breaks at its end.
            if (FindControl(index, name).GetKind() == Kind::StringGrid) {
                // Grid form: "paste F.G COL ROW text"; the text passes through the clipboard, and
                // what the clipboard holds is what gets typed.
                std::string a, b, text;
                Split(tail, a, tail);
                Split(tail, b, text);
                app.SetClipboard(ClipboardText(Unquote(text)));
                TypeIntoCell(index, name, a, b, PastedOnOneLine(app.Clipboard()));
            } else {
                app.SetClipboard(ClipboardText(Unquote(tail)));
                TypeInto(index, name, PastedOnOneLine(app.Clipboard()));
            }
        } else if (cmd == "lines") {
            auto& m = As<ui::Memo>(index, FindControl(index, rest), Kind::Memo);
            std::vector<std::string> block;
            bool ended = false;
            // Lines up to ".end" are taken verbatim, including empty lines and lines starting with
            // '#'.
            while (next_ < lines_.size()) {
                const std::string& l = lines_[next_++];
                if (l == ".end") {
                    ended = true;
                    break;
                }
                block.push_back(l);
            }
            // Without ".end" every remaining line has been consumed.
            if (!ended) Fail(index, "lines without .end", 2);
            RequireReachable(index, m);
            m.Owner().NoteFocus(m);
            app.Dispatch([&] { m.SetLines(block); });
        } else if (cmd == "lines-from") {
            std::string name, path;
            Split(rest, name, path);
            auto& m = As<ui::Memo>(index, FindControl(index, name), Kind::Memo);
            RequireReachable(index, m);
            bool ok = false;
            // The whole file becomes the memo's text through SetText, without being split here.
            const std::string content = ReadFile(Resolve(path), ok);
            if (!ok) Fail(index, "cannot read " + path);
            m.Owner().NoteFocus(m);
            app.Dispatch([&] { m.SetText(content); });
        } else if (cmd == "cell") {
            std::string name, a, b, text, tail;
            // Form: "cell F.G COL ROW text", with the text allowed to contain spaces.
            Split(rest, name, tail);
            Split(tail, a, tail);
            Split(tail, b, text);
            TypeIntoCell(index, name, a, b, Unquote(text));
        } else if (cmd == "click") {
            Control& c = FindControl(index, rest);
            // Reachability is checked before the kind, so a disabled label fails as disabled
            // rather than as not clickable.
            RequireReachable(index, c);
            // A click gives the control the keyboard before its command runs.
            if (c.GetKind() == Kind::Button || c.GetKind() == Kind::RadioButton ||
                c.GetKind() == Kind::CheckBox) {
                c.Owner().NoteFocus(c);
            }
            switch (c.GetKind()) {
                case Kind::Button:
                    app.Dispatch([&] { static_cast<ui::Button&>(c).Click(); });
                    break;
                case Kind::RadioButton:
                    app.Dispatch([&] { static_cast<ui::RadioButton&>(c).Click(); });
                    break;
                case Kind::CheckBox:
                    app.Dispatch([&] { static_cast<ui::CheckBox&>(c).Click(); });
                    break;
                default:
                    Fail(index, rest + " cannot be clicked", 2);
            }
        } else if (cmd == "menu") {
            auto& m = As<ui::MenuItem>(index, FindControl(index, rest), Kind::MenuItem);
            RequireReachable(index, m);
            app.Dispatch([&] { m.Click(); });
        } else if (cmd == "key") {
            if (rest.empty()) Fail(index, "key without a shortcut", 2);
            // The shortcut text goes to the application as it stands; no window or control is
            // checked here.
            app.PressKey(rest);
        } else if (cmd == "close") {
            Form& f = FindForm(index, rest);
            // Only a shown window with a close box can be closed this way.
            if (!f.Shown()) Fail(index, rest + " is not shown");
            if (!f.close_box) Fail(index, rest + " has no close box");
            app.Dispatch([&] { f.CloseBox(); });
        } else if (cmd == "answer") {
            Answer(index, rest);
        } else if (cmd == "expect") {
            ExpectLine(index, rest);
        } else if (cmd == "dump") {
            Control& c = FindControl(index, rest);
            if (c.GetKind() == Kind::Memo) {
                // A memo is written one line per output line; any other control writes its
                // caption.
                for (const auto& l : static_cast<ui::Memo&>(c).Lines()) out_ << l << '\n';
            } else {
                out_ << TextOf(c) << '\n';
            }
        } else if (cmd == "dump-grid") {
            auto& g = As<ui::StringGrid>(index, FindControl(index, rest), Kind::StringGrid);
            for (int r = 0; r < g.RowCount(); ++r) {
                // Every row and column, fixed ones included, with tab-separated cells.
                for (int c = 0; c < g.ColCount(); ++c) out_ << (c > 0 ? "\t" : "") << g.Cell(c, r);
                out_ << '\n';
            }
        } else if (cmd == "dump-messages") {
            // Every message the backend recorded, whether already checked or not.
            for (const auto& m : backend_.messages) {
                out_ << BoxKind(m) << ": " << m.text << '\n';
            }
        } else if (cmd == "dump-state") {
            Form& f = FindForm(index, rest);
            out_ << f.ClassName() << " \"" << f.Caption() << "\" "
                 << (f.Shown() ? "shown" : "not-shown");
            if (f.color) {
                ui::Style window;
                window.background = f.color;
                out_ << ' ' << ui::StyleText(window);
            }
            out_ << '\n';
            // One tab-separated row per control: name, kind, caption, enabled, visible, checked
            // state, style.
            for (Control* c : f.Controls()) {
                out_ << c->Name() << '\t' << ui::KindName(c->GetKind()) << '\t' << TextOf(*c)
                     << '\t' << (c->Enabled() ? "enabled" : "disabled") << '\t'
                     << (c->Visible() ? "visible" : "hidden") << '\t' << CheckedText(*c) << '\t'
                     << ui::StyleText(c->GetStyle()) << '\n';
            }
        } else {
            Fail(index, "unknown command " + cmd, 2);
        }
    }

    static const char* BoxKind(const ui::HeadlessBackend::Message& m) {
        // A box marked as an error is reported as an error even if it also asks a question.
        return m.error ? "error" : m.question ? "question" : "message";
    }

    static std::string CheckedText(Control& c) {
        // "-" marks a kind without a checked state; "expect checked" treats it as a malformed
        // line.
        switch (c.GetKind()) {
            case Kind::RadioButton:
                return static_cast<ui::RadioButton&>(c).Checked() ? "checked" : "unchecked";
            case Kind::CheckBox:
                return static_cast<ui::CheckBox&>(c).Checked() ? "checked" : "unchecked";
            case Kind::MenuItem:
                return static_cast<ui::MenuItem&>(c).Checked() ? "checked" : "unchecked";
            default:
                return "-";
        }
    }

    void Answer(std::size_t index, const std::string& rest) {
        std::string kind, value;
        Split(rest, kind, value);
        using AK = ui::HeadlessBackend::AnswerKind;
        // Answers are queued in script order; a cancelled file dialog is an answer without a path.
        ui::HeadlessBackend::Answer a{AK::Open, std::nullopt, true};
        if (kind == "open" || kind == "save") {
            a.kind = kind == "open" ? AK::Open : AK::Save;
            if (value.empty()) Fail(index, "answer " + kind + " needs a path or cancel", 2);
            // The path is made absolute from base_, so the program gets the same file whatever its
            // current directory.
            if (value != "cancel") a.path = fs::absolute(Resolve(value)).string();
        } else if (kind == "question") {
            a.kind = AK::Question;
            if (value != "yes" && value != "no") Fail(index, "answer question takes yes or no", 2);
            a.ok = value == "yes";
        } else if (kind == "font" || kind == "print") {
            a.kind = kind == "font" ? AK::Font : AK::Print;
            if (value != "ok" && value != "cancel")
                Fail(index, "answer " + kind + " takes ok or cancel", 2);
            a.ok = value == "ok";
        } else {
            Fail(index, "unknown answer " + kind, 2);
        }
        backend_.answers.push_back(a);
    }

    void ExpectLine(std::size_t index, const std::string& rest) {
        std::string what, args;
        Split(rest, what, args);
        if (what == "message" || what == "error" || what == "question") {
            // Messages are consumed in order; each box expectation takes the next unchecked one.
            if (backend_.checked_messages >= backend_.messages.size()) {
                Fail(index, "expected a " + what + " box, found none");
            }
            // The counter advances before the kind is compared, so a mismatched box is still
            // counted as checked.
            const auto& m = backend_.messages[backend_.checked_messages++];
            const std::string found = std::string("the ") + BoxKind(m) + " \"" + m.text + "\"";
            Expect(index, BoxKind(m) == what, "a " + what + " box", found);
            // An error box is matched by kind only; its text is not compared.
            if (what == "error") return;
            const std::string want = ExpandEscapes(Unquote(args));
            const std::string got = NormalizeMessage(m.text);
            // `expect message "a\nb"` matches a box whose text is "a\r\nb\r\n".
            Expect(index, got == want, what + " \"" + want + "\"", "\"" + got + "\"");
        } else if (what == "no-message") {
            // Only looks; the unchecked message stays for a later expectation.
            if (backend_.checked_messages < backend_.messages.size()) {
                const auto& m = backend_.messages[backend_.checked_messages];
                Fail(index, std::string("expected no unchecked message, found ") + BoxKind(m) +
                                " \"" + m.text + "\"");
            }
        } else if (what == "text") {
            std::string name, text;
            Split(args, name, text);
            Control& c = FindControl(index, name);
            text = Unquote(text);
            Expect(index, TextOf(c) == text, "\"" + text + "\"", "\"" + TextOf(c) + "\"");
        } else if (what == "style") {
            // FORM.CONTROL, or FORM alone for the window's own background.
            std::string name, text;
            Split(args, name, text);
            std::string got;
            // A name without a dot means a window, whose style is only its background colour.
            if (name.find('.') == std::string::npos) {
                ui::Style window;
                window.background = FindForm(index, name).color;
                got = ui::StyleText(window);
            } else {
                got = ui::StyleText(FindControl(index, name).GetStyle());
            }
            text = Unquote(text);
            Expect(index, got == text, "style \"" + text + "\"", "\"" + got + "\"");
        } else if (what == "line") {
            std::string name, n, text, tail;
            Split(args, name, tail);
            Split(tail, n, text);
            auto& m = As<ui::Memo>(index, FindControl(index, name), Kind::Memo);
            const int k = ToInt(index, n);
            text = Unquote(text);
            const auto& ls = m.Lines();
            if (k < 1 || k > static_cast<int>(ls.size())) {
                Fail(index, "expected line " + n + " \"" + text + "\", found only " +
                                std::to_string(ls.size()) + " lines");
            }
            const std::string& got = ls[static_cast<std::size_t>(k - 1)];
            Expect(index, got == text, "\"" + text + "\"", "\"" + got + "\"");
        } else if (what == "lines") {
            std::string name, n;
            Split(args, name, n);
            auto& m = As<ui::Memo>(index, FindControl(index, name), Kind::Memo);
            const int k = ToInt(index, n);
            Expect(index, static_cast<int>(m.Lines().size()) == k, n + " lines",
                   std::to_string(m.Lines().size()));
        } else if (what == "cell") {
            std::string name, a, b, text, tail;
            Split(args, name, tail);
            Split(tail, a, tail);
            Split(tail, b, text);
            auto& g = As<ui::StringGrid>(index, FindControl(index, name), Kind::StringGrid);
            text = Unquote(text);
            // The cell is read without a range check here.
            const std::string got = g.Cell(ToInt(index, a), ToInt(index, b));
            Expect(index, got == text, "\"" + text + "\"", "\"" + got + "\"");
        } else if (what == "current-cell") {
            std::string name, a, b, tail;
            Split(args, name, tail);
            Split(tail, a, b);
            auto& g = As<ui::StringGrid>(index, FindControl(index, name), Kind::StringGrid);
            const ui::Cell want{ToInt(index, a), ToInt(index, b)};
            const ui::Cell got = g.CurrentCell();
            Expect(index, got == want, "current cell " + a + " " + b,
                   "current cell " + std::to_string(got.col) + " " + std::to_string(got.row));
        } else if (what == "enabled" || what == "disabled") {
            Control& c = FindControl(index, args);
            Expect(index, c.Enabled() == (what == "enabled"), what,
                   c.Enabled() ? "enabled" : "disabled");
        } else if (what == "visible" || what == "hidden") {
            Control& c = FindControl(index, args);
            // Visibility counts the whole parent chain, as dumps and checks elsewhere do not.
            const bool v = VisibleChain(c);
            Expect(index, v == (what == "visible"), what, v ? "visible" : "hidden");
        } else if (what == "checked" || what == "unchecked") {
            Control& c = FindControl(index, args);
            const std::string state = CheckedText(c);
            if (state == "-") Fail(index, args + " has no checked state", 2);
            Expect(index, state == what, what, state);
        } else if (what == "focus") {
            Control& c = FindControl(index, args);
            Control* f = c.Owner().FocusedControl();
            Expect(index, f == &c, "focus on " + args,
                   f == nullptr ? std::string("no focus") : "focus on " + f->Name());
        } else if (what == "caret" || what == "selected") {
            // Where the keyboard stands inside a box the program gave it to.
            std::string name, caret;
            Split(args, name, caret);
            auto& e = As<ui::Edit>(index, FindControl(index, name), Kind::Edit);
            const ui::Form& f = e.Owner();
            const auto at = f.FocusCaret();
            std::string found = "no focus";
            if (f.FocusedControl() == &e) {
                // The found text is "caret at N" when a caret position is set, otherwise "text
                // selected" or "as the user left it"; focus elsewhere names that control.
                found = at ? "caret at " + std::to_string(*at)
                           : (f.FocusPlaced() ? "text selected" : "as the user left it");
            } else if (f.FocusedControl() != nullptr) {
                found = "focus on " + f.FocusedControl()->Name();
            }
            const std::string expected = what == "selected" ? "text selected" : "caret at " + caret;
            Expect(index, found == expected, expected + " in " + name, found);
        } else if (what == "shown" || what == "not-shown") {
            Form& f = FindForm(index, args);
            Expect(index, f.Shown() == (what == "shown"), what, f.Shown() ? "shown" : "not-shown");
        } else if (what == "file") {
            // Existence is checked against the path resolved from base_.
            Expect(index, fs::exists(Resolve(args)), "file " + args, "no such file");
        } else if (what == "no-file") {
            Expect(index, !fs::exists(Resolve(args)), "no file " + args, "a file of that name");
        } else if (what == "memo-file") {
            std::string name, path;
            Split(args, name, path);
            auto& m = As<ui::Memo>(index, FindControl(index, name), Kind::Memo);
            bool ok = false;
            const std::string content = ReadFile(Resolve(path), ok);
            if (!ok) Fail(index, "cannot read " + path);
            const std::vector<std::string> want =
                SplitLines(content, LineBreaks::kLf, FinalLineBreak::kEndsTheLastLine);
            const auto& got = m.Lines();
            // Shared lines are compared first, so the first differing line is reported before any
            // difference in count.
            for (std::size_t i = 0; i < want.size() && i < got.size(); ++i) {
                Expect(index, got[i] == want[i],
                       "line " + std::to_string(i + 1) + " \"" + want[i] + "\"",
                       "\"" + got[i] + "\"");
            }
            Expect(index, got.size() == want.size(), std::to_string(want.size()) + " lines",
                   std::to_string(got.size()));
        } else if (what == "same-file") {
            std::string a, b;
            Split(args, a, b);
            bool ok_a = false, ok_b = false;
            const std::string x = ReadFile(Resolve(a), ok_a);
            const std::string y = ReadFile(Resolve(b), ok_b);
            // Both files are read before either failure is reported; the first file's failure
            // wins.
            if (!ok_a) Fail(index, "cannot read " + a);
            if (!ok_b) Fail(index, "cannot read " + b);
            Expect(index, x == y, a + " equal to " + b, "different contents");
        } else {
            Fail(index, "unknown expectation " + what, 2);
        }
    }

    // The whole script; nested modal showings read from the same list.
    std::vector<std::string> lines_;
    // Index of the next line to run, advanced by every level of RunLines and by "lines" blocks.
    std::size_t next_ = 0;
    std::string label_;
    fs::path base_;
    std::ostream& out_;
    std::ostream& err_;
    // Owned by the runner and installed by Run for the length of one run.
    ui::HeadlessBackend backend_;
};

}  // namespace

int RunScenario(std::istream& script, const std::string& file_label, const fs::path& base_dir,
                EditionId edition, std::ostream& out, std::ostream& err) {
    // One Runner serves one script; its backend and line position last only for this run.
    Runner runner(script, file_label, base_dir, out, err);
    return runner.Run(edition);
}

}  // namespace qex
