// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the game's window icon as the PNG files of the hicolor icon theme:
//   battenley_make_icons OUTPUT_FOLDER SIZE...
// gives OUTPUT_FOLDER/<SIZE>x<SIZE>/apps/battenley.png for each size.
// Runs headless: the picture is painted by code, no display is needed.
#include "ui/look/pictures.h"

#include <QDir>
#include <QGuiApplication>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QString>
#include <QTextStream>

#include <charconv>
#include <cstring>

namespace {

bool parseSide(const char* text, int& side)
{
    const char* end = text + std::strlen(text);
    const auto [rest, error] = std::from_chars(text, end, side);
    return error == std::errc() && rest == end && side > 0 && side <= 1024;
}

// The icon at exactly side x side: the nearest size the icon carries,
// smoothly scaled when it carries none that fits exactly.
QImage iconAt(const QIcon& icon, int side)
{
    const QSize size(side, side);
    QImage image = icon.pixmap(size, 1.0).toImage();
    if (image.size() != size) {
        image = image.scaled(size, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    }
    return image.convertToFormat(QImage::Format_ARGB32);
}

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc < 3) {
        err << "usage: battenley_make_icons OUTPUT_FOLDER SIZE...\n";
        return 2;
    }

    const QIcon icon = battenley::ui::windowIcon();
    const QDir output(QString::fromLocal8Bit(argv[1]));
    for (int i = 2; i < argc; ++i) {
        int side = 0;
        if (!parseSide(argv[i], side)) {
            err << "not an icon size: " << argv[i] << '\n';
            return 2;
        }
        const QString folder = QStringLiteral("%1x%1/apps").arg(side);
        const QString file = output.filePath(folder + QStringLiteral("/battenley.png"));
        if (!output.mkpath(folder) || !iconAt(icon, side).save(file, "PNG")) {
            err << "cannot write " << file << '\n';
            return 1;
        }
    }
    return 0;
}
