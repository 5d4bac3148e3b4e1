// The QEX330 edition of the program with its Qt windows.

#include "dataset/edition.h"
#include "mainwindow/startup.h"
#include "platform/qt/qt_program.h"

int main(int argc, char** argv) {
    return qex::RunQtProgram(argc, argv, []() -> qex::ui::Form& {
        return qex::StartProgram(qex::EditionFor(qex::EditionId::QEX330));
    });
}
