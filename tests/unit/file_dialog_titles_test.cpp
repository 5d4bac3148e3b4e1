// Every open and save dialog says what it is for: its title is the caption of
// the command that opens it, never a bare "Open" or "Save As".
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/application.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "program_test.h"

namespace qex {
namespace {

class FileDialogTitles : public ProgramTest {};

TEST_F(FileDialogTitles, EachDialogIsTitledByItsCommand) {
    using Kind = ui::HeadlessBackend::AnswerKind;
    struct Case {
        const char* form;
        const char* control;
        Kind kind;
        const char* title;
    };
    const std::vector<Case> cases = {
        {"TEditForm", "Open1", Kind::Open, "Open QEX File"},
        {"TEditForm", "Insert1", Kind::Open, "Insert Text File into Data Window"},
        {"TEditForm", "InsertDataKey1", Kind::Open, "Insert Data & Answer Key from Text File"},
        {"TEditForm", "SaveData1", Kind::Save, "Save Data Only to Text File"},
        {"TEditForm", "SaveCommaDelimitedRawData1", Kind::Save, "Save Comma-Delimited Raw Data"},
        {"TEditForm", "SaveCommaDelimited01Data1", Kind::Save, "Save Comma-Delimited 01 Data"},
        {"TEditForm", "Save1", Kind::Save, "Save QEX File"},
        {"TGradeForm", "btn_read_ini", Kind::Open, "Read Saved Defaults"},
        {"TGraph", "Save1", Kind::Save, "Save Graph"},
        {"TSPSSform", "Button2", Kind::Save, "Save this SPSS Syntax"},
        {"TZelForm", "btn_saveresults", Kind::Save, "Save Results"},
        // F6; the menu's caption adds the size limit, the dialog does not.
        {"TZelForm", "SaveGradeReports1", Kind::Save, "Save Grade Reports"},
    };
    // Accepted data, so that the exports come as far as their dialogs.
    ui::App().Dispatch([] {
        static_cast<ui::MenuItem*>(ui::App().FindForm("TZelForm")->Find("SampleDataSet11"))
            ->Click();
    });
    ASSERT_TRUE(backend.messages.empty());
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.form) + "." + c.control);
        ui::Form* f = ui::App().FindForm(c.form);
        ASSERT_NE(f, nullptr);
        ui::Control* control = f->Find(c.control);
        ASSERT_NE(control, nullptr);
        const std::size_t before = backend.file_dialogs.size();
        backend.answers.push_back({c.kind, std::nullopt, false});  // Cancel
        ui::App().Dispatch([control] {
            if (control->GetKind() == ui::Kind::MenuItem) {
                static_cast<ui::MenuItem*>(control)->Click();
            } else {
                static_cast<ui::Button*>(control)->Click();
            }
        });
        ASSERT_EQ(backend.file_dialogs.size(), before + 1);
        EXPECT_EQ(backend.file_dialogs.back().title, c.title);
        EXPECT_TRUE(backend.answers.empty());
    }
    EXPECT_TRUE(backend.script_failure.empty());
}

}  // namespace
}  // namespace qex
