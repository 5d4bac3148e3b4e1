/*
 * Holds the plain state of a window's controls (captions, enabled and visible flags, styles, edit
 * and memo text, selection and font runs, grid cells, ticks, shortcuts) and tells an optional
 * observer of changes through Notify, running the control's own handler after that where it has
 * one. Each constructor registers the control with its owning Form. Text stored in an edit, memo
 * or grid cell is composed first, so every stored offset counts composed text. A memo keeps its
 * lines without breaks but measures selection and font runs in Text(), where each break is CR LF,
 * and AdjustRuns moves the runs across each edit. Radio buttons and radio menu items untick their
 * siblings directly, notifying each sibling without running its handler.
 */
#include "platform/controls.h"

#include <algorithm>
#include <cctype>
#include <sstream>

#include "base/nfc_text.h"
#include "base/text_lines.h"
#include "platform/form.h"

namespace qex::ui {

// Gives each kind a short lowercase name.
const char* KindName(Kind k) {
    switch (k) {
        case Kind::Edit:
            return "edit";
        case Kind::Memo:
            return "memo";
        case Kind::Label:
            return "label";
        case Kind::Button:
            return "button";
        case Kind::RadioButton:
            return "radio";
        case Kind::CheckBox:
            return "checkbox";
        case Kind::StringGrid:
            return "grid";
        case Kind::Panel:
            return "panel";
        case Kind::GroupBox:
            return "group";
        case Kind::MenuItem:
            return "menu";
        case Kind::Picture:
            return "picture";
    }
    // Reached only by a value that is none of the listed enumerators, such as an integer cast to
    // Kind.
    return "?";
}

Control::Control(Form& owner, std::string name, Kind kind, Control* parent)
    : owner_(owner), name_(std::move(name)), kind_(kind), parent_(parent) {
    // The form receives the control while only the Control part is built; a derived class's
    // members are set up after this returns.
    owner_.Register(this);
}

void Control::SetCaption(const std::string& c) {
    // Setting an equal value returns before Notify, so the observer hears only of real changes;
    // the other plain setters below follow the same rule.
    if (caption_ == c) return;
    caption_ = c;
    Notify();
}

void Control::SetEnabled(bool e) {
    if (enabled_ == e) return;
    enabled_ = e;
    Notify();
}

void Control::SetVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    Notify();
}

bool Control::Usable() const {
    // Walks up the parent chain to the root: one disabled or hidden frame anywhere above makes the
    // control unusable.
    for (const Control* c = this; c != nullptr; c = c->parent_) {
        if (!c->enabled_ || !c->visible_) return false;
    }
    return true;
}

// A lone "&" is dropped and the letter after it kept, "&&" gives one "&", and a trailing "&" is
// dropped: "&Save && Exit&" reads "Save & Exit".
std::string WithoutMnemonics(const std::string& caption) {
    std::string out;
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] != '&') {
            out += caption[i];
        } else if (i + 1 < caption.size() && caption[i + 1] == '&') {
            out += '&';
            ++i;
        }
    }
    return out;
}

std::string StyleText(const Style& s) {
    std::string out;
    auto add = [&out](const std::string& part) {
        if (!out.empty()) out += ' ';
        out += part;
    };
    // Reads the colour as 0xRRGGBB in its low 24 bits: 0xFF0000 gives "255,0,0".
    auto rgb = [](const Color& c) {
        return std::to_string((c >> 16) & 0xFF) + "," + std::to_string((c >> 8) & 0xFF) + "," +
               std::to_string(c & 0xFF);
    };
    if (s.text_color) add("color=" + rgb(*s.text_color));
    if (s.background) add("background=" + rgb(*s.background));
    if (s.bold) add("bold");
    if (s.underline) add("underline");
    if (s.large) add("large");
    return out.empty() ? "-" : out;
}

void Control::SetStyle(const Style& s) {
    if (style_ == s) return;
    style_ = s;
    Notify();
}

// Each single-field setter copies the style, changes one field and goes through SetStyle, so an
// unchanged field sends no notice.
void Control::SetTextColor(std::optional<Color> c) {
    Style s = style_;
    s.text_color = c;
    SetStyle(s);
}

void Control::SetBackground(std::optional<Color> c) {
    Style s = style_;
    s.background = c;
    SetStyle(s);
}

void Control::SetBold(bool b) {
    Style s = style_;
    s.bold = b;
    SetStyle(s);
}

void Control::SetUnderline(bool u) {
    Style s = style_;
    s.underline = u;
    SetStyle(s);
}

void Control::Notify() {
    if (observer_ != nullptr) observer_->ControlChanged(*this);
}

Label::Label(Form& f, std::string name, std::string caption, Control* parent)
    : Control(f, std::move(name), Kind::Label, parent) {
    // The caption is assigned directly rather than through SetCaption, so building a control sends
    // no notice.
    caption_ = std::move(caption);
}

Panel::Panel(Form& f, std::string name, std::string caption, Control* parent)
    : Control(f, std::move(name), Kind::Panel, parent) {
    caption_ = std::move(caption);
}

GroupBox::GroupBox(Form& f, std::string name, std::string caption, Control* parent)
    : Control(f, std::move(name), Kind::GroupBox, parent) {
    caption_ = std::move(caption);
}

Edit::Edit(Form& f, std::string name, Control* parent)
    : Control(f, std::move(name), Kind::Edit, parent) {}

namespace {

// Text comes into a control composed: a letter and an accent written after it
// as a separate mark are one character, one column (see nfc_text.h).
std::string ComposedText(std::string text) {
    // The quick check spares a composing pass for text that needs none.
    if (utf8::SurelyComposed(text)) return text;
    return utf8::Composed(text);
}

}  // namespace

void Edit::SetText(const std::string& typed) {
    // Comparing after flattening and composing means that text equal to the current one once
    // normalised fires neither the observer nor OnChange.
    std::string t = ComposedText(OnOneLine(typed));
    if (caption_ == t) return;
    caption_ = std::move(t);
    Notify();
    if (OnChange) OnChange();
}

Memo::Memo(Form& f, std::string name, Control* parent)
    : Control(f, std::move(name), Kind::Memo, parent) {}

// Unlike SetText, this always notifies and runs OnChange, even for identical lines, and resets
// selection and runs.
void Memo::SetLines(std::vector<std::string> lines) {
    for (std::string& line : lines) {
        if (!utf8::SurelyComposed(line)) line = utf8::Composed(line);
    }
    lines_ = std::move(lines);
    sel_start_ = 0;
    sel_length_ = 0;
    runs_.clear();
    Notify();
    if (OnChange) OnChange();
}

void Memo::AddLine(const std::string& line) {
    // Appending after the last line leaves every existing offset valid, so the selection and runs
    // are kept.
    lines_.push_back(ComposedText(line));
    Notify();
    if (OnChange) OnChange();
}

void Memo::Clear() {
    SetLines({});
}

std::string Memo::Text() const {
    std::string out;
    out.reserve(TextSize());
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += lines_[i];
    }
    return out;
}

namespace {

// A text box's lines: any line break, and one at the end starts the empty
// line the caret goes to.
std::vector<std::string> MemoLines(const std::string& text) {
    // For example "a\r\nb\n" gives {"a", "b", ""}, which joins back to "a\r\nb\r\n".
    return qex::SplitLines(text, LineBreaks::kCrLfOrEither, FinalLineBreak::kStartsAnEmptyLine);
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    std::size_t size = 0;
    // Counts two bytes for every line, one break more than needed, so the reserve never falls
    // short.
    for (const std::string& line : lines) size += line.size() + 2;
    out.reserve(size);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += "\r\n";
        out += lines[i];
    }
    return out;
}

}  // namespace

void Memo::SetText(const std::string& text) {
    // Lines are built from the composed text, so the diff below compares composed text with
    // composed text.
    std::vector<std::string> lines = MemoLines(ComposedText(text));
    const std::string before = Text();
    const std::string after = JoinLines(lines);
    // The edit is what lies between the common start and the common end.
    std::size_t head = 0;
    const std::size_t shorter = std::min(before.size(), after.size());
    while (head < shorter && before[head] == after[head]) ++head;
    std::size_t tail = 0;
    // Capping tail at shorter - head keeps the common end from overlapping the common start: "aa"
    // to "aaa" gives head 2, tail 0, one character inserted at 2.
    while (tail < shorter - head &&
           before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
        ++tail;
    }
    // Example: "abcd" to "abXd" gives head 2 and tail 1, so AdjustRuns(2, 1, 1): one character
    // replaced at offset 2.
    AdjustRuns(head, before.size() - head - tail, after.size() - head - tail);
    lines_ = std::move(lines);
    // The selection keeps its numbers and is only clamped to the new size.
    ClampSelection();
    Notify();
    if (OnChange) OnChange();
}

// Example: text "abcdef", a run over "cde" {2, 3}, and 2 characters inserted at 4: the run takes
// them, keeps 2 before and 1 after, and becomes {2, 5}; a run at {6, ...} would move to 8.
void Memo::AdjustRuns(std::size_t at, std::size_t removed, std::size_t inserted) {
    const std::size_t cut_end = at + removed;
    std::vector<FontRun> out;
    for (FontRun r : runs_) {
        const std::size_t end = r.start + r.length;
        // New text takes the font of the character before it; at the very
        // start, of the character after it.
        const bool takes = inserted > 0 && (at > 0 ? (r.start < at && at <= end)
                                                   : (r.start <= cut_end && cut_end < end));
        if (!takes && end <= at) {
            out.push_back(r);  // wholly before the edit
            continue;
        }
        if (!takes && r.start >= cut_end) {
            // r.start is at least at + removed here, so subtracting `removed` cannot wrap.
            r.start = r.start - removed + inserted;  // wholly after it
            out.push_back(r);
            continue;
        }
        const std::size_t before = r.start < at ? std::min(end, at) - r.start : 0;
        const std::size_t after = end > cut_end ? end - std::max(r.start, cut_end) : 0;
        FontRun n = r;
        // A run that takes the new text starts at the edit, one that only keeps a part after the
        // removed text starts just past the inserted text.
        n.start = r.start < at ? r.start : (takes ? at : at + inserted);
        n.length = before + (takes ? inserted : 0) + after;
        // A run wholly inside the removed text ends with length 0 and is dropped.
        if (n.length > 0) out.push_back(n);
    }
    runs_ = std::move(out);
}

std::size_t Memo::TextSize() const {
    std::size_t size = 0;
    for (const std::string& line : lines_) size += line.size();
    // The empty check keeps lines_.size() - 1 from wrapping when there are no lines.
    return lines_.empty() ? 0 : size + 2 * (lines_.size() - 1);
}

void Memo::ClampSelection() {
    // Measured on the lines: a data window holds a megabyte of text, and the
    // selection is clamped at every move of the caret.
    const std::size_t size = TextSize();
    auto inside_break = [&](std::size_t pos) {
        std::size_t end = 0;  // where line i ends in Text()
        for (std::size_t i = 0; i + 1 < lines_.size(); ++i) {
            end += lines_[i].size();
            if (pos <= end) return false;
            if (pos == end + 1) return true;
            end += 2;
        }
        return false;
    };
    auto fix = [&](std::size_t pos) {
        pos = std::min(pos, size);
        // Never between the CR and the LF of one line break.
        if (pos > 0 && pos < size && inside_break(pos)) ++pos;
        return pos;
    };
    const std::size_t start = fix(sel_start_);
    // The end is fixed after the start and never falls before it, so the length never wraps.
    const std::size_t end = fix(std::max(start, sel_start_ + sel_length_));
    sel_start_ = start;
    sel_length_ = end - start;
}

// Stores and clamps without Notify, because the front end already shows this selection;
// SetSelection adds the notice.
void Memo::NoteSelection(std::size_t start, std::size_t length) {
    sel_start_ = start;
    sel_length_ = length;
    ClampSelection();
}

void Memo::SetSelection(std::size_t start, std::size_t length) {
    NoteSelection(start, length);
    Notify();
}

std::string Memo::SelectedText() const {
    const std::string text = Text();
    if (sel_start_ >= text.size()) return {};
    // substr stops at the end of the text if the length reaches past it.
    return text.substr(sel_start_, sel_length_);
}

void Memo::ReplaceSelection(const std::string& text) {
    const std::string whole = Text();
    // Breaks in the new text are brought to CR LF: "x\ny" becomes "x\r\ny".
    const std::string inserted = JoinLines(MemoLines(text));
    // A stored selection beyond the text is clamped so the substr calls stay inside the text.
    const std::size_t start = std::min(sel_start_, whole.size());
    const std::size_t length = std::min(sel_length_, whole.size() - start);
    std::string after = whole.substr(0, start) + inserted + whole.substr(start + length);
    std::size_t caret = start + inserted.size();
    if (!utf8::SurelyComposed(after)) {
        // A mark may join the letter before it: the caret goes after both.
        caret = utf8::Composed(std::string_view(after).substr(0, caret)).size();
        after = utf8::Composed(after);
    }
    // Lines are rebuilt from the new text; the runs follow the exact edit.
    const std::size_t kept = whole.size() - length;
    AdjustRuns(start, length, after.size() > kept ? after.size() - kept : 0);
    lines_ = MemoLines(after);
    sel_start_ = caret;
    sel_length_ = 0;
    ClampSelection();
    Notify();
    if (OnChange) OnChange();
}

// Linear search for the first run covering the offset; an offset in no run shows the memo's font.
const FontSpec& Memo::FontAt(std::size_t offset) const {
    for (const FontRun& r : runs_) {
        if (r.start <= offset && offset < r.start + r.length) return r.font;
    }
    return font;
}

// Runs overlapping the selection are split around it and the new run is placed once, before the
// first run after the selection or at the end: runs {0, 10, A} with the selection 3..5 become {0,
// 3, A}, {3, 2, f}, {5, 5, A}.
void Memo::SetSelectionFont(const FontSpec& f) {
    if (sel_length_ == 0) return;
    const std::size_t from = sel_start_;
    const std::size_t to = sel_start_ + sel_length_;
    std::vector<FontRun> out;
    bool placed = false;
    auto place = [&] {
        if (!placed) out.push_back({from, to - from, f});
        placed = true;
    };
    for (const FontRun& r : runs_) {
        const std::size_t end = r.start + r.length;
        if (end <= from) {
            out.push_back(r);
            continue;
        }
        if (r.start >= to) {
            place();
            out.push_back(r);
            continue;
        }
        if (r.start < from) out.push_back({r.start, from - r.start, r.font});
        place();
        if (end > to) out.push_back({to, end - to, r.font});
    }
    place();
    runs_ = std::move(out);
    Notify();
}

Picture::Picture(Form& f, std::string name, Control* parent)
    : Control(f, std::move(name), Kind::Picture, parent) {}

// Always notifies, with no comparison to the old image.
void Picture::SetImage(Image image) {
    image_ = std::move(image);
    Notify();
}

Button::Button(Form& f, std::string name, std::string caption, Control* parent)
    : Control(f, std::move(name), Kind::Button, parent) {
    caption_ = std::move(caption);
}

void Button::Click() {
    // The handler runs before the form closes, and a closing button closes it even with no
    // handler.
    if (OnClick) OnClick();
    if (closes_form) Owner().Close();
}

CheckBox::CheckBox(Form& f, std::string name, std::string caption, Control* parent)
    : Control(f, std::move(name), Kind::CheckBox, parent) {
    caption_ = std::move(caption);
}

void CheckBox::SetChecked(bool c) {
    if (checked_ == c) return;
    checked_ = c;
    Notify();
    // Runs on any change of state, from code as well as from a click.
    if (OnClick) OnClick();
}

RadioButton::RadioButton(Form& f, std::string name, std::string caption, Control* parent)
    : Control(f, std::move(name), Kind::RadioButton, parent) {
    caption_ = std::move(caption);
}

// Siblings are the radio buttons with the same Parent pointer, null for those on the form itself;
// an unticked sibling is notified but its OnClick does not run, and unticking runs no handler.
void RadioButton::SetChecked(bool c) {
    if (checked_ == c) return;
    checked_ = c;
    if (c) {
        for (Control* other : Owner().Controls()) {
            if (other != this && other->GetKind() == Kind::RadioButton &&
                other->Parent() == Parent()) {
                auto* r = static_cast<RadioButton*>(other);
                if (r->checked_) {
                    r->checked_ = false;
                    r->Notify();
                }
            }
        }
    }
    Notify();
    if (c && OnClick) OnClick();
}

StringGrid::StringGrid(Form& f, std::string name, Control* parent)
    : Control(f, std::move(name), Kind::StringGrid, parent) {
    // Builds the default 5 × 5 grid of empty cells.
    Resize();
}

void StringGrid::SetColCount(int c) {
    // Counts below 1 become 1, so cols_ - 1 and rows_ - 1 are never negative, which FocusCell
    // relies on.
    cols_ = std::max(c, 1);
    Resize();
    Notify();
}

void StringGrid::SetRowCount(int r) {
    rows_ = std::max(r, 1);
    Resize();
    Notify();
}

// After each call cells_ holds at least rows_ × cols_ cells; without keeps_outside_cells it is cut
// to exactly that, with it it only grows.
void StringGrid::Resize() {
    const auto rows = static_cast<std::size_t>(rows_);
    const auto cols = static_cast<std::size_t>(cols_);
    if (!keeps_outside_cells) {
        cells_.resize(rows);
        for (auto& row : cells_) row.resize(cols);
        return;
    }
    if (cells_.size() < rows) cells_.resize(rows);
    for (auto& row : cells_) {
        if (row.size() < cols) row.resize(cols);
    }
}

void StringGrid::SetCurrentCell(ui::Cell cell) {
    if (current_ == cell) return;
    current_ = cell;
    Notify();
}

void StringGrid::FocusCell(int col, int row) {
    // Only a cell the user may edit becomes current: a fixed cell or one
    // beyond the shown size gives way to the nearest such cell.
    if (fixed_cols < cols_ && fixed_rows < rows_) {
        // Example: 1 fixed column and row in a 5 × 5 grid, FocusCell(0, 9) makes {1, 4} current;
        // the lower bounds of at least 0 stay below the upper bounds by the check above.
        SetCurrentCell({std::clamp(col, std::max(fixed_cols, 0), cols_ - 1),
                        std::clamp(row, std::max(fixed_rows, 0), rows_ - 1)});
    }
    // Focus is taken even when every cell is fixed and no cell was made current.
    Owner().SetFocus(*this);
}

std::string StringGrid::Cell(int col, int row) const {
    if (col < 0 || row < 0) return {};
    if (!keeps_outside_cells && (col >= cols_ || row >= rows_)) return {};
    const auto r = static_cast<std::size_t>(row);
    const auto c = static_cast<std::size_t>(col);
    // Rows can differ in width once writes outside the size have grown some of them, so both sizes
    // are checked.
    if (r >= cells_.size() || c >= cells_[r].size()) return {};
    return cells_[r][c];
}

void StringGrid::SetCell(int col, int row, const std::string& text) {
    if (col < 0 || row < 0) return;
    if (col >= cols_ || row >= rows_) {
        // Outside cells are held only within a sane bound.
        if (!keeps_outside_cells || col >= 1000 || row >= 100000) return;
        const auto r = static_cast<std::size_t>(row);
        if (cells_.size() <= r) cells_.resize(r + 1);
        auto& cells_row = cells_[r];
        if (cells_row.size() <= static_cast<std::size_t>(col)) {
            cells_row.resize(static_cast<std::size_t>(col) + 1);
        }
    }
    // Inside the size Resize has already made room, so only an outside write grows the rows.
    // Setting a cell does not run OnCellEdited.
    cells_[static_cast<std::size_t>(row)][static_cast<std::size_t>(col)] =
        ComposedText(OnOneLine(text));
    Notify();
}

MenuItem::MenuItem(Form& f, std::string name, std::string caption, MenuItem* parent_menu,
                   std::string shortcut)
    : Control(f, std::move(name), Kind::MenuItem, parent_menu),
      parent_menu_(parent_menu),
      shortcut_(NormalizeShortcut(shortcut)) {
    caption_ = std::move(caption);
    // Children are listed in the order their items were built.
    if (parent_menu_ != nullptr) parent_menu_->children_.push_back(this);
}

void MenuItem::SetChecked(bool c) {
    if (checked_ == c) return;
    checked_ = c;
    // Only siblings under the same parent menu with the same non-zero group are unticked; a
    // top-level item unticks none.
    if (c && radio_group != 0 && parent_menu_ != nullptr) {
        for (MenuItem* sib : parent_menu_->children_) {
            if (sib != this && sib->radio_group == radio_group && sib->checked_) {
                sib->checked_ = false;
                sib->Notify();
            }
        }
    }
    Notify();
}

void MenuItem::SetShortcut(const std::string& s) {
    const std::string normal = NormalizeShortcut(s);
    // Compares the normal spellings, so "ctrl+s" over "Ctrl+S" sends no notice.
    if (normal == shortcut_) return;
    shortcut_ = normal;
    Notify();
}

// Only the enabled flags along the parent-menu chain count, not visibility.
bool MenuItem::ChainEnabled() const {
    for (const MenuItem* m = this; m != nullptr; m = m->parent_menu_) {
        if (!m->Enabled()) return false;
    }
    return true;
}

void MenuItem::Click() {
    // Runs the handler only; neither the tick nor ChainEnabled is checked here.
    if (OnClick) OnClick();
}

// Splits on "+", reads modifiers in any case and lets the last other part be the key, upper-cased:
// "shift+ctrl+f11" gives "Ctrl+Shift+F11" and "ctrl+return" gives "Ctrl+Enter".
std::string NormalizeShortcut(const std::string& s) {
    if (s.empty()) return {};
    bool ctrl = false, alt = false, shift = false;
    std::string key;
    std::stringstream in(s);
    std::string part;
    while (std::getline(in, part, '+')) {
        std::string low;
        for (char ch : part) low += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        if (low == "ctrl")
            ctrl = true;
        else if (low == "alt")
            alt = true;
        else if (low == "shift")
            shift = true;
        else {
            key.clear();
            for (char ch : part)
                key += static_cast<char>(std::toupper(static_cast<unsigned char>(ch)));
            if (key == "ENTER" || key == "RETURN")
                key = "Enter";
            else if (key == "ESC" || key == "ESCAPE")
                key = "Esc";
        }
    }
    std::string out;
    if (ctrl) out += "Ctrl+";
    if (alt) out += "Alt+";
    if (shift) out += "Shift+";
    return out + key;
}

}  // namespace qex::ui
