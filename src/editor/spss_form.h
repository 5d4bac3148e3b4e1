#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// Help on inserting text files.
class TSPSSform : public ui::Form {
public:
    TSPSSform() : ui::Form("TSPSSform", "TEXT File Insert (and SPSS file-save) Help") {}
};

}  // namespace qex
