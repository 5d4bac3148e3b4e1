#include "platform/qt/window_kind.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#ifdef QEX_HAVE_XCB
#include <xcb/xcb.h>
#include <xcb/xproto.h>
#endif

namespace qex {

namespace {

// Qt names a window's owner to the X server only as it maps the window:
// a window already on the screen gets the new owner written here, as Qt
// would have written it (only a dialog names one).
void WriteOwner(const QWindow& w) {
#ifdef QEX_HAVE_XCB
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr || x11->connection() == nullptr) return;
    xcb_connection_t* c = x11->connection();
    const auto id = static_cast<xcb_window_t>(w.winId());
    const QWindow* owner = w.transientParent();
    if (owner != nullptr && w.type() == Qt::Dialog) {
        const auto owner_id = static_cast<xcb_window_t>(owner->winId());
        xcb_change_property(c, XCB_PROP_MODE_REPLACE, id, XCB_ATOM_WM_TRANSIENT_FOR,
                            XCB_ATOM_WINDOW, 32, 1, &owner_id);
    } else {
        xcb_delete_property(c, id, XCB_ATOM_WM_TRANSIENT_FOR);
    }
    xcb_flush(c);
#else
    (void)w;
#endif
}

}  // namespace

void SetKindInPlace(QWidget& w, Qt::WindowFlags flags, QWindow* owner) {
    // Completed as QWidget::setWindowFlags completes them: a title bar with
    // buttons has a title and a window menu.
    if (flags.testFlag(Qt::CustomizeWindowHint) &&
        (flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                  Qt::WindowContextHelpButtonHint))) {
        flags |= Qt::WindowSystemMenuHint | Qt::WindowTitleHint;
        flags &= ~Qt::FramelessWindowHint;
    }
    // QWidget::setWindowFlags would hide a window on the screen and leave it
    // to be shown again. Shown again at once, before the window manager has
    // finished taking it off the screen, an X window can stay unmapped while
    // Qt counts it visible, and one that comes back is framed and placed anew.
    // The native window takes the new flags as it is; the widget only records
    // them.
    w.winId();
    w.overrideWindowFlags(flags);
    QWindow* handle = w.windowHandle();
    if (handle == nullptr) return;
    handle->setFlags(flags);
    handle->setTransientParent(owner);
    // The kind first: a window manager reads the kind again when the owner
    // changes.
    if (handle->isVisible()) WriteOwner(*handle);
}

}  // namespace qex
