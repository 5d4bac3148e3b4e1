#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The about box.
class TAboutForm : public ui::Form {
public:
    TAboutForm() : ui::Form("TAboutForm", "About QEX") {}
};

}  // namespace qex
