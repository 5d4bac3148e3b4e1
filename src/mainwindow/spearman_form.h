#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The Spearman-Brown calculator.
class TSpearmanForm : public ui::Form {
public:
    TSpearmanForm() : ui::Form("TSpearmanForm", "Spearman-Brown Prophecy Formula") {}
};

}  // namespace qex
