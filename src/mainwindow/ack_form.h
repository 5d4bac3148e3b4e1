#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace qex {

// The acknowledgments.
class TAckForm : public ui::Form {
public:
    TAckForm() : ui::Form("TAckForm", "Acknowledgments") {}
};

}  // namespace qex
