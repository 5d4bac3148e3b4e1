#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/image.h"

namespace qex::ui {

class Form;
class Control;

struct Rect {
    int left = 0, top = 0, width = 0, height = 0;
};

// How a control's caption or text looks. A colour left unset is the system's
// colour for that kind of control (an edit's background is the window colour).
struct Style {
    std::optional<Color> text_color;
    std::optional<Color> background;
    bool bold = false;
    bool underline = false;
    // A title: the text twice its usual size.
    bool large = false;
    bool operator==(const Style&) const = default;
};

// "-" for the system's look, else the parts that differ from it, e.g.
// "color=255,0,0 background=255,251,240 bold underline large".
std::string StyleText(const Style& s);

// A caption as it reads on the screen: "&" marks no letter, "&&" is one "&".
std::string WithoutMnemonics(const std::string& caption);

struct FontSpec {
    std::string name = "Courier New";
    int size = 10;
    bool bold = false;
    bool italic = false;
    bool operator==(const FontSpec&) const = default;
};

enum class Kind {
    Edit,
    Memo,
    Label,
    Button,
    RadioButton,
    CheckBox,
    StringGrid,
    Panel,
    GroupBox,
    MenuItem,
    Picture,
};

const char* KindName(Kind k);

// Told of every change of a control's state, so that a front end can redraw it.
class ControlObserver {
public:
    virtual ~ControlObserver() = default;
    virtual void ControlChanged(Control& c) = 0;
};

using Handler = std::function<void()>;

// Plain state of one named control of a window. The program's logic works only
// on this state; a front end mirrors it.
class Control {
public:
    Control(Form& owner, std::string name, Kind kind, Control* parent = nullptr);
    virtual ~Control() = default;
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    const std::string& Name() const { return name_; }
    Kind GetKind() const { return kind_; }
    Form& Owner() const { return owner_; }
    Control* Parent() const { return parent_; }

    // Caption of labels, buttons, check boxes, radio buttons, frames, menu items;
    // the text of an edit.
    const std::string& Caption() const { return caption_; }
    virtual void SetCaption(const std::string& c);

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool e);
    bool Visible() const { return visible_; }
    void SetVisible(bool v);
    void Show() { SetVisible(true); }
    void Hide() { SetVisible(false); }
    // Enabled and visible here and in every frame around it.
    bool Usable() const;

    const Style& GetStyle() const { return style_; }
    void SetStyle(const Style& s);
    void SetTextColor(std::optional<Color> c);
    void SetBackground(std::optional<Color> c);
    void SetBold(bool b);
    void SetUnderline(bool u);

    Rect bounds;
    std::string hint;          // a short note shown beside the control by a front end
    bool fixed_pitch = false;  // text in a fixed-pitch font, so that columns line up

    void SetObserver(ControlObserver* o) { observer_ = o; }
    void Notify();

protected:
    std::string caption_;

private:
    Form& owner_;
    std::string name_;
    Kind kind_;
    Control* parent_;
    bool enabled_ = true;
    bool visible_ = true;
    Style style_;
    ControlObserver* observer_ = nullptr;
};

class Label : public Control {
public:
    Label(Form& f, std::string name, std::string caption, Control* parent = nullptr);
    // A long caption wraps at the label's width (else the label grows to hold
    // it on one line).
    bool word_wrap = false;
    // A ruler: the label counts the character columns of this control's text.
    // A front end draws it in that control's font, its first column above the
    // control's first character.
    const Control* columns_of = nullptr;
};

class Panel : public Control {
public:
    Panel(Form& f, std::string name, std::string caption = {}, Control* parent = nullptr);
};

class GroupBox : public Control {
public:
    GroupBox(Form& f, std::string name, std::string caption, Control* parent = nullptr);
};

// Single-line edit. Its change handler runs on every change of its text, typed
// or set by code. It holds no line break: one pasted or set becomes a space.
class Edit : public Control {
public:
    Edit(Form& f, std::string name, Control* parent = nullptr);
    const std::string& Text() const { return caption_; }
    void SetText(const std::string& t);
    void SetCaption(const std::string& c) override { SetText(c); }
    bool read_only = false;
    int max_length = 0;  // 0: no limit
    Handler OnChange;
};

// Multi-line text pane. Lines hold no line-break characters.
//
// Positions in the text (the selection, the fonts of parts of the text) are
// offsets into Text(), where a line break counts as its two characters CR LF.
class Memo : public Control {
public:
    Memo(Form& f, std::string name, Control* parent = nullptr);
    const std::vector<std::string>& Lines() const { return lines_; }
    // The program writes a new text: the selection goes back to the start and
    // the fonts given to parts of the old text are dropped.
    void SetLines(std::vector<std::string> lines);
    void AddLine(const std::string& line);
    void Clear();
    // The whole text, lines joined by CR LF with no break after the last.
    std::string Text() const;
    // Replaces the text; CR LF, LF and lone CR all end a line. A final line
    // break leaves an empty last line, as a text control does. This is an edit
    // of the text (typed, pasted): the fonts of the unchanged parts stay with
    // their characters and the selection stays where it was.
    void SetText(const std::string& text);
    bool read_only = false;
    bool word_wrap = false;
    FontSpec font;
    Handler OnChange;

    // The selection; an empty one is the caret.
    std::size_t SelStart() const { return sel_start_; }
    std::size_t SelLength() const { return sel_length_; }
    // Clamped to the text; a position inside a line break moves past it.
    void SetSelection(std::size_t start, std::size_t length);
    // What the user selected, as a front end reports it: no notice goes back.
    void NoteSelection(std::size_t start, std::size_t length);
    std::string SelectedText() const;
    // Replaces the selection by `text` (line breaks as SetText reads them), as
    // typing or pasting does; the caret ends after the new text.
    void ReplaceSelection(const std::string& text);

    // A part of the text shown in a font of its own, as a rich edit holds it;
    // the rest shows `font`.
    struct FontRun {
        std::size_t start = 0;
        std::size_t length = 0;
        FontSpec font;
    };
    // In text order, not overlapping.
    const std::vector<FontRun>& FontRuns() const { return runs_; }
    // Gives the selected characters the font; an empty selection changes nothing.
    void SetSelectionFont(const FontSpec& f);
    // The font the character at `offset` is shown in.
    const FontSpec& FontAt(std::size_t offset) const;

private:
    std::size_t TextSize() const;  // Text().size(), without making the text
    void ClampSelection();
    void AdjustRuns(std::size_t at, std::size_t removed, std::size_t inserted);
    std::vector<std::string> lines_;
    std::size_t sel_start_ = 0;
    std::size_t sel_length_ = 0;
    std::vector<FontRun> runs_;
};

// A picture the program draws itself (a chart). A front end shows the image
// at the control's bounds. The caption is the picture told in words, for
// people who cannot see it.
class Picture : public Control {
public:
    Picture(Form& f, std::string name, Control* parent = nullptr);
    // The picture as it is to be shown now.
    virtual const Image& GetImage() const { return image_; }
    void SetImage(Image image);

private:
    Image image_;
};

class Button : public Control {
public:
    Button(Form& f, std::string name, std::string caption, Control* parent = nullptr);
    Handler OnClick;
    bool is_default = false;   // Enter presses it
    bool is_cancel = false;    // Esc presses it
    bool closes_form = false;  // ends the modal showing after its command
    void Click();
};

class CheckBox : public Control {
public:
    CheckBox(Form& f, std::string name, std::string caption, Control* parent = nullptr);
    bool Checked() const { return checked_; }
    // Changing the state, also from code, runs the click handler.
    void SetChecked(bool c);
    Handler OnClick;
    void Click() { SetChecked(!checked_); }

private:
    bool checked_ = false;
};

// Radio buttons are grouped by their parent frame (or the form when none).
class RadioButton : public Control {
public:
    RadioButton(Form& f, std::string name, std::string caption, Control* parent = nullptr);
    bool Checked() const { return checked_; }
    // Selecting runs the click handler only when the button was not selected.
    void SetChecked(bool c);
    Handler OnClick;
    void Click() { SetChecked(true); }

private:
    bool checked_ = false;
};

// A cell of a grid, {col, row}, counted from 0; {-1, -1} is none.
struct Cell {
    int col = -1;
    int row = -1;
    bool operator==(const Cell&) const = default;
};

class StringGrid : public Control {
public:
    StringGrid(Form& f, std::string name, Control* parent = nullptr);
    int ColCount() const { return cols_; }
    int RowCount() const { return rows_; }
    void SetColCount(int c);
    void SetRowCount(int r);
    int fixed_cols = 1;
    int fixed_rows = 1;
    // Out-of-range cells read as empty and ignore writes. A cell is one line:
    // a line break written into it becomes a space.
    std::string Cell(int col, int row) const;
    void SetCell(int col, int row, const std::string& text);
    std::vector<int> col_widths;  // pixels per column; empty = default
    Handler OnCellEdited;
    // Keeps the texts of cells outside the current size and takes writes there,
    // as the window library's string grid does: a grid made smaller and then
    // larger again shows its old texts. A front end shows only the cells inside
    // the size.
    bool keeps_outside_cells = false;

    // The cell the keyboard works on in the grid, where the user left it or
    // the program put it; none before the grid is first shown.
    ui::Cell CurrentCell() const { return current_; }
    void SetCurrentCell(ui::Cell cell);
    // A message names the cell: it becomes current (a fixed cell gives way to
    // the nearest editable one) and the grid takes the keyboard of its
    // window, as an edit named by a message does.
    void FocusCell(int col, int row);
    // Where the user moved, as a front end reports it: no notice goes back.
    void NoteCurrentCell(ui::Cell cell) { current_ = cell; }

private:
    void Resize();
    ui::Cell current_;
    int cols_ = 5;
    int rows_ = 5;
    std::vector<std::vector<std::string>> cells_;
};

class MenuItem : public Control {
public:
    MenuItem(Form& f, std::string name, std::string caption, MenuItem* parent_menu = nullptr,
             std::string shortcut = {});
    MenuItem* ParentMenu() const { return parent_menu_; }
    const std::vector<MenuItem*>& Children() const { return children_; }
    const std::string& Shortcut() const { return shortcut_; }
    void SetShortcut(const std::string& s);
    bool Checked() const { return checked_; }
    // Sets the tick; an item of a radio group unticks the others of its group.
    void SetChecked(bool c);
    int radio_group = 0;  // 0: not a radio item
    bool is_separator = false;
    Handler OnClick;
    // True when this item and every menu above it are enabled.
    bool ChainEnabled() const;
    void Click();

private:
    MenuItem* parent_menu_;
    std::vector<MenuItem*> children_;
    std::string shortcut_;
    bool checked_ = false;
};

// "Ctrl+Alt+G", "Shift+Ctrl+F11" and "ctrl+shift+f11" all give one canonical
// spelling: modifiers in the order Ctrl, Alt, Shift, then the key.
std::string NormalizeShortcut(const std::string& s);

}  // namespace qex::ui
