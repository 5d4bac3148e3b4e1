#pragma once

// The widget of a picture control: it paints the image the model holds.

#include <QImage>
#include <QWidget>

#include "platform/controls.h"

namespace qex {

// A copy of the picture as a Qt image (32-bit RGB).
QImage ToQImage(const ui::Image& image);

class PictureWidget : public QWidget {
public:
    PictureWidget(ui::Picture& picture, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    ui::Picture& picture_;
};

}  // namespace qex
