#include "platform/qt/qt_fonts.h"

#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <cmath>

#include "platform/qt/qt_text.h"

namespace qex {

namespace {

// Measured at a size where a difference of a fraction of a pixel between two
// characters still shows.
constexpr int kMeasureSize = 24;

// Fixed-pitch faces common on desktops, in the order they are preferred after
// the one a window asks for. The first is the one the setup script installs.
const char* const kPreferred[] = {"DejaVu Sans Mono", "Liberation Mono", "Noto Sans Mono",
                                  "Nimbus Mono PS",   "Noto Mono",       "FreeMono",
                                  "Courier",          "monospace"};

// "Nimbus Mono PS [urw]" names the family "Nimbus Mono PS" of one foundry.
QString WithoutFoundry(const QString& family) {
    const qsizetype bracket = family.indexOf(QLatin1String(" ["));
    return bracket > 0 ? family.left(bracket) : family;
}

// The installed family that a request for `family` is drawn in.
QString ResolvedFamily(const QString& family) {
    QFont f(family, kMeasureSize);
    f.setStyleHint(QFont::TypeWriter);
    return QFontInfo(f).family();
}

// The family `family` resolves to when that is a fixed-pitch face; with
// `exact`, only when it is `family` itself rather than a stand-in.
QString FixedPitchCandidate(const QString& family, bool exact) {
    if (family.isEmpty()) return {};
    const QString resolved = ResolvedFamily(family);
    if (exact &&
        WithoutFoundry(resolved).compare(WithoutFoundry(family), Qt::CaseInsensitive) != 0) {
        return {};
    }
    return AdvancesAlike(QFont(resolved, kMeasureSize)) ? resolved : QString();
}

QString ChooseFixedPitchFamily(const QString& family) {
    if (QString found = FixedPitchCandidate(family, true); !found.isEmpty()) return found;
    for (const char* name : kPreferred) {
        // A generic name stands for whatever the system maps it to.
        const bool generic = QLatin1String(name) == QLatin1String("monospace");
        if (QString found = FixedPitchCandidate(QString::fromLatin1(name), !generic);
            !found.isEmpty()) {
            return found;
        }
    }
    const QString system = QFontInfo(QFontDatabase::systemFont(QFontDatabase::FixedFont)).family();
    if (QString found = FixedPitchCandidate(system, false); !found.isEmpty()) return found;
    for (const QString& installed : QFontDatabase::families()) {
        if (QString found = FixedPitchCandidate(installed, true); !found.isEmpty()) return found;
    }
    // No face measures fixed pitch: the system's best offer.
    return system;
}

}  // namespace

bool AdvancesAlike(const QFont& f) {
    const QFontMetricsF fm(f);
    const double first = fm.horizontalAdvance(QLatin1Char('i'));
    if (first <= 0) return false;
    for (const char c : {'W', '0', ' '}) {
        if (std::abs(fm.horizontalAdvance(QLatin1Char(c)) - first) > 0.01) return false;
    }
    return true;
}

QString FixedPitchFamily(const QString& family) {
    // The fonts of a desktop do not change while the program runs; the choice
    // is measured once for each name.
    static QPointer<QCoreApplication> measured_for;
    static QHash<QString, QString> chosen;
    if (measured_for != QCoreApplication::instance()) {
        chosen.clear();
        measured_for = QCoreApplication::instance();
    }
    auto it = chosen.find(family);
    if (it == chosen.end()) it = chosen.insert(family, ChooseFixedPitchFamily(family));
    return *it;
}

QFont FixedPitchFont(const std::string& family, int size, bool bold, bool italic) {
    QFont f(FixedPitchFamily(ToQ(family)), size > 0 ? size : 10);
    f.setStyleHint(QFont::TypeWriter);
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QFont ShownFont(const ui::FontSpec& wanted) {
    if (wanted.name == ui::FontSpec{}.name) {
        return FixedPitchFont(wanted.name, wanted.size, wanted.bold, wanted.italic);
    }
    QFont f(ToQ(wanted.name), wanted.size > 0 ? wanted.size : 10);
    f.setBold(wanted.bold);
    f.setItalic(wanted.italic);
    return f;
}

}  // namespace qex
