#pragma once

#include <functional>

#include <QImage>
#include <QPainter>

#include "platform/canvas/Canvas.h"

// The canvas of an image control: paints with QPainter into a persistent bitmap, without
// antialiasing, so what is drawn stays until it is drawn over; the widget only shows the bitmap.
class QtCanvas : public canvas::Canvas {
public:
    QtCanvas();
    // The bitmap, as large as the canvas (white where nothing was drawn).
    const QImage& image() const;
    // Called after every drawing call (the widget showing the bitmap schedules a repaint).
    void setOnPainted(std::function<void()> onPainted) { onPainted_ = std::move(onPainted); }

protected:
    void onResize(int width, int height) override;
    void drawLine(canvas::Point from, canvas::Point to) override;
    void drawRectangle(int left, int top, int right, int bottom) override;
    void drawEllipse(int left, int top, int right, int bottom) override;
    void drawText(int x, int y, const std::string& text) override;
    int measureWidth(const std::string& text) const override;
    int measureHeight(const std::string& text) const override;

private:
    void painted() const;
    bool ready() const; // the bitmap is there (made on first use) and not empty
    QPainter& painter();
    mutable QImage image_; // made on first use
    mutable QPainter painter_;
    std::function<void()> onPainted_;
};

namespace ui {
class Image;
}
class QLabel;
class QWidget;

// Makes every image control's canvas a QtCanvas.
void InstallQtImageCanvases();

// The widget of an image control: shows the bitmap of its QtCanvas, repainted after every drawing
// call; painting never draws the views.
QLabel* CreateCanvasImageWidget(ui::Image& image, QWidget* parent);
