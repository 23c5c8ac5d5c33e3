/*
 * Converts between a stored icon and a QImage. A stored icon holds a per-pixel mask plus three
 * colour bytes per pixel, row by row. toImage copies mask and colours straight across. fromImage
 * first fits any picture into the square, then masks pixels by alpha and flattens the rest onto a
 * background colour.
 */
#include "toolkit/IconImage.h"

#include <QPainter>

namespace qb::toolkit {
namespace {

constexpr int Size = model::Icon::Size;
// Below this opacity a pixel is left out of the icon's shape.
constexpr int OpaqueThreshold = 128;

std::size_t pixelIndex(int x, int y)
{
    // Row-major: pixel (x, y) sits at y * Size + x, and its colour starts at three times that
    // index in icon.rgb.
    return static_cast<std::size_t>(y * Size + x);
}

// Scales the picture into a transparent 32x32 square, centred.
QImage fitted(const QImage& image)
{
    QImage square(Size, Size, QImage::Format_ARGB32);
    square.fill(Qt::transparent);
    if (image.isNull())
        return square;
    QImage scaled = image;
    if (image.width() != Size || image.height() != Size)
        scaled = image.scaled(Size, Size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter painter(&square);
    painter.drawImage((Size - scaled.width()) / 2, (Size - scaled.height()) / 2, scaled);
    return square;
}

int blend(int top, int bottom, int alpha)
{
    // Rounds to the nearest value: top 200, bottom 128, alpha 192 gives (38400 + 8064 + 127) / 255
    // = 182.
    return (top * alpha + bottom * (255 - alpha) + 127) / 255;
}

} // namespace

QImage toImage(const model::Icon& icon)
{
    QImage image(Size, Size, QImage::Format_ARGB32);
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const std::size_t i = pixelIndex(x, y);
            const auto* rgb = &icon.rgb[i * 3];
            image.setPixel(x, y, icon.transparent[i] ? 0u : qRgba(rgb[0], rgb[1], rgb[2], 255));
        }
    }
    return image;
}

model::Icon fromImage(const QImage& image, const QColor& background)
{
    const QImage square = fitted(image.convertToFormat(QImage::Format_ARGB32));
    model::Icon icon;
    for (int y = 0; y < Size; ++y) {
        for (int x = 0; x < Size; ++x) {
            const QRgb pixel = square.pixel(x, y);
            const std::size_t i = pixelIndex(x, y);
            const int alpha = qAlpha(pixel);
            // Alpha 127 is masked, while alpha 128 is kept and blended about half onto the
            // background.
            icon.transparent[i] = alpha < OpaqueThreshold;
            if (icon.transparent[i])
                continue; // stored as black under the mask
            icon.rgb[i * 3] = static_cast<std::uint8_t>(blend(qRed(pixel), background.red(), alpha));
            icon.rgb[i * 3 + 1] = static_cast<std::uint8_t>(blend(qGreen(pixel), background.green(), alpha));
            icon.rgb[i * 3 + 2] = static_cast<std::uint8_t>(blend(qBlue(pixel), background.blue(), alpha));
        }
    }
    return icon;
}

} // namespace qb::toolkit
