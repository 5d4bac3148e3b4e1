#include "editor/validation.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "base/text_convert.h"
#include "base/utf8_text.h"
#include "datafiles/data_export.h"
#include "dataset/data_set.h"
#include "dataset/edition.h"
#include "editor/edit_form.h"
#include "mainwindow/program_windows.h"
#include "platform/application.h"

namespace qex {

namespace {

// One character converted as a number: only "0" to "9" pass. Positions count
// characters from 1; a position beyond the end of the text is no digit.
std::optional<int> DigitAt(const std::string& s, int pos) {
    if (pos < 1) return std::nullopt;
    const int digit = utf8::DigitAt(s, static_cast<std::size_t>(pos));
    if (digit < 0) return std::nullopt;
    return digit;
}

// The character at position pos (from 1) when it is a one-byte character, else
// '\0': the include codes that mean anything are all ASCII.
char CharAt(const std::string& s, int pos) {
    if (pos < 1) return '\0';
    const std::string_view c = utf8::At(s, static_cast<std::size_t>(pos));
    return c.size() == 1 ? c[0] : '\0';
}

std::string KeyMessage(int item, int max_options) {
    return "Check Item #" + std::to_string(item) +
           ". All ANSWER KEY values should be single digit integers between 1 and " +
           std::to_string(max_options) +
           " (you may want to change the Maximum # Options in the Options Menu)";
}

std::string OptionsMessage(int item, int max_options) {
    return "Check Item #" + std::to_string(item) +
           ". All # OPTIONS values should be single digit integers between 1 and " +
           std::to_string(max_options) +
           " (you may want to change the Maximum Number of Options in the Options Menu)";
}

class Validator {
public:
    explicit Validator(bool& error) : error_(error), f_(*W().EditForm), d_(ds()) {}

    void Run() {
        CopyTexts();
        if (!Counts()) return;
        if (!LabelLength()) return;
        IncludeCodes();
        if (!Keys()) return;
        if (!OptionCounts()) return;
        if (!DataLines()) return;
        for (int e = 1; e <= d_.num_examinees; ++e) d_.examinees.write(e).number = e;
        for (int i = 1; i <= d_.num_items; ++i) d_.items.write(i).number = i;
        if (!RightWrongOptions()) return;
        if (CurrentEdition().old_validation_texts) ResponsesWithinOptions();
    }

private:
    bool Fail(const std::string& message, ui::Control* focus) {
        ui::ShowMessage(message);
        if (focus != nullptr) f_.SetFocus(*focus);
        error_ = true;
        return false;
    }

    // A fault in one item of a code (the key, the option counts): the caret
    // stands at that item's character with nothing selected, so that the next
    // key mends that item and never replaces the whole code.
    bool FailAtItem(const std::string& message, ui::Edit& code, int item) {
        ui::ShowMessage(message);
        f_.SetFocusAt(code, static_cast<std::size_t>(item - 1));
        error_ = true;
        return false;
    }

    void CopyTexts() {
        d_.title = CutText(f_.txt_title.Text(), kTitleLength);
        d_.comments = CutText(f_.txt_comments.Text(), kTitleLength);
        d_.missing_data = f_.txt_missing_data.Text();
        d_.answer_key = f_.txt_answer_key.Text();
        d_.options = f_.txt_options.Text();
        d_.include = f_.txt_include.Text();
    }

    bool Counts() {
        const auto cases = TryStrToInt(f_.txt_cases.Text());
        if (!cases) return Fail("Number of Examinees must be an integer", &f_.txt_cases);
        d_.num_examinees = *cases;
        if (d_.num_examinees < 1 || d_.num_examinees > d_.max_examinees) {
            return Fail(
                "Number of Examinees must be between 1 and " + std::to_string(d_.max_examinees),
                &f_.txt_cases);
        }
        const auto items = TryStrToInt(f_.txt_items.Text());
        if (!items) return Fail("Number of Items must be an integer", &f_.txt_items);
        d_.num_items = *items;
        const int max_items = CurrentEdition().max_items;
        if (d_.num_items < 1 || d_.num_items > max_items) {
            return Fail("Number of Items must be between 1 and " + std::to_string(max_items),
                        &f_.txt_items);
        }
        return true;
    }

    bool LabelLength() {
        const auto length = TryStrToInt(f_.txt_label_length.Text());
        if (!length) {
            return Fail("Length of Examinee ID Label must be an integer", &f_.txt_label_length);
        }
        d_.label_length = *length;
        bool bad = false;
        if (d_.label_length < 0) {
            Fail("Length of Examinee ID Label must be positive value", &f_.txt_label_length);
            bad = true;
        }
        // Wide enough for any typed length: the sum of two ints can overflow.
        if (static_cast<long long>(d_.label_length) + d_.num_items > kMaxLineLength) {
            Fail(
                "Length of Examinee ID Label plus data must be less than 105 -- maximum label "
                "length here must be < " +
                    std::to_string(kMaxLineLength - d_.num_items),
                &f_.txt_label_length);
            bad = true;
        }
        return !bad;
    }

    void IncludeCodes() {
        if (d_.include.empty() && CurrentEdition().validation_fills_include) {
            d_.include = std::string(static_cast<std::size_t>(d_.num_items), 'Y');
            f_.txt_include.SetText(d_.include);
        }
        int included = 0;
        for (int i = 1; i <= d_.num_items; ++i) {
            const char c = CharAt(d_.include, i);
            const bool in = c == 'Y' || c == 'y' || c == 'A' || c == 'a' || c == ' ';
            d_.item_included[i] = in ? 1 : 0;
            if (in) ++included;
        }
        d_.num_included_items = included;
    }

    bool Keys() {
        const int max = d_.max_options;
        for (int i = 1; i <= d_.num_items; ++i) {
            const auto key = DigitAt(d_.answer_key, i);
            if (!key) return FailAtItem(KeyMessage(i, max), f_.txt_answer_key, i);
            d_.item_key[i] = static_cast<std::int8_t>(*key);
        }
        for (int i = 1; i <= d_.num_items; ++i) {
            const int key = d_.item_key[i];
            if ((key > max || key < 1) && key != 9) {
                if (CurrentEdition().old_validation_texts && key > max) {
                    return FailAtItem("All Answer values should be single digit integers < " +
                                          std::to_string(max),
                                      f_.txt_answer_key, i);
                }
                return FailAtItem(KeyMessage(i, max), f_.txt_answer_key, i);
            }
        }
        // An item coded blank is included like "Y", so it is scored against its
        // key as well; items coded "A" keep their alternative answers. An item
        // scored by its key alone has no alternatives any more: coded A again,
        // it needs them set again.
        for (int i = 1; i <= d_.num_items; ++i) {
            const char c = CharAt(d_.include, i);
            if (c == 'Y' || c == 'y' || c == ' ') {
                d_.accepted_answers[i].fill(d_.item_key[i]);
                d_.alternatives_set[i] = false;
            }
        }
        return true;
    }

    bool OptionCounts() {
        if (d_.options.empty()) {
            d_.options = std::string(static_cast<std::size_t>(d_.num_items), '5');
            f_.txt_options.SetText(d_.options);
        }
        const int max = d_.max_options;
        for (int i = 1; i <= d_.num_items; ++i) {
            const auto count = DigitAt(d_.options, i);
            if (!count) return FailAtItem(OptionsMessage(i, max), f_.txt_options, i);
            d_.item_num_options[i] = static_cast<std::int8_t>(*count);
        }
        int largest = 0;
        for (int i = 1; i <= d_.num_items; ++i) {
            const int count = d_.item_num_options[i];
            if (count > max || count < 1) {
                if (CurrentEdition().old_validation_texts && count > max) {
                    return FailAtItem(
                        "All Number of Options values should be single digit integers <= " +
                            std::to_string(max),
                        f_.txt_options, i);
                }
                return FailAtItem(OptionsMessage(i, max), f_.txt_options, i);
            }
            largest = std::max(largest, count);
        }
        d_.max_item_options = largest;
        return true;
    }

    bool DataLines() {
        const int n = d_.num_items;
        const int N = d_.num_examinees;
        const int L = d_.label_length;
        for (int e = 1; e <= N; ++e) {
            d_.examinees.write(e).label.clear();
            std::ranges::fill(d_.responses.write(e).first(n), std::int8_t{0});
        }
        const auto& lines = f_.MemoData.Lines();
        std::size_t count = lines.size();
        if (count > 0 && lines.back().empty()) --count;
        if (count > static_cast<std::size_t>(N)) {
            return Fail(
                "Number of Data Lines greater than Number of Examinees -- you might also check for "
                "blank lines at the end of the data.",
                &f_.txt_cases);
        }
        if (count < static_cast<std::size_t>(N)) {
            return Fail("Number of Data Lines less than Number of Examinees", &f_.txt_cases);
        }
        for (int e = 1; e <= N; ++e) {
            const std::string& line = lines[static_cast<std::size_t>(e - 1)];
            // The label is the first L characters, however many bytes they take;
            // the responses are the characters after it, each an ASCII digit.
            const auto [label, responses] = utf8::SplitAt(line, static_cast<std::size_t>(L));
            d_.examinees.write(e).label = std::string(label);
            const std::span<std::int8_t> row = d_.responses.write(e).first(n);
            // Digits are taken up to the first character that is none (a
            // line too short ends in one), as far as the row is then filled.
            const std::size_t have = std::min(row.size(), responses.size());
            std::size_t at = 0;
            for (; at < have; ++at) {
                const auto digit = static_cast<unsigned char>(responses[at] - '0');
                if (digit > 9) break;
                row[at] = static_cast<std::int8_t>(digit);
            }
            if (at < row.size()) {
                return Fail("All Data values should be single digit integers. Check Case #" +
                                std::to_string(e) + " (and maybe others)",
                            nullptr);
            }
        }
        return true;
    }

    bool RightWrongOptions() {
        if (!d_.right_wrong_data) return true;
        for (int i = 1; i <= d_.num_items; ++i) {
            if (d_.item_num_options[i] > 2) {
                return FailAtItem(
                    "For Right-Wrong data, the number of options must be less than or equal to 2 "
                    "(see Item #" +
                        std::to_string(i) + ", and maybe others)",
                    f_.txt_options, i);
            }
        }
        return true;
    }

    // The older program also refuses a response above its item's number of
    // options, once for every such line.
    void ResponsesWithinOptions() {
        const auto missing = TryStrToInt(d_.missing_data);
        for (int e = 1; e <= d_.num_examinees; ++e) {
            for (int i = 1; i <= d_.num_items; ++i) {
                const int r = d_.responses[e][i];
                if (r > d_.item_num_options[i] && (!missing || r != *missing)) {
                    ui::ShowMessage(
                        "Data values must be less than the number of options. Check Case #" +
                        std::to_string(e) + " (and maybe others)");
                    error_ = true;
                    break;
                }
            }
        }
    }

    bool& error_;
    TEditForm& f_;
    DataSet& d_;
};

}  // namespace

void ValidateEditorData(bool& Error) {
    DataSet& d = ds();
    // The editor's fields replace the data set from here on, so alternative
    // answers set for the data the editor held before are no longer theirs.
    if (d.alternatives_of_earlier_data) {
        d.alternatives_set.fill(false);
        d.alternatives_of_earlier_data = false;
    }
    Validator(Error).Run();
    // What the raw export writes: the data as accepted now, whole.
    if (!Error) KeepAcceptedDataSet(ds());
}

}  // namespace qex
