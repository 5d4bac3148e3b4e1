#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The chart window.
class TGraph : public ui::Form {
public:
    TGraph() : ui::Form("TGraph", "Graph") {}
};

}  // namespace qex
