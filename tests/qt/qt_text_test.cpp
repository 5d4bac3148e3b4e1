// Text reaches the screen, the clipboard and the printer as typed: the
// program's UTF-8 letters, and a stray byte as the Windows-1252 letter an
// older program meant by it.
#include "platform/qt/qt_text.h"

#include <gtest/gtest.h>

#include <QString>
#include <QStringView>
#include <string>

#include "platform/application.h"

namespace qex {
namespace {

TEST(QtTextLetters, LettersShowAsTyped) {
    struct Case {
        std::string model;
        QString shown;
    };
    const Case cases[] = {
        {"Jos\xC3\xA9", QStringView(u"Jos\u00E9").toString()},
        {"M\xC3\xBCller \xE2\x82\xAC \xF0\x9F\x98\x80",
         QStringView(u"M\u00FCller \u20AC \U0001F600").toString()},
        // A stray byte beside valid letters: only the stray byte is read as
        // Windows-1252, the letters around it stay.
        {"Zo\xC3\xAB \x80", QStringView(u"Zo\u00EB \u20AC").toString()},
        {"Jos\xE9", QStringView(u"Jos\u00E9").toString()},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ToQ(c.model), c.shown) << c.model;
        EXPECT_EQ(ToQ(FromQ(c.shown)), c.shown) << c.model;
    }
    EXPECT_EQ(FromQ(QStringView(u"Zo\u00EB").toString()), "Zo\xC3\xAB");
}

TEST(QtTextLetters, ClipboardKeepsTheLetters) {
    ui::App().SetClipboard("Zo\xC3\xAB\r\nM\xC3\xBCller");
    EXPECT_EQ(ui::App().Clipboard(), "Zo\xC3\xAB\nM\xC3\xBCller");
}

}  // namespace
}  // namespace qex
