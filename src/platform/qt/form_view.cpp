#include "platform/qt/form_view.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QEventLoop>
#include <QFocusEvent>
#include <QFrame>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextOption>
#include <QTimer>
#include <algorithm>
#include <memory>

#include "base/nfc_text.h"
#include "base/utf8_text.h"
#include "platform/application.h"
#include "platform/qt/grid_widget.h"
#include "platform/qt/group_radio_button.h"
#include "platform/qt/menu_bar_style.h"
#include "platform/qt/one_line_edit.h"
#include "platform/qt/picture_widget.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_text.h"
#include "platform/tab_order.h"

namespace qex {

namespace {

constexpr int kDefaultColumnWidth = 64;
const char* const kPanelCaption = "qex_panel_caption";

QFont MemoFont(const ui::Memo& m) {
    const ui::FontSpec plain;
    const bool chosen = m.font.name != plain.name || m.font.size != plain.size ||
                        m.font.bold != plain.bold || m.font.italic != plain.italic;
    if (!m.fixed_pitch && !chosen) return QApplication::font();
    if (m.fixed_pitch) return FixedPitchFont(m.font.name, m.font.size, m.font.bold, m.font.italic);
    return ShownFont(m.font);
}

// The fixed-pitch face of edits and labels whose text lines up in columns: the
// one a memo shows by default, so that edits, labels and memos agree.
QFont ColumnFont() {
    const ui::FontSpec plain;
    return FixedPitchFont(plain.name, plain.size);
}

QColor ToQColor(const ui::Color& c) {
    return QColor(static_cast<int>((c >> 16) & 0xFF), static_cast<int>((c >> 8) & 0xFF),
                  static_cast<int>(c & 0xFF));
}

// Where the first character of a text control's text is drawn, in the
// coordinates of the control's own widget.
int TextOriginX(QWidget& w) {
    if (auto* le = qobject_cast<QLineEdit*>(&w)) {
        QStyleOptionFrame opt;
        opt.initFrom(le);
        opt.rect = le->rect();
        opt.lineWidth =
            le->hasFrame() ? le->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &opt, le) : 0;
        const QRect contents = le->style()->subElementRect(QStyle::SE_LineEditContents, &opt, le);
        // A line edit keeps a margin of two pixels inside its contents.
        constexpr int kLineEditMargin = 2;
        return contents.left() + le->textMargins().left() + kLineEditMargin;
    }
    if (auto* pe = qobject_cast<QPlainTextEdit*>(&w)) {
        return pe->frameWidth() + static_cast<int>(pe->document()->documentMargin());
    }
    if (auto* l = qobject_cast<QLabel*>(&w)) return l->contentsRect().left() + l->margin();
    return 0;
}

QString MemoText(const ui::Memo& m) {
    QString out;
    const auto& lines = m.Lines();
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0) out += '\n';
        out += ToQ(lines[i]);
    }
    return out;
}

// The model counts a memo's text in UTF-8 bytes with CR LF line breaks; the
// widget in UTF-16 units with one character per line break. The model holds
// the text composed, where an accent typed or pasted as a mark of its own
// joins its letter.
std::size_t ModelOffset(const QString& plain, int pos) {
    const QStringView prefix = QStringView(plain).left(std::clamp<qsizetype>(pos, 0, plain.size()));
    const QByteArray bytes = prefix.toUtf8();
    const std::string_view text(bytes.constData(), static_cast<std::size_t>(bytes.size()));
    const std::size_t size = utf8::SurelyComposed(text) ? text.size() : utf8::Composed(text).size();
    return size + static_cast<std::size_t>(prefix.count(u'\n'));
}

int WidgetPosition(const QString& plain, std::size_t offset) {
    std::size_t bytes = 0;
    qsizetype i = 0;
    while (i < plain.size()) {
        const char16_t u = plain[i].unicode();
        std::size_t width = u == u'\n' ? 2 : u < 0x80 ? 1 : u < 0x800 ? 2 : 3;
        qsizetype step = 1;
        if (QChar::isHighSurrogate(u) && i + 1 < plain.size() && plain[i + 1].isLowSurrogate()) {
            width = 4;
            step = 2;
        }
        if (bytes + width > offset) break;
        bytes += width;
        i += step;
    }
    return static_cast<int>(i);
}

bool SameRuns(const std::vector<ui::Memo::FontRun>& a, const std::vector<ui::Memo::FontRun>& b) {
    return std::equal(a.begin(), a.end(), b.begin(), b.end(), [](const auto& x, const auto& y) {
        return x.start == y.start && x.length == y.length && x.font == y.font;
    });
}

QString MenuText(const ui::MenuItem& m) {
    QString text = ToQ(m.Caption());
    // Inside a menu the text after a tab is drawn as the shortcut column; it is
    // only a display string, the keys themselves go through the layer.
    if (m.ParentMenu() != nullptr && !m.Shortcut().empty()) text += '\t' + ToQ(m.Shortcut());
    return text;
}

struct Registry {
    std::unordered_map<const ui::Form*, std::unique_ptr<FormView>> views;
    ui::Form* main = nullptr;
    // Between the start of the program's run and the end of its windows.
    bool running = false;
    bool quitting = false;
    // The commands running now, the innermost last.
    std::vector<RunningCommand> commands;
    QPointer<QCoreApplication> focus_hooked;
};

// Never destroyed: views must go before the QApplication, which the program
// and the tests do through DiscardAllViews.
Registry& Reg() {
    static auto* r = new Registry;
    return *r;
}

bool FormAlive(const ui::Form* f) {
    const auto& forms = ui::App().Forms();
    return std::find(forms.begin(), forms.end(), f) != forms.end();
}

void HookFocus() {
    Registry& r = Reg();
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (app == nullptr || r.focus_hooked == app) return;
    r.focus_hooked = app;
    QObject::connect(app, &QApplication::focusChanged, app, [](QWidget*, QWidget* now) {
        if (now == nullptr) return;
        if (auto* v = dynamic_cast<FormView*>(now->window())) v->FocusMovedTo(now);
    });
}

}  // namespace

FormView::FormView(ui::Form& form) : QWidget(nullptr), form_(form) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    setWindowFlags(TitleBarFlags(form));
    Build();
    form_.SetObserver(this);
    for (ui::Control* c : form_.Controls()) c->SetObserver(this);
}

FormView::~FormView() {
    if (detached_) return;
    form_.SetObserver(nullptr);
    for (ui::Control* c : form_.Controls()) c->SetObserver(nullptr);
}

QWidget* FormView::WidgetOf(const ui::Control& c) const {
    auto it = widgets_.find(&c);
    return it == widgets_.end() ? nullptr : it->second;
}

QAction* FormView::ActionOf(const ui::Control& c) const {
    auto it = actions_.find(&c);
    return it == actions_.end() ? nullptr : it->second;
}

ui::Control* FormView::ControlOf(const QWidget* w) const {
    for (; w != nullptr && w != this; w = w->parentWidget()) {
        auto it = controls_.find(w);
        if (it != controls_.end()) return it->second;
    }
    return nullptr;
}

void FormView::Build() {
    setWindowTitle(ToQ(form_.Caption()));

    int menu_height = 0;
    const auto tops = form_.TopMenus();
    if (!tops.empty()) {
        menu_bar_ = new QMenuBar(this);
        menu_bar_->setNativeMenuBar(false);
        auto* style = new MenuBarStyle;
        style->setParent(menu_bar_);
        menu_bar_->setStyle(style);
        for (ui::MenuItem* m : tops) BuildMenu(menu_bar_, *m);
        menu_height = menu_bar_->sizeHint().height();
        menu_bar_->setGeometry(0, 0, form_.client_width, menu_height);
    }
    client_ = new QWidget(this);
    client_->setGeometry(0, menu_height, form_.client_width, form_.client_height);

    // Widgets first, parents after: a frame may be declared after what it holds.
    for (ui::Control* c : form_.Controls()) {
        if (c->GetKind() == ui::Kind::MenuItem) continue;
        QWidget* w = MakeWidget(*c);
        widgets_[c] = w;
        controls_[w] = c;
    }
    for (ui::Control* c : form_.Controls()) {
        if (c->GetKind() == ui::Kind::MenuItem) continue;
        QWidget* w = widgets_[c];
        QWidget* parent = client_;
        if (c->Parent() != nullptr) {
            if (QWidget* p = WidgetOf(*c->Parent())) parent = p;
        }
        w->setParent(parent);
        syncing_ = true;
        SyncContent(*c);
        syncing_ = false;
        Place(*c, w);
        w->setEnabled(c->Enabled());
        w->setVisible(c->Visible());
        SyncFocusPolicy(*c);
    }
    ApplyTabOrder();
    // Rulers follow the fonts and places of the texts they count, which may
    // have been made after them.
    for (ui::Control* c : form_.Controls()) {
        const ui::Kind k = c->GetKind();
        if (k == ui::Kind::Edit || k == ui::Kind::Memo) PlaceRulers(*c);
    }
    if (form_.color) {
        QPalette p;
        p.setColor(QPalette::Window, ToQColor(*form_.color));
        client_->setPalette(p);
        client_->setAutoFillBackground(true);
    }
    // Later controls lie above earlier ones, as they were created.
    for (ui::Control* c : form_.Controls()) {
        if (QWidget* w = WidgetOf(*c)) w->raise();
    }

    client_size_ = QSize(form_.client_width, form_.client_height);
    const QSize size(form_.client_width, form_.client_height + menu_height);
    if (form_.fixed_size) {
        setFixedSize(size);
    } else {
        resize(size);
    }
    ApplyModelFocus();
}

void FormView::BuildMenu(QWidget* container, ui::MenuItem& item) {
    QAction* action = nullptr;
    if (item.is_separator) {
        action = new QAction(container);
        action->setSeparator(true);
    } else if (!item.Children().empty()) {
        auto* menu = new QMenu(container);
        for (ui::MenuItem* child : item.Children()) BuildMenu(menu, *child);
        action = menu->menuAction();
    } else {
        action = new QAction(container);
        ui::MenuItem* m = &item;
        QObject::connect(action, &QAction::triggered, this,
                         [this, m] { Act(*m, [m] { m->Click(); }); });
        if (item.radio_group != 0) {
            auto key = std::make_pair(static_cast<const ui::MenuItem*>(item.ParentMenu()),
                                      item.radio_group);
            QActionGroup*& group = radio_groups_[key];
            if (group == nullptr) {
                group = new QActionGroup(container);
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            action->setCheckable(true);
            group->addAction(action);
        }
    }
    container->addAction(action);
    actions_[&item] = action;
    SyncAction(item);
}

QWidget* FormView::MakeWidget(ui::Control& c) {
    switch (c.GetKind()) {
        case ui::Kind::Edit: {
            auto& e = static_cast<ui::Edit&>(c);
            auto* w = new QLineEdit(client_);
            KeepOnOneLine(*w);
            w->installEventFilter(this);
            QObject::connect(w, &QLineEdit::textEdited, this, [this, &e](const QString& t) {
                Act(e, [&e, text = FromQ(t)] { e.SetText(text); });
            });
            return w;
        }
        case ui::Kind::Memo: {
            auto& m = static_cast<ui::Memo&>(c);
            auto* w = new QPlainTextEdit(client_);
            w->setTabChangesFocus(true);
            // Every line runs left to right, as the columns of the data and
            // the reports do. Left to Qt, a line whose first letter is written
            // right to left (a Hebrew label) would be turned round whole, its
            // label drawn after the last column.
            QTextOption lines = w->document()->defaultTextOption();
            lines.setTextDirection(Qt::LeftToRight);
            w->document()->setDefaultTextOption(lines);
            QObject::connect(w, &QPlainTextEdit::textChanged, this, [this, &m, w] {
                if (syncing_) return;
                // The caret has already moved with the edit: the model takes
                // both, so that redrawing the memo leaves the caret alone.
                const QString plain = w->toPlainText();
                const QTextCursor cur = w->textCursor();
                const std::size_t from = ModelOffset(plain, cur.selectionStart());
                const std::size_t to = ModelOffset(plain, cur.selectionEnd());
                shown_selection_[&m] = {from, to - from};
                Act(m, [&m, text = FromQ(plain), from, to] {
                    m.SetText(text);
                    m.NoteSelection(from, to - from);
                });
            });
            // The model knows the selection, for the commands that work on it.
            auto note_selection = [this, &m, w] {
                if (syncing_ || detached_) return;
                const QTextCursor cur = w->textCursor();
                const QString plain = w->toPlainText();
                const std::size_t from = ModelOffset(plain, cur.selectionStart());
                const std::size_t length = ModelOffset(plain, cur.selectionEnd()) - from;
                m.NoteSelection(from, length);
                shown_selection_[&m] = {from, length};
            };
            QObject::connect(w, &QPlainTextEdit::selectionChanged, this, note_selection);
            QObject::connect(w, &QPlainTextEdit::cursorPositionChanged, this, note_selection);
            return w;
        }
        case ui::Kind::Label: {
            auto* w = new QLabel(client_);
            w->setTextFormat(Qt::PlainText);
            return w;
        }
        case ui::Kind::Button: {
            auto& b = static_cast<ui::Button&>(c);
            auto* w = new QPushButton(client_);
            w->setAutoDefault(false);
            QObject::connect(w, &QPushButton::clicked, this,
                             [this, &b] { Act(b, [&b] { b.Click(); }); });
            return w;
        }
        case ui::Kind::RadioButton: {
            auto& r = static_cast<ui::RadioButton&>(c);
            auto* w = new GroupRadioButton(
                [this, &r](bool forward) { MoveInRadioGroup(r, forward); }, client_);
            // The model unticks the others of the group and tells us.
            w->setAutoExclusive(false);
            QObject::connect(w, &QRadioButton::clicked, this,
                             [this, &r] { Act(r, [&r] { r.Click(); }); });
            return w;
        }
        case ui::Kind::CheckBox: {
            auto& x = static_cast<ui::CheckBox&>(c);
            auto* w = new QCheckBox(client_);
            QObject::connect(w, &QCheckBox::clicked, this,
                             [this, &x] { Act(x, [&x] { x.Click(); }); });
            return w;
        }
        case ui::Kind::StringGrid: {
            auto& g = static_cast<ui::StringGrid&>(c);
            auto* w = new GridWidget(g, client_);
            w->setItemDelegate(new OneLineCellDelegate(w));
            w->horizontalHeader()->hide();
            w->verticalHeader()->hide();
            w->verticalHeader()->setMinimumSectionSize(8);
            w->verticalHeader()->setDefaultSectionSize(w->fontMetrics().height() + 6);
            w->setSelectionMode(QAbstractItemView::SingleSelection);
            w->setEditTriggers(QAbstractItemView::DoubleClicked |
                               QAbstractItemView::EditKeyPressed |
                               QAbstractItemView::AnyKeyPressed);
            // The model knows the cell the user is on, for a showing that
            // comes back to it.
            QObject::connect(w, &QTableWidget::currentCellChanged, this,
                             [this, &g](int row, int col) {
                                 if (syncing_ || detached_ || !live) return;
                                 g.NoteCurrentCell({col, row});
                             });
            QObject::connect(w, &QTableWidget::itemChanged, this,
                             [this, &g](QTableWidgetItem* item) {
                                 if (syncing_) return;
                                 const int col = item->column();
                                 const int row = item->row();
                                 Act(g, [&g, col, row, text = FromQ(item->text())] {
                                     g.SetCell(col, row, text);
                                     if (g.OnCellEdited) g.OnCellEdited();
                                 });
                             });
            return w;
        }
        case ui::Kind::Panel: {
            auto* w = new QFrame(client_);
            w->setFrameShape(QFrame::Panel);
            w->setFrameShadow(QFrame::Raised);
            auto* caption = new QLabel(w);
            caption->setObjectName(kPanelCaption);
            caption->setTextFormat(Qt::PlainText);
            caption->setAlignment(Qt::AlignCenter);
            return w;
        }
        case ui::Kind::GroupBox:
            return new QGroupBox(client_);
        case ui::Kind::Picture:
            return new PictureWidget(static_cast<ui::Picture&>(c), client_);
        case ui::Kind::MenuItem:
            break;
    }
    return new QWidget(client_);
}

void FormView::Place(ui::Control& c, QWidget* w) {
    const ui::Rect& b = c.bounds;
    QSize size(b.width, b.height);
    const QSize hint = w->sizeHint();
    switch (c.GetKind()) {
        case ui::Kind::Label:
            if (static_cast<ui::Label&>(c).word_wrap) {
                // Wrapped at its width, it grows downwards instead.
                size.setHeight(std::max(size.height(), w->heightForWidth(size.width())));
                break;
            }
            [[fallthrough]];
        case ui::Kind::CheckBox:
        case ui::Kind::RadioButton:
            // A caption is never cut off: the control grows to hold it.
            size = size.expandedTo(hint);
            break;
        default:
            if (size.width() <= 0) size.setWidth(hint.width());
            if (size.height() <= 0) size.setHeight(hint.height());
            break;
    }
    QPoint at(b.left, b.top);
    if (c.GetKind() == ui::Kind::Label) {
        // Column 1 of a ruler stands above the first character it counts.
        const ui::Control* counted = static_cast<ui::Label&>(c).columns_of;
        QWidget* t = counted != nullptr ? WidgetOf(*counted) : nullptr;
        if (t != nullptr && w->parentWidget() != nullptr && t->parentWidget() != nullptr) {
            auto* l = static_cast<QLabel*>(w);
            l->setMargin(0);
            l->setIndent(0);
            const QPoint origin = t->mapTo(window(), QPoint(TextOriginX(*t), 0));
            const int x = w->parentWidget()->mapFrom(window(), origin).x();
            at.setX(x - TextOriginX(*w));
        }
    }
    w->setGeometry(at.x(), at.y(), size.width(), size.height());
    if (c.GetKind() == ui::Kind::Panel) {
        if (auto* caption = w->findChild<QLabel*>(kPanelCaption)) caption->setGeometry(w->rect());
    }
}

void FormView::SyncContent(ui::Control& c) {
    QWidget* w = WidgetOf(c);
    if (w == nullptr) return;
    const QSignalBlocker block(w);
    if (!c.hint.empty()) w->setToolTip(ToQ(c.hint));
    switch (c.GetKind()) {
        case ui::Kind::Edit: {
            auto& e = static_cast<ui::Edit&>(c);
            auto* le = static_cast<QLineEdit*>(w);
            if (le->isReadOnly() != e.read_only) le->setReadOnly(e.read_only);
            const QString text = ToQ(e.Text());
            // The limit holds for typing only; text set by the program is shown whole.
            const int limit = e.max_length > 0 ? e.max_length : 32767;
            const int max_length = std::max(limit, static_cast<int>(text.size()));
            if (le->text() != text) {
                // New text from the program: the limit first, or Qt would cut it.
                if (le->maxLength() != max_length) le->setMaxLength(max_length);
                le->setText(text);
            } else if (le->maxLength() != max_length) {
                // The user shortened a text longer than the limit. Qt applies a
                // new limit by setting its text again, which would throw the
                // caret to the end: put caret and selection back where they were.
                const int caret = le->cursorPosition();
                const int start = le->selectionStart();
                const int length = le->selectionLength();
                le->setMaxLength(max_length);
                if (length > 0) {
                    // The caret stays at the end of the selection it was moved to.
                    if (caret == start) {
                        le->setSelection(start + length, -length);
                    } else {
                        le->setSelection(start, length);
                    }
                } else {
                    le->setCursorPosition(caret);
                }
            }
            break;
        }
        case ui::Kind::Memo: {
            auto& m = static_cast<ui::Memo&>(c);
            auto* pe = static_cast<QPlainTextEdit*>(w);
            pe->setReadOnly(m.read_only);
            if (m.read_only) {
                pe->setTextInteractionFlags(Qt::TextSelectableByMouse |
                                            Qt::TextSelectableByKeyboard);
            }
            pe->setLineWrapMode(m.word_wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
            const QFont font = MemoFont(m);
            if (pe->font() != font) pe->setFont(font);
            const QString text = MemoText(m);
            if (pe->toPlainText() != text) {
                // New text takes the font at the caret; it must start plain.
                auto shown = shown_runs_.find(&m);
                if (shown != shown_runs_.end()) {
                    if (!shown->second.empty()) pe->setCurrentCharFormat(QTextCharFormat());
                    shown_runs_.erase(shown);
                }
                pe->setPlainText(text);
                shown_selection_.erase(&m);
            }
            SyncMemoFormat(m, *pe);
            break;
        }
        case ui::Kind::Label: {
            auto* l = static_cast<QLabel*>(w);
            QString text = ToQ(StripMnemonics(c.Caption()));
            text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
            const bool wraps = static_cast<ui::Label&>(c).word_wrap;
            l->setWordWrap(wraps);
            l->setAlignment(Qt::AlignLeft |
                            (wraps || text.contains('\n') ? Qt::AlignTop : Qt::AlignVCenter));
            if (l->text() != text) l->setText(text);
            break;
        }
        case ui::Kind::Button: {
            auto* b = static_cast<QPushButton*>(w);
            b->setText(ToQ(c.Caption()));
            b->setDefault(static_cast<ui::Button&>(c).is_default);
            break;
        }
        case ui::Kind::RadioButton: {
            auto* r = static_cast<QRadioButton*>(w);
            const QString text = ToQ(c.Caption());
            if (r->text() != text) r->setText(text);
            r->setChecked(static_cast<ui::RadioButton&>(c).Checked());
            break;
        }
        case ui::Kind::CheckBox: {
            auto* x = static_cast<QCheckBox*>(w);
            const QString text = ToQ(c.Caption());
            if (x->text() != text) x->setText(text);
            x->setChecked(static_cast<ui::CheckBox&>(c).Checked());
            break;
        }
        case ui::Kind::StringGrid: {
            auto& g = static_cast<ui::StringGrid&>(c);
            auto* t = static_cast<QTableWidget*>(w);
            if (t->columnCount() != g.ColCount()) t->setColumnCount(g.ColCount());
            if (t->rowCount() != g.RowCount()) t->setRowCount(g.RowCount());
            for (int col = 0; col < g.ColCount(); ++col) {
                const auto i = static_cast<std::size_t>(col);
                const int width = i < g.col_widths.size() ? g.col_widths[i] : kDefaultColumnWidth;
                if (t->columnWidth(col) != width) t->setColumnWidth(col, width);
            }
            const QBrush fixed_brush = t->palette().button();
            for (int row = 0; row < g.RowCount(); ++row) {
                for (int col = 0; col < g.ColCount(); ++col) {
                    const bool fixed = row < g.fixed_rows || col < g.fixed_cols;
                    QTableWidgetItem* item = t->item(row, col);
                    if (item == nullptr) {
                        item = new QTableWidgetItem;
                        t->setItem(row, col, item);
                    }
                    const Qt::ItemFlags flags =
                        fixed ? Qt::ItemFlags(Qt::ItemIsEnabled)
                              : (Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
                    if (item->flags() != flags) item->setFlags(flags);
                    if (fixed) item->setBackground(fixed_brush);
                    const QString text = ToQ(g.Cell(col, row));
                    if (item->text() != text) item->setText(text);
                }
            }
            ShowCurrentCell(g);
            break;
        }
        case ui::Kind::Panel:
            if (auto* caption = w->findChild<QLabel*>(kPanelCaption)) {
                caption->setText(ToQ(StripMnemonics(c.Caption())));
            }
            break;
        case ui::Kind::GroupBox:
            static_cast<QGroupBox*>(w)->setTitle(ToQ(c.Caption()));
            break;
        case ui::Kind::Picture:
            w->setAccessibleName(ToQ(c.Caption()));
            w->update();
            break;
        case ui::Kind::MenuItem:
            break;
    }
    SyncLooks(c, *w);
}

QFont FormView::FontOf(const ui::Control& c, const QWidget& w) const {
    if (c.GetKind() == ui::Kind::Label) {
        // A ruler is drawn in the very font of the text whose columns it counts.
        if (const ui::Control* counted = static_cast<const ui::Label&>(c).columns_of) {
            if (const QWidget* t = WidgetOf(*counted)) return t->font();
        }
    }
    QFont f = c.fixed_pitch ? ColumnFont() : QApplication::font(&w);
    const ui::Style& s = c.GetStyle();
    f.setBold(s.bold);
    f.setUnderline(s.underline);
    if (s.large) {
        if (f.pointSizeF() > 0) {
            f.setPointSizeF(f.pointSizeF() * 2);
        } else {
            f.setPixelSize(f.pixelSize() * 2);
        }
    }
    return f;
}

void FormView::SyncLooks(const ui::Control& c, QWidget& w) {
    const ui::Kind k = c.GetKind();
    if (k == ui::Kind::Memo || k == ui::Kind::Picture) return;
    QWidget* text = &w;
    if (k == ui::Kind::Panel) {
        if (auto* caption = w.findChild<QLabel*>(kPanelCaption)) text = caption;
    }
    if (k != ui::Kind::GroupBox && k != ui::Kind::StringGrid) {
        const QFont font = FontOf(c, w);
        if (text->font() != font) text->setFont(font);
    }

    const ui::Style& s = c.GetStyle();
    // Only the roles the model sets, in every state (a disabled grid of
    // headings stays readable); the others follow the window around it.
    QPalette p;
    const bool edit = k == ui::Kind::Edit || k == ui::Kind::StringGrid;
    const bool button = k == ui::Kind::Button;
    if (s.text_color) {
        p.setColor(edit     ? QPalette::Text
                   : button ? QPalette::ButtonText
                            : QPalette::WindowText,
                   ToQColor(*s.text_color));
    }
    if (s.background) {
        p.setColor(edit     ? QPalette::Base
                   : button ? QPalette::Button
                            : QPalette::Window,
                   ToQColor(*s.background));
        if (k == ui::Kind::Panel) {
            // A raised panel keeps its frame on all four sides, even where
            // its light edges would be lost on a white ground.
            const QColor ground = ToQColor(*s.background);
            p.setColor(QPalette::Light, ground.darker(125));
            p.setColor(QPalette::Dark, ground.darker(200));
        }
    }
    const bool own = s.text_color.has_value() || s.background.has_value();
    for (QWidget* target : {&w, text}) {
        if (own) {
            target->setPalette(p);
        } else if (target->testAttribute(Qt::WA_SetPalette)) {
            target->setPalette(QPalette());  // back to the window's colours
        }
        if (text == &w) break;
    }
    w.setAutoFillBackground(s.background.has_value() && !edit && !button);
}

void FormView::PlaceRulers(const ui::Control& counted) {
    for (ui::Control* c : form_.Controls()) {
        if (c->GetKind() != ui::Kind::Label) continue;
        if (static_cast<ui::Label*>(c)->columns_of != &counted) continue;
        if (QWidget* w = WidgetOf(*c)) {
            SyncLooks(*c, *w);
            Place(*c, w);
        }
    }
}

void FormView::SyncMemoFormat(const ui::Memo& m, QPlainTextEdit& pe) {
    // Fonts of parts of the text, as the model holds them.
    const auto& runs = m.FontRuns();
    auto shown = shown_runs_.find(&m);
    const bool had = shown != shown_runs_.end() && !shown->second.empty();
    if (had || !runs.empty()) {
        if (!had || !SameRuns(shown->second, runs)) {
            const QString plain = pe.toPlainText();
            QTextCursor all(pe.document());
            all.select(QTextCursor::Document);
            all.setCharFormat(QTextCharFormat());
            for (const auto& r : runs) {
                QTextCursor cur(pe.document());
                cur.setPosition(WidgetPosition(plain, r.start));
                cur.setPosition(WidgetPosition(plain, r.start + r.length), QTextCursor::KeepAnchor);
                QTextCharFormat f;
                f.setFont(ShownFont(r.font));
                cur.setCharFormat(f);
            }
            shown_runs_[&m] = runs;
        }
    }
    // The selection, when the model moved it.
    const std::pair<std::size_t, std::size_t> wanted{m.SelStart(), m.SelLength()};
    auto known = shown_selection_.find(&m);
    if (known != shown_selection_.end() && known->second == wanted) return;
    QTextCursor cur = pe.textCursor();
    if (wanted.first == 0 && wanted.second == 0 && cur.position() == 0 && !cur.hasSelection()) {
        shown_selection_[&m] = wanted;
        return;
    }
    const QString plain = pe.toPlainText();
    const int from = WidgetPosition(plain, wanted.first);
    const int to = WidgetPosition(plain, wanted.first + wanted.second);
    if (cur.selectionStart() != from || cur.selectionEnd() != to) {
        cur.setPosition(from);
        cur.setPosition(to, QTextCursor::KeepAnchor);
        pe.setTextCursor(cur);
    }
    shown_selection_[&m] = wanted;
}

void FormView::SyncAction(ui::MenuItem& m) {
    QAction* a = ActionOf(m);
    if (a == nullptr) return;
    const QString text = MenuText(m);
    if (!m.is_separator && a->text() != text) a->setText(text);
    a->setEnabled(m.Enabled());
    a->setVisible(m.Visible());
    if (m.Checked() && !a->isCheckable()) a->setCheckable(true);
    if (a->isCheckable() && a->isChecked() != m.Checked()) a->setChecked(m.Checked());
}

void FormView::Sync(ui::Control& c) {
    if (c.GetKind() == ui::Kind::MenuItem) {
        SyncAction(static_cast<ui::MenuItem&>(c));
        return;
    }
    QWidget* w = WidgetOf(c);
    if (w == nullptr) return;
    if (w->isHidden() == c.Visible() && !order_posted_) {
        // A control shown or hidden takes or leaves its place in the Tab order.
        order_posted_ = true;
        QTimer::singleShot(0, this, [this] {
            order_posted_ = false;
            if (!detached_) ApplyTabOrder();
        });
    }
    ApplyUsable(c, *w);
    const bool was = syncing_;
    syncing_ = true;
    SyncContent(c);
    syncing_ = was;
    SyncFocusPolicy(c);
    // Bounds are plain fields: a change shows with the control's next notice.
    Place(c, w);
    const ui::Kind k = c.GetKind();
    if (k == ui::Kind::Edit || k == ui::Kind::Memo) PlaceRulers(c);
}

void FormView::ControlChanged(ui::Control& c) {
    if (detached_) return;
    const ui::Kind k = c.GetKind();
    if (k != ui::Kind::Memo && k != ui::Kind::StringGrid) {
        Sync(c);
        return;
    }
    // Reports arrive a line at a time and grids a cell at a time: redraw
    // them once, when the command is done.
    if (QWidget* w = WidgetOf(c)) ApplyUsable(c, *w);
    pending_.insert(&c);
    if (!flush_posted_) {
        flush_posted_ = true;
        QTimer::singleShot(0, this, [this] { Flush(); });
    }
}

void FormView::ApplyUsable(ui::Control& c, QWidget& w) {
    QWidget* keys = focusWidget();
    const bool had_keys = keys != nullptr && (keys == &w || w.isAncestorOf(keys));
    const bool was = syncing_;
    syncing_ = true;
    if (had_keys && ((!c.Enabled() && w.isEnabled()) || (!c.Visible() && !w.isHidden()))) {
        // Qt would hand the keyboard on as Tab does, with the next box's text
        // selected for a key to replace: it waits on the window instead, as
        // it would on a disabled control, until the user moves it or the
        // control can take it again.
        setFocus(Qt::OtherFocusReason);
    }
    w.setEnabled(c.Enabled());
    w.setVisible(c.Visible());
    if (focusWidget() == this && form_.FocusedControl() == &c && c.Usable()) {
        w.setFocus(Qt::OtherFocusReason);
        ShowWhereTheKeysAre(w);
    }
    syncing_ = was;
}

void FormView::ShowWhereTheKeysAre(QWidget& w) {
    // Qt draws the focus frame only after the keyboard moved it; the program
    // moving the keyboard counts as that, so that a button that has it after
    // a message shows it has.
    if (!live || !isVisible()) return;
    setAttribute(Qt::WA_KeyboardFocusChange, true);
    w.update();
}

void FormView::Flush() {
    flush_posted_ = false;
    if (detached_) return;
    std::set<ui::Control*> pending;
    pending.swap(pending_);
    for (ui::Control* c : pending) Sync(*c);
}

void FormView::FormChanged(ui::Form& f) {
    if (detached_) return;
    const QString title = ToQ(f.Caption());
    if (windowTitle() != title) setWindowTitle(title);
    // A size the window gives itself anew (a window that grows to show a
    // note); one the user gave a window that can be resized stays.
    const QSize client(f.client_width, f.client_height);
    if (client != client_size_) {
        client_size_ = client;
        const int menu_height = menu_bar_ != nullptr ? menu_bar_->height() : 0;
        const QSize size(f.client_width, f.client_height + menu_height);
        client_->resize(client);
        if (menu_bar_ != nullptr) menu_bar_->resize(f.client_width, menu_height);
        if (f.fixed_size) {
            setFixedSize(size);
        } else {
            resize(size);
        }
    }
    ApplyModelFocus();
}

void FormView::ApplyModelFocus() {
    ui::Control* c = form_.FocusedControl();
    if (c == nullptr) return;
    QWidget* w = WidgetOf(*c);
    if (w == nullptr) return;
    // A move of the program's is applied once, also to a box that has the
    // keyboard already (a message that names the box the user typed in).
    const bool moved = form_.FocusMoves() != applied_focus_moves_;
    applied_focus_moves_ = form_.FocusMoves();
    if (w->hasFocus() || focusWidget() == w) {
        if (!moved) return;
    } else {
        const bool was = syncing_;
        syncing_ = true;
        w->setFocus(Qt::OtherFocusReason);
        syncing_ = was;
        ShowWhereTheKeysAre(*w);
    }
    // A box the program hands the keyboard to (a message that names it, a
    // command that moves on to it) has its text selected, so that typing
    // replaces it, or the caret at the character a message named.
    if (auto* le = qobject_cast<QLineEdit*>(w)) PlaceTextCursor(*le);
}

void FormView::PlaceTextCursor(QLineEdit& box) {
    const auto caret = form_.FocusCaret();
    ui::Control* c = ControlOf(&box);
    if (!caret || c == nullptr || c != form_.FocusedControl() || c->GetKind() != ui::Kind::Edit) {
        box.selectAll();
        return;
    }
    // Counted in characters; the box counts UTF-16 units.
    const std::string& text = static_cast<ui::Edit*>(c)->Text();
    const auto before = static_cast<int>(ToQ(std::string(utf8::Left(text, *caret))).size());
    box.setCursorPosition(std::min(before, static_cast<int>(box.text().size())));
    box.deselect();
}

void FormView::Opening() {
    // A window that comes back to the control the user left keeps that
    // box's caret and selection as they were.
    opening_ = !form_.ReturnsToUser();
    if (!opening_) return;
    if (auto* le = qobject_cast<QLineEdit*>(focusWidget())) PlaceTextCursor(*le);
}

bool FormView::eventFilter(QObject* watched, QEvent* event) {
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (box != nullptr && (event->type() == QEvent::FocusOut || event->type() == QEvent::FocusIn)) {
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        const bool menu = reason == Qt::MenuBarFocusReason || reason == Qt::PopupFocusReason;
        if (event->type() == QEvent::FocusOut && menu) {
            // Alt or a menu takes the keyboard for a moment: what was
            // selected stays selected for the keys typed after Esc.
            kept_selection_ = {box, box->selectionStart(), box->selectionLength(),
                               box->cursorPosition()};
        } else if (event->type() == QEvent::FocusIn) {
            const KeptSelection kept = kept_selection_;
            kept_selection_ = {};
            if (kept.box == box && reason != Qt::MouseFocusReason && kept.length > 0 &&
                kept.start + kept.length <= box->text().size()) {
                if (kept.cursor == kept.start) {
                    box->setSelection(kept.start + kept.length, -kept.length);
                } else {
                    box->setSelection(kept.start, kept.length);
                }
            }
        }
    }
    if (event->type() == QEvent::FocusIn && opening_) {
        // The first box a window opens on, whether the program or the window
        // system chose it; a click still places the caret.
        const Qt::FocusReason reason = static_cast<QFocusEvent*>(event)->reason();
        auto* le = qobject_cast<QLineEdit*>(watched);
        if (le != nullptr && reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::MenuBarFocusReason) {
            PlaceTextCursor(*le);
        }
    }
    return QWidget::eventFilter(watched, event);
}

void FormView::FocusMovedTo(QWidget* w) {
    opening_ = false;
    // A hidden window is no user's: Qt may pass its keyboard on by itself (on
    // an activation that comes late), which is not where the user left it.
    if (!live || detached_ || syncing_ || !isVisible()) return;
    ui::Control* c = ControlOf(w);
    if (c == nullptr || c == form_.FocusedControl()) return;
    form_.NoteFocus(*c);
}

void FormView::PrepareShowing() {
    if (detached_) return;
    Flush();
    ApplyTabOrder();
    // The grids on their current cells and the keyboard where the window
    // layer starts the showing (Form::BeginShowing): the start of a window
    // opened anew, or where the user or a message left it in one that comes
    // back.
    for (ui::Control* c : form_.Controls()) {
        if (c->GetKind() == ui::Kind::StringGrid) ShowCurrentCell(static_cast<ui::StringGrid&>(*c));
    }
    form_.TakeFocusRequest();
    ui::Control* start = form_.FocusedControl();
    if (start == nullptr || !start->Usable()) return;
    if (QWidget* w = WidgetOf(*start); w != nullptr && focusWidget() != w) {
        const bool was = syncing_;
        syncing_ = true;
        w->setFocus(Qt::OtherFocusReason);
        syncing_ = was;
    }
}

void FormView::ShowCurrentCell(ui::StringGrid& g) {
    auto* grid = dynamic_cast<GridWidget*>(WidgetOf(g));
    if (grid == nullptr) return;
    const ui::Cell cell = g.CurrentCell();
    const bool none = cell.col < 0 || cell.row < 0;
    if (none ? !grid->currentIndex().isValid() && grid->selectedItems().isEmpty()
             : grid->currentRow() == cell.row && grid->currentColumn() == cell.col) {
        return;
    }
    const bool was = syncing_;
    syncing_ = true;
    if (none) {
        grid->setCurrentItem(nullptr);
        grid->clearSelection();
    } else {
        // The view scrolls it into sight, at once or when it is shown.
        grid->GoTo(cell);
    }
    syncing_ = was;
}

void FormView::ApplyTabOrder() {
    QWidget* before = nullptr;
    for (ui::Control* c : ui::LayoutOrder(form_)) {
        QWidget* w = WidgetOf(*c);
        if (w == nullptr) continue;
        if (before != nullptr) QWidget::setTabOrder(before, w);
        before = w;
    }
}

void FormView::SyncFocusPolicy(ui::Control& c) {
    QWidget* w = WidgetOf(c);
    if (w == nullptr) return;
    switch (c.GetKind()) {
        case ui::Kind::Edit:
            // A read-only box is passed over by Tab; a click still reaches it,
            // to select and copy its text.
            w->setFocusPolicy(static_cast<ui::Edit&>(c).read_only ? Qt::ClickFocus
                                                                  : Qt::StrongFocus);
            break;
        case ui::Kind::RadioButton:
            SyncRadioGroup(c.Parent());
            break;
        default:
            break;
    }
}

void FormView::SyncRadioGroup(const ui::Control* frame) {
    const ui::RadioButton* entry = nullptr;
    std::vector<ui::RadioButton*> group;
    for (ui::Control* c : form_.Controls()) {
        if (c->GetKind() != ui::Kind::RadioButton || c->Parent() != frame) continue;
        group.push_back(static_cast<ui::RadioButton*>(c));
    }
    if (group.empty()) return;
    entry = ui::GroupEntry(*group.front());
    for (ui::RadioButton* r : group) {
        if (QWidget* w = WidgetOf(*r)) {
            w->setFocusPolicy(r == entry ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }
}

void FormView::MoveInRadioGroup(ui::RadioButton& from, bool forward) {
    std::vector<ui::RadioButton*> group;
    for (ui::Control* c : ui::LayoutOrder(form_)) {
        if (c->GetKind() == ui::Kind::RadioButton && c->Parent() == from.Parent() && c->Usable()) {
            group.push_back(static_cast<ui::RadioButton*>(c));
        }
    }
    auto at = std::find(group.begin(), group.end(), &from);
    if (at == group.end() || group.size() < 2) return;
    const auto i = static_cast<std::size_t>(at - group.begin());
    const std::size_t n = group.size();
    ui::RadioButton& to = *group[forward ? (i + 1) % n : (i + n - 1) % n];
    if (QWidget* w = WidgetOf(to)) w->setFocus(Qt::OtherFocusReason);
    // The button is chosen as by a click; its command may move the focus on.
    Act(to, [&to] { to.Click(); });
}

void FormView::Act(ui::Control& c, const std::function<void()>& command) {
    if (syncing_ || detached_) return;
    QPointer<FormView> self(this);
    auto& commands = Reg().commands;
    commands.push_back({self, ui::App().ModalDepth()});
    struct Pop {
        std::vector<RunningCommand>& commands;
        ~Pop() { commands.pop_back(); }
    } pop{commands};
    ui::App().Dispatch(command);
    if (!self || detached_) return;
    // Qt may already have changed the widget itself (a toggled check box, a
    // ticked menu item); the model has the last word.
    if (c.GetKind() == ui::Kind::MenuItem) {
        auto& m = static_cast<ui::MenuItem&>(c);
        if (m.ParentMenu() != nullptr && m.radio_group != 0) {
            for (ui::MenuItem* sib : m.ParentMenu()->Children()) {
                if (sib->radio_group == m.radio_group) SyncAction(*sib);
            }
        }
        SyncAction(m);
        return;
    }
    Sync(c);
}

bool FormView::focusNextPrevChild(bool next) {
    // The keyboard waits on the window where the program disabled or hid the
    // control that had it (see ApplyUsable): Tab goes on from where that
    // control stands, not from the window's first or last control.
    ui::Control* left = form_.FocusedControl();
    QWidget* keys = focusWidget();
    if (left == nullptr || left->Usable() || (keys != nullptr && keys != this)) {
        return QWidget::focusNextPrevChild(next);
    }
    const std::vector<ui::Control*> order = ui::LayoutOrder(form_);
    const std::vector<ui::Control*> stops = ui::TabStops(form_);
    const auto at = std::find(order.begin(), order.end(), left);
    if (at == order.end() || stops.empty()) return QWidget::focusNextPrevChild(next);
    const auto n = static_cast<std::ptrdiff_t>(order.size());
    const std::ptrdiff_t from = at - order.begin();
    for (std::ptrdiff_t step = 1; step < n; ++step) {
        ui::Control* c =
            order[static_cast<std::size_t>(((next ? from + step : from - step) % n + n) % n)];
        if (std::find(stops.begin(), stops.end(), c) == stops.end()) continue;
        QWidget* w = WidgetOf(*c);
        if (w == nullptr || !w->isEnabled() || !w->isVisibleTo(this)) continue;
        w->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
        return true;
    }
    return QWidget::focusNextPrevChild(next);
}

void FormView::closeEvent(QCloseEvent* e) {
    // The model decides whether and how the window closes.
    e->ignore();
    if (detached_) return;
    ui::Form& f = form_;
    // A window without a close box is left only through its own buttons,
    // whatever the window manager offers (a close box of its own, Alt+F4).
    if (!f.close_box && !IsMainForm(f)) return;
    // A window shown modally only ends that showing, whichever window it is.
    const bool main = IsMainForm(f) && !f.Modal();
    QPointer<FormView> self(this);
    if (f.Shown()) ui::App().Dispatch([&f] { f.CloseBox(); });
    if (main && !ProgramQuitting()) {
        if (self) hide();
        EndProgram();
    }
}

Qt::WindowFlags TitleBarFlags(const ui::Form& f) {
    // Only the buttons the window has: a window of a fixed size has no
    // maximise box, and a dialog none to minimise it apart from its owner.
    const bool main = IsMainForm(f);
    Qt::WindowFlags flags = Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    flags |= main || f.minimize_box ? Qt::Window : Qt::Dialog;
    if (main || f.minimize_box) flags |= Qt::WindowMinimizeButtonHint;
    if ((main || f.minimize_box) && !f.fixed_size) flags |= Qt::WindowMaximizeButtonHint;
    if (main || f.close_box) flags |= Qt::WindowCloseButtonHint;
    return flags;
}

FormView& ViewOf(ui::Form& f) {
    Registry& r = Reg();
    HookFocus();
    auto it = r.views.find(&f);
    if (it != r.views.end()) {
        if (f.Observer() == it->second.get()) return *it->second;
        // The address is that of a new form, made where a form that is gone lived.
        it->second->Detach();
        r.views.erase(it);
    }
    auto view = std::make_unique<FormView>(f);
    FormView& ref = *view;
    r.views[&f] = std::move(view);
    return ref;
}

FormView* ExistingViewOf(const ui::Form& f) {
    Registry& r = Reg();
    auto it = r.views.find(&f);
    if (it == r.views.end() || f.Observer() != it->second.get()) return nullptr;
    return it->second.get();
}

void DiscardView(const ui::Form& f) {
    Registry& r = Reg();
    auto it = r.views.find(&f);
    if (it == r.views.end()) return;
    if (!FormAlive(&f) || f.Observer() != it->second.get()) it->second->Detach();
    r.views.erase(it);
}

void DiscardAllViews() {
    Registry& r = Reg();
    for (auto& [form, view] : r.views) {
        if (!FormAlive(form) || form->Observer() != view.get()) view->Detach();
    }
    r.views.clear();
    r.running = false;
    r.quitting = false;
}

void SetMainForm(ui::Form* f) {
    Reg().main = f;
}

bool IsMainForm(const ui::Form& f) {
    const ui::Form* main = Reg().main != nullptr ? Reg().main : ui::App().MainForm();
    return &f == main;
}

bool ProgramQuitting() {
    return Reg().quitting;
}

void BeginProgramRun() {
    Reg().running = true;
    Reg().quitting = false;
}

void EndProgram() {
    // Windows driven without the program's loop (tests) just hide.
    if (!Reg().running) return;
    Reg().quitting = true;
    QCoreApplication::quit();
}

const RunningCommand* InnermostCommand() {
    const auto& commands = Reg().commands;
    return commands.empty() ? nullptr : &commands.back();
}

}  // namespace qex
