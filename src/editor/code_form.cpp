#include "editor/code_form.h"

#include <string>
#include <vector>

#include "dataset/edition.h"

namespace qex {

namespace {

const char* const kOptionLetters = "ABCDEFGH";

std::vector<std::string> KeyCodes(int highest, const std::string& indent) {
    std::vector<std::string> lines;
    for (int n = 1; n <= highest; ++n) {
        const std::string digit = std::to_string(n);
        lines.push_back(indent + digit + " = Option " + digit + " or Option " +
                        kOptionLetters[n - 1]);
    }
    return lines;
}

}  // namespace

TCodeForm::TCodeForm()
    : ui::Form("TCodeForm", "Help for Answer Key Codes and Include Item? Codes") {
    close_box = false;
    LayOut();
    // Enter closes the help at once: it starts on its button, not in the pane
    // whose text can be edited (which would take the Enter as a new line).
    first_control = &BitBtn1;
    Memo1.read_only = true;
    Memo1.fixed_pitch = true;
    Memo2.fixed_pitch = true;
    if (CurrentEdition().generator_help.codes_help_keys_only) {
        // The older program knows no include codes: only the key digits,
        // with 9 crediting every option.
        SetCaption("Answer Key Codes");
        std::vector<std::string> lines = {"DATA and ANSWER KEY CODES", std::string(27, '-')};
        for (std::string& l : KeyCodes(5, "   ")) lines.push_back(std::move(l));
        lines.push_back("");
        lines.push_back("   9 = Give credit to ALL options (i.e., 1, 2, 3, 4, and 5)");
        Memo1.SetLines(std::move(lines));
        Memo2.Hide();
        Memo1.bounds.width = 476;
    } else {
        std::vector<std::string> lines = {"DATA and ANSWER KEY CODES", std::string(25, '-')};
        for (std::string& l : KeyCodes(8, " ")) lines.push_back(std::move(l));
        Memo1.SetLines(std::move(lines));
        Memo2.SetLines({
            "  INCLUDE ITEM? Codes",
            "  -------------------",
            "",
            "  Y = Item is INCLUDED in Analysis",
            "",
            "  N = Item is EXCLUDED from Analysis",
            "",
            "  A = Alternative Correct Answers",
            "      Provided for Item",
        });
    }
    BitBtn1.is_default = true;
    BitBtn1.is_cancel = true;
    BitBtn1.closes_form = true;
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
}

void TCodeForm::LayOut() {
    client_width = 620;
    client_height = 260;
    Memo1.bounds = {12, 12, 280, 190};
    Memo2.bounds = {304, 12, 304, 190};
    BitBtn1.bounds = {255, 216, 110, 32};
}

void TCodeForm::BitBtn1Click() {
    Close();
}

}  // namespace qex
