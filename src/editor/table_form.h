#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The table of specifications.
class TTableForm : public ui::Form {
public:
    TTableForm() : ui::Form("TTableForm", "Table of Specifications") {}

    // Empties the table: no areas, no levels, no names, no item cells.
    void Reset1Click() {}
};

}  // namespace qex
