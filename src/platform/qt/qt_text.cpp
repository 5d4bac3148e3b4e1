/*
 * Converts text between the window layer and Qt and turns layer notations into Qt's. ToQ and FromQ
 * carry strings across as UTF-8, and StripMnemonics gives the text a person reads of a caption.
 * QtFileFilter rewrites a bar-separated filter into Qt's ";;" form, with
 * DescriptionWithoutPatterns cleaning each description. ShortcutFromKey names a key press with
 * KeyName and then adds the modifier prefixes.
 */
#include "platform/qt/qt_text.h"

#include <QStringList>
#include <cstdio>

#include "base/utf8_text.h"
#include "platform/controls.h"

namespace qex {

QString ToQ(const std::string& s) {
    // Valid input is converted directly; only invalid input pays for the repaired copy that
    // utf8::ToValid makes.
    if (utf8::IsValid(s)) return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
    const std::string valid = utf8::ToValid(s);
    return QString::fromUtf8(valid.data(), static_cast<qsizetype>(valid.size()));
}

std::string FromQ(const QString& s) {
    // toStdString encodes as UTF-8, so a string that needed repair in ToQ comes back as valid
    // UTF-8 rather than as its original bytes.
    return s.toStdString();
}

std::string StripMnemonics(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    // Traced: "&&Save" gives "&Save", "&File" gives "File", "&&&x" gives "&x", and a lone "&" at
    // the end is dropped.
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&') {
            if (i + 1 < caption.size() && caption[i + 1] == '&') {
                out += '&';
                ++i;
            }
            continue;
        }
        out += caption[i];
    }
    return out;
}

namespace {

// "Text files (*.txt,*.dat)" -> "Text files": Qt reads the patterns from the
// last parenthesised part, so the description must not bring its own.
QString DescriptionWithoutPatterns(QString d) {
    d = d.trimmed();
    if (d.endsWith(')')) {
        const qsizetype open = d.lastIndexOf('(');
        // Requiring open > 0 keeps a description that begins with '(' (such as "(*.txt)") whole
        // instead of emptying it.
        if (open > 0) d = d.left(open).trimmed();
    }
    return d;
}

}  // namespace

QString QtFileFilter(const std::string& filter) {
    const QStringList parts = ToQ(filter).split('|');
    QStringList entries;
    // Parts pair up as description then patterns; with an odd count, the last description has no
    // patterns and is ignored.
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns;
        for (QString p : parts[i + 1].split(';', Qt::SkipEmptyParts)) {
            p = p.trimmed();
            if (p.isEmpty()) continue;
            // Semicolons separate patterns and blanks are dropped: "Text|*.txt; *.dat" gives "Text
            // (*.txt *.dat)", and an entry with no pattern left is skipped.
            patterns << (p == "*.*" ? QStringLiteral("*") : p);
        }
        if (patterns.isEmpty()) continue;
        QString desc = DescriptionWithoutPatterns(parts[i]);
        // With an empty description, "|*.log" becomes "*.log (*.log)".
        if (desc.isEmpty()) desc = patterns.join(' ');
        entries << desc + " (" + patterns.join(' ') + ")";
    }
    return entries.join(";;");
}

namespace {

std::string KeyName(int key) {
    // Qt's F-key codes are consecutive, so Key_F12 gives "F12".
    if (key >= Qt::Key_F1 && key <= Qt::Key_F35) return "F" + std::to_string(key - Qt::Key_F1 + 1);
    if ((key >= Qt::Key_A && key <= Qt::Key_Z) || (key >= Qt::Key_0 && key <= Qt::Key_9)) {
        // Qt's codes for A–Z and 0–9 equal their ASCII letters, so the name is the uppercase
        // letter or the digit itself.
        return std::string(1, static_cast<char>(key));
    }
    switch (key) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
            return "Enter";
        case Qt::Key_Escape:
            return "Esc";
        case Qt::Key_Insert:
            return "Ins";
        case Qt::Key_Delete:
            return "Del";
        case Qt::Key_Home:
            return "Home";
        case Qt::Key_End:
            return "End";
        case Qt::Key_PageUp:
            return "PgUp";
        case Qt::Key_PageDown:
            return "PgDn";
        case Qt::Key_Left:
            return "Left";
        case Qt::Key_Right:
            return "Right";
        case Qt::Key_Up:
            return "Up";
        case Qt::Key_Down:
            return "Down";
        case Qt::Key_Space:
            return "Space";
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return "Tab";
        case Qt::Key_Backspace:
            return "BkSp";
        default:
            break;
    }
    // Space (0x20) is named in the switch above; a modifier key pressed alone falls through to "".
    if (key > 0x20 && key < 0x7f) return std::string(1, static_cast<char>(key));
    return {};
}

}  // namespace

std::string ShortcutFromKey(int key, Qt::KeyboardModifiers modifiers) {
    const std::string name = KeyName(key);
    if (name.empty()) return {};
    const bool ctrl = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    const bool shift = modifiers.testFlag(Qt::ShiftModifier);
    const bool function_key = key >= Qt::Key_F1 && key <= Qt::Key_F35;
    // Shift+A and a bare Tab count as typing; Shift+Enter is not a shortcut either.
    if (!ctrl && !alt && !function_key) {
        if ((name == "Enter" || name == "Esc") && !shift) return name;
        return {};
    }
    std::string out;
    if (ctrl) out += "Ctrl+";
    if (alt) out += "Alt+";
    if (shift) out += "Shift+";
    // Prefixes are always written Ctrl, Alt, Shift in that order before NormalizeShortcut:
    // Ctrl+Shift+F11 stays "Ctrl+Shift+F11".
    return ui::NormalizeShortcut(out + name);
}

}  // namespace qex
