#include "platform/tab_order.h"

#include <algorithm>
#include <map>
#include <memory>

namespace qex::ui {

namespace {

bool TakesKeyboard(const Control& c) {
    switch (c.GetKind()) {
        case Kind::Edit:
        case Kind::Memo:
        case Kind::Button:
        case Kind::CheckBox:
        case Kind::RadioButton:
        case Kind::StringGrid:
            return true;
        default:
            return false;
    }
}

bool Shown(const Control& c) {
    for (const Control* p = &c; p != nullptr; p = p->Parent()) {
        if (!p->Visible()) return false;
    }
    return true;
}

// The control's place in the window: its bounds are kept inside its frame.
Rect PlaceInWindow(const Control& c) {
    Rect r = c.bounds;
    for (const Control* p = c.Parent(); p != nullptr; p = p->Parent()) {
        r.left += p->bounds.left;
        r.top += p->bounds.top;
    }
    r.width = std::max(r.width, 1);
    r.height = std::max(r.height, 1);
    return r;
}

// One piece of the layout: a control, or a frame or declared block holding
// pieces of its own.
struct Piece {
    Control* control = nullptr;  // the control, when it takes the keyboard itself
    Rect place;
    bool placed = false;
    std::vector<std::unique_ptr<Piece>> parts;
    std::map<const void*, Piece*> part_of_key;
};

int Bottom(const Rect& r) {
    return r.top + r.height;
}
int Right(const Rect& r) {
    return r.left + r.width;
}

void Grow(Piece& p, const Rect& r) {
    if (!p.placed) {
        p.place = r;
        p.placed = true;
        return;
    }
    const int left = std::min(p.place.left, r.left);
    const int top = std::min(p.place.top, r.top);
    p.place.width = std::max(Right(p.place), Right(r)) - left;
    p.place.height = std::max(Bottom(p.place), Bottom(r)) - top;
    p.place.left = left;
    p.place.top = top;
}

// Neighbours in a row or a column may touch or overlap by a pixel or two and
// still stand one after the other.
constexpr int kTouching = 2;

// Splits `pieces` where a line runs between them across the whole group, along
// the axis `start`/`end` measure; one group when no such line exists.
template <typename Start, typename End>
std::vector<std::vector<Piece*>> Split(std::vector<Piece*> pieces, Start start, End end) {
    std::stable_sort(pieces.begin(), pieces.end(),
                     [&](const Piece* a, const Piece* b) { return start(*a) < start(*b); });
    std::vector<std::vector<Piece*>> groups;
    int reach = 0;
    for (Piece* p : pieces) {
        if (groups.empty() || start(*p) >= reach - kTouching) {
            groups.emplace_back();
            reach = end(*p);
        }
        groups.back().push_back(p);
        reach = std::max(reach, end(*p));
    }
    return groups;
}

void Read(std::vector<Piece*> pieces, std::vector<Control*>& out);

void ReadPiece(Piece& p, std::vector<Control*>& out) {
    if (p.control != nullptr) {
        out.push_back(p.control);
        return;
    }
    std::vector<Piece*> parts;
    for (auto& part : p.parts) parts.push_back(part.get());
    Read(std::move(parts), out);
}

// Rows top to bottom, then within a row the parts left to right; a part that
// stands beside others over several rows is read whole.
void Read(std::vector<Piece*> pieces, std::vector<Control*>& out) {
    if (pieces.size() > 1) {
        auto rows = Split(
            pieces, [](const Piece& p) { return p.place.top; },
            [](const Piece& p) { return Bottom(p.place); });
        if (rows.size() == 1) {
            rows = Split(
                pieces, [](const Piece& p) { return p.place.left; },
                [](const Piece& p) { return Right(p.place); });
        }
        if (rows.size() > 1) {
            for (auto& row : rows) Read(std::move(row), out);
            return;
        }
        // Pieces lying over one another: by their top left corners.
        std::stable_sort(pieces.begin(), pieces.end(), [](const Piece* a, const Piece* b) {
            if (a->place.top != b->place.top) return a->place.top < b->place.top;
            return a->place.left < b->place.left;
        });
    }
    for (Piece* p : pieces) ReadPiece(*p, out);
}

Piece& PartFor(Piece& whole, const void* key) {
    auto it = whole.part_of_key.find(key);
    if (it != whole.part_of_key.end()) return *it->second;
    whole.parts.push_back(std::make_unique<Piece>());
    Piece& part = *whole.parts.back();
    whole.part_of_key[key] = &part;
    return part;
}

}  // namespace

std::vector<Control*> LayoutOrder(const Form& f) {
    std::map<const Control*, const void*> block_of;
    for (const auto& block : f.tab_blocks) {
        for (const Control* c : block) block_of[c] = &block;
    }
    Piece window;
    for (Control* c : f.Controls()) {
        if (!TakesKeyboard(*c) || !Shown(*c)) continue;
        // The frames around the control, outermost first, each preceded by the
        // block it belongs to.
        std::vector<const Control*> chain;
        for (const Control* p = c; p != nullptr; p = p->Parent()) chain.push_back(p);
        std::reverse(chain.begin(), chain.end());
        Piece* at = &window;
        for (const Control* link : chain) {
            auto block = block_of.find(link);
            if (block != block_of.end()) {
                at = &PartFor(*at, block->second);
                Grow(*at, PlaceInWindow(*link));
            }
            at = &PartFor(*at, link);
            if (link == c) {
                at->control = c;
            }
            // A frame is as large as it is drawn, whatever it holds.
            at->place = PlaceInWindow(*link);
            at->placed = true;
        }
    }
    std::vector<Control*> out;
    ReadPiece(window, out);
    return out;
}

bool TypedInto(const Control& c) {
    switch (c.GetKind()) {
        case Kind::Edit:
            return !static_cast<const Edit&>(c).read_only;
        case Kind::Memo:
            return !static_cast<const Memo&>(c).read_only;
        case Kind::StringGrid:
            return FirstEditableCell(static_cast<const StringGrid&>(c)).col >= 0;
        default:
            return false;
    }
}

RadioButton* GroupEntry(const RadioButton& r) {
    RadioButton* first = nullptr;
    for (Control* c : LayoutOrder(r.Owner())) {
        if (c->GetKind() != Kind::RadioButton || c->Parent() != r.Parent() || !c->Usable()) {
            continue;
        }
        auto* b = static_cast<RadioButton*>(c);
        if (b->Checked()) return b;
        if (first == nullptr) first = b;
    }
    return first;
}

std::vector<Control*> TabStops(const Form& f) {
    const std::vector<Control*> order = LayoutOrder(f);
    std::map<const Control*, RadioButton*> entry_of_group;
    for (Control* c : order) {
        if (c->GetKind() != Kind::RadioButton || !c->Usable()) continue;
        auto* b = static_cast<RadioButton*>(c);
        auto [it, fresh] = entry_of_group.try_emplace(c->Parent(), b);
        if (!fresh && b->Checked() && !it->second->Checked()) it->second = b;
    }
    std::vector<Control*> out;
    for (Control* c : order) {
        if (!c->Usable()) continue;
        switch (c->GetKind()) {
            case Kind::Edit:
                if (static_cast<Edit*>(c)->read_only) continue;
                break;
            case Kind::StringGrid:
                if (!TypedInto(*c)) continue;
                break;
            case Kind::RadioButton:
                if (entry_of_group[c->Parent()] != c) continue;
                break;
            default:
                break;
        }
        out.push_back(c);
    }
    return out;
}

Control* StartControl(const Form& f) {
    if (f.first_control != nullptr && f.first_control->Usable()) return f.first_control;
    const std::vector<Control*> stops = TabStops(f);
    for (Control* c : stops) {
        if (TypedInto(*c)) return c;
    }
    for (Control* c : stops) {
        if (c->GetKind() == Kind::RadioButton || c->GetKind() == Kind::CheckBox) return c;
    }
    // Never a command that Enter would run by surprise (a print), only the
    // one Enter runs anyway.
    for (Control* c : stops) {
        if (c->GetKind() == Kind::Button && static_cast<Button*>(c)->is_default) return c;
    }
    return stops.empty() ? nullptr : stops.front();
}

Cell FirstEditableCell(const StringGrid& g) {
    if (g.fixed_cols >= g.ColCount() || g.fixed_rows >= g.RowCount()) return {};
    return {std::max(g.fixed_cols, 0), std::max(g.fixed_rows, 0)};
}

Cell LastEditableCell(const StringGrid& g) {
    if (FirstEditableCell(g).col < 0) return {};
    return {g.ColCount() - 1, g.RowCount() - 1};
}

}  // namespace qex::ui
