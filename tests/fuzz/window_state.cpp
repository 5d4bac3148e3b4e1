/*
 * Writes a text picture of every window and finds where two such pictures first differ.
 * DumpAllWindows gives each form the application lists a header line starting with "== " (class,
 * caption, shown flag, focused control or "-"), then one tab-separated line per control from
 * DumpControl, with memo lines and grid rows on indented lines below it. FirstDifference reads two
 * dumps in step and relies on that layout: a line starting with "== " names the form in its
 * report, and that line's " focus=" tail is what ignore_focus drops.
 */
#include "window_state.h"

#include <sstream>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace qex::fuzz {

namespace {

// Enabled and visible print as two adjacent digits with no tab between them, and a checked state
// follows directly: an enabled, visible, checked check box ends in "111". Memo lines and grid rows
// begin with two spaces, so none can start with "== " and pass for a form header.
void DumpControl(std::ostringstream& out, ui::Control& c) {
    using ui::Kind;
    out << c.Name() << '\t' << ui::KindName(c.GetKind()) << '\t' << c.Caption() << '\t'
        << c.Enabled() << c.Visible();
    switch (c.GetKind()) {
        case Kind::RadioButton:
            out << static_cast<ui::RadioButton&>(c).Checked();
            break;
        case Kind::CheckBox:
            out << static_cast<ui::CheckBox&>(c).Checked();
            break;
        case Kind::MenuItem: {
            auto& m = static_cast<ui::MenuItem&>(c);
            out << m.Checked() << '\t' << m.Shortcut();
            break;
        }
        case Kind::Memo: {
            auto& m = static_cast<ui::Memo&>(c);
            out << '\t' << m.Lines().size() << " lines";
            for (const std::string& l : m.Lines()) out << "\n  |" << l;
            break;
        }
        case Kind::StringGrid: {
            auto& g = static_cast<ui::StringGrid&>(c);
            out << '\t' << g.ColCount() << 'x' << g.RowCount();
            for (int r = 0; r < g.RowCount(); ++r) {
                out << "\n  row " << r << ':';
                for (int col = 0; col < g.ColCount(); ++col) out << '\t' << g.Cell(col, r);
            }
            break;
        }
        default:
            break;
    }
    out << '\n';
}

}  // namespace

std::string DumpAllWindows() {
    std::ostringstream out;
    for (ui::Form* f : ui::App().Forms()) {
        out << "== " << f->ClassName() << " \"" << f->Caption() << "\" shown=" << f->Shown()
            << " focus=" << (f->FocusedControl() ? f->FocusedControl()->Name() : "-") << '\n';
        for (ui::Control* c : f->Controls()) DumpControl(out, *c);
    }
    return out.str();
}

namespace {

// Only form headers lose their tail, and the cut is at the last " focus=", so a caption holding
// those characters keeps them: == TForm "A" shown=1 focus=btn becomes == TForm "A" shown=1.
std::string WithoutFocus(const std::string& line) {
    const std::size_t at = line.rfind(" focus=");
    return line.rfind("== ", 0) == 0 && at != std::string::npos ? line.substr(0, at) : line;
}

}  // namespace

// Returns an empty string only when both dumps end on the same line; a dump that ends first shows
// as "<end>". The form named is the last header read from `before`, and each version is cut to 200
// characters.
std::string FirstDifference(const std::string& before, const std::string& after,
                            bool ignore_focus) {
    std::istringstream a(before), b(after);
    std::string la, lb;
    std::string form;
    for (int line = 1;; ++line) {
        const bool ha = static_cast<bool>(std::getline(a, la));
        const bool hb = static_cast<bool>(std::getline(b, lb));
        if (!ha && !hb) return {};
        if (ha && la.rfind("== ", 0) == 0) form = la;
        const bool same = ignore_focus ? WithoutFocus(la) == WithoutFocus(lb) : la == lb;
        if (ha != hb || !same) {
            return "in " + form + " line " + std::to_string(line) + ": before \"" +
                   (ha ? la.substr(0, 200) : "<end>") + "\", after \"" +
                   (hb ? lb.substr(0, 200) : "<end>") + "\"";
        }
    }
}

}  // namespace qex::fuzz
