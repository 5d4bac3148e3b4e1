#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The random data generator's settings.
class TGenForm : public ui::Form {
public:
    TGenForm() : ui::Form("TGenForm", "Data Generation Information") {}
};

}  // namespace qex
