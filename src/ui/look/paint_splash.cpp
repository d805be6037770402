// SPDX-License-Identifier: GPL-3.0-or-later
// Paints the splash while the game is built and writes its pixels, 32-bit RGB
// compressed with qCompress, into a C++ source file that the game is linked
// with:
//   battenley_paint_splash OUTPUT.cpp
// Runs headless, with the game's fonts loaded as the game loads them.
#include <QByteArray>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QTextStream>

#include "ui/look/fonts.h"
#include "ui/look/pictures.h"

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QTextStream err(stderr);
    if (argc != 2) {
        err << "usage: battenley_paint_splash OUTPUT.cpp\n";
        return 2;
    }
    battenley::ui::loadGameFonts();
    // The splash's lettering: without its stand-in faces the picture would
    // be drawn in whatever fontconfig falls back on.
    for (const auto face :
         {battenley::ui::Face::TimesNewRoman, battenley::ui::Face::CopperplateGothicLight}) {
        const QString family = QFontInfo(battenley::ui::gameFont(face, 30)).family();
        if (!family.startsWith(QLatin1String("Liberation Serif"))
            && !family.startsWith(QLatin1String("C059")))
            err << "battenley_paint_splash: warning: the splash is lettered in " << family
                << " (install fonts-liberation2 and fonts-urw-base35)\n";
    }

    const QImage splash = battenley::ui::paintSplash().convertToFormat(QImage::Format_RGB32);
    QByteArray rows;
    for (int y = 0; y < splash.height(); ++y)
        rows.append(reinterpret_cast<const char*>(splash.constScanLine(y)), splash.width() * 4);
    const QByteArray packed = qCompress(rows, 9);

    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        err << "battenley_paint_splash: cannot write " << out.fileName() << '\n';
        return 1;
    }
    QTextStream code(&out);
    code << "// SPDX-License-Identifier: GPL-3.0-or-later\n"
            "// Written by battenley_paint_splash: the splash's pixels, 32-bit RGB\n"
            "// rows compressed with qCompress.\n"
            "#include <cstddef>\n\n"
            "namespace battenley::ui {\n\n"
            "extern const unsigned char kPaintedSplash[];\n"
            "extern const std::size_t kPaintedSplashSize;\n"
            "extern const int kPaintedSplashWidth;\n"
            "extern const int kPaintedSplashHeight;\n\n"
            "const unsigned char kPaintedSplash[] = {";
    for (qsizetype i = 0; i < packed.size(); ++i)
        code << (i % 16 == 0 ? "\n    " : " ")
             << static_cast<unsigned>(static_cast<unsigned char>(packed[i])) << ',';
    code << "\n};\nconst std::size_t kPaintedSplashSize = " << packed.size()
         << ";\nconst int kPaintedSplashWidth = " << splash.width()
         << ";\nconst int kPaintedSplashHeight = " << splash.height()
         << ";\n\n}  // namespace battenley::ui\n";
    code.flush();
    if (code.status() != QTextStream::Ok || !out.flush()) {
        err << "battenley_paint_splash: cannot write " << out.fileName() << '\n';
        return 1;
    }
    return 0;
}
