#pragma once

namespace qex {

class TZelForm;
class TEditForm;
class TUserForm;
class TAboutForm;
class TCodeForm;
class TGenForm;
class TResultsForm;
class TGradeForm;
class TDiscForm;
class TSpearmanForm;
class TAckForm;
class TTableForm;
class TAnswerForm;
class TReportForm;
class TGraph;
class TSPSSform;

// The program's windows, created once at start-up and kept until exit. Windows
// read and write each other's controls and call each other's handlers through
// these pointers. A window that the running program does not have stays null.
struct ProgramWindows {
    TZelForm* ZelForm = nullptr;
    TEditForm* EditForm = nullptr;
    TUserForm* UserForm = nullptr;
    TAboutForm* AboutForm = nullptr;
    TCodeForm* CodeForm = nullptr;
    TGenForm* GenForm = nullptr;
    TResultsForm* ResultsForm = nullptr;
    TGradeForm* GradeForm = nullptr;
    TDiscForm* DiscForm = nullptr;
    TSpearmanForm* SpearmanForm = nullptr;
    TAckForm* AckForm = nullptr;
    TTableForm* TableForm = nullptr;
    TAnswerForm* AnswerForm = nullptr;
    TReportForm* ReportForm = nullptr;
    TGraph* Graph = nullptr;
    TSPSSform* SPSSform = nullptr;
};

ProgramWindows& W();

}  // namespace qex
