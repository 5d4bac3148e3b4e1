/*
 * Converts a model image to a Qt image, and paints a picture control from it, converting afresh on
 * each paint.
 */
#include "platform/qt/picture_widget.h"

#include <QPainter>

namespace qex {

QImage ToQImage(const ui::Image& image) {
    if (image.Empty()) return {};
    QImage out(image.width, image.height, QImage::Format_RGB32);
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
        // Alpha is forced to 0xFF, as Format_RGB32 expects; the low 24 bits of the pixel give its
        // colour.
        for (int x = 0; x < image.width; ++x) row[x] = 0xFF000000u | image.At(x, y);
    }
    return out;
}

PictureWidget::PictureWidget(ui::Picture& picture, QWidget* parent)
    : QWidget(parent), picture_(picture) {
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureWidget::paintEvent(QPaintEvent* /*e*/) {
    QPainter p(this);
    const QImage img = ToQImage(picture_.GetImage());
    p.fillRect(rect(), palette().window());
    if (img.isNull()) return;
    // Drawn at its own size; a picture made for other bounds is scaled to fit.
    if (img.size() == size()) {
        p.drawImage(0, 0, img);
    } else {
        p.setRenderHint(QPainter::SmoothPixmapTransform);
        // Proportions are kept, so a 200x100 image in a 100x100 widget draws at 100x50, at the top
        // left.
        p.drawImage(QRect(QPoint(0, 0), img.size().scaled(size(), Qt::KeepAspectRatio)), img);
    }
}

}  // namespace qex
