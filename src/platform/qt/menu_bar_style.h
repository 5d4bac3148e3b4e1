#pragma once

// The style of a window's menu bar.

#include <QProxyStyle>

namespace qex {

// The menu bar shows which menu is active while the keyboard is in it (Alt
// pressed alone, or a menu closed by Esc): the style draws a title lit only
// while its menu is open, and a lit title is what a user looks for.
class MenuBarStyle : public QProxyStyle {
public:
    void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                     const QWidget* widget) const override;
};

}  // namespace qex
