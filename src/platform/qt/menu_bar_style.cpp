/*
 * A proxy style that draws the menu bar's selected title pressed while the bar itself has the
 * keyboard, and draws everything else as the base style does.
 */
#include "platform/qt/menu_bar_style.h"

#include <QStyleOptionMenuItem>
#include <QWidget>

namespace qex {

void MenuBarStyle::drawControl(ControlElement element, const QStyleOption* option,
                               QPainter* painter, const QWidget* widget) const {
    if (element == CE_MenuBarItem && widget != nullptr && widget->hasFocus() &&
        option->state.testFlag(State_Selected)) {
        if (const auto* item = qstyleoption_cast<const QStyleOptionMenuItem*>(option)) {
            QStyleOptionMenuItem lit(*item);
            // Sunken is the state a title has while its menu is open, so the title lights as it
            // would then.
            lit.state |= State_Sunken;
            QProxyStyle::drawControl(element, &lit, painter, widget);
            return;
        }
    }
    QProxyStyle::drawControl(element, option, painter, widget);
}

}  // namespace qex
