/*
 * Finds the print dialog's file-name box by its object name, or returns nullptr.
 */
#include "platform/qt/print_file_box.h"

#include <QLineEdit>
#include <QPrintDialog>

namespace qex {

QLineEdit* PrintToFileNameBox(QPrintDialog& dlg) {
    return dlg.findChild<QLineEdit*>(QStringLiteral("filename"));
}

}  // namespace qex
