// SPDX-License-Identifier: GPL-3.0-or-later
// The splash as painted when the game was built: the first window shows
// without waiting for the font database.
#include <QByteArray>
#include <QImage>

#include <cstddef>
#include <cstring>

#include "ui/look/pictures.h"

namespace battenley::ui {

// Written by battenley_paint_splash into the build folder: the pixels, 32-bit
// RGB, compressed with qCompress (zlib; no image plug-in is needed to read it).
extern const unsigned char kPaintedSplash[];
extern const std::size_t kPaintedSplashSize;
extern const int kPaintedSplashWidth;
extern const int kPaintedSplashHeight;

QPixmap splashPicture()
{
    const QByteArray pixels =
        qUncompress(kPaintedSplash, static_cast<qsizetype>(kPaintedSplashSize));
    QImage image(kPaintedSplashWidth, kPaintedSplashHeight, QImage::Format_RGB32);
    const qsizetype row = qsizetype(kPaintedSplashWidth) * 4;
    if (pixels.size() != row * kPaintedSplashHeight)
        return {};
    for (int y = 0; y < kPaintedSplashHeight; ++y)
        std::memcpy(image.scanLine(y), pixels.constData() + y * row, static_cast<std::size_t>(row));
    return QPixmap::fromImage(std::move(image));
}

}  // namespace battenley::ui
