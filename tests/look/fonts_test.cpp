// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/look/fonts.h"

#include <QFontInfo>
#include <QStringList>

#include <gtest/gtest.h>

namespace battenley::ui {
namespace {

TEST(GameFont, PixelSizeIsPointsAtNinetySixDpi)
{
    const struct {
        double points;
        int pixels;
    } cases[] = {{8.25, 11}, {9.75, 13}, {11.25, 15}, {12, 16}, {14, 19}, {21.75, 29}, {24, 32}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.points);
        const QFont font = gameFont(Face::MsSansSerif, c.points);
        EXPECT_EQ(font.pixelSize(), c.pixels);
        EXPECT_EQ(QFontInfo(font).pixelSize(), c.pixels);
    }
    EXPECT_EQ(defaultFont().pixelSize(), 11);
}

TEST(GameFont, CarriesWeightAndSlantButHeadingsStayLightSmallCaps)
{
    const QFont title = gameFont(Face::MonotypeCorsiva, 21.75, QFont::Normal, true);
    EXPECT_TRUE(title.italic());
    EXPECT_EQ(gameFont(Face::Arial, 12, QFont::Bold).weight(), QFont::Bold);
    EXPECT_EQ(gameFont(Face::Arial, 12).capitalization(), QFont::MixedCase);

    const QFont heading = gameFont(Face::CopperplateGothicLight, 24, QFont::Bold);
    EXPECT_EQ(heading.capitalization(), QFont::SmallCaps);
    EXPECT_EQ(heading.weight(), QFont::Light);
    EXPECT_EQ(heading.pixelSize(), 32);
}

// What each designed face becomes on a Debian machine set up for the game:
// the face itself where it is installed, else its free stand-in. Both the
// game's own fonts and a font asked for by name must land there.
TEST(GameFont, EveryDesignedFaceFindsItsStandIn)
{
    const struct {
        Face face;
        const char* designed;
        const char* standIn;
    } cases[] = {
        {Face::MsSansSerif, "MS Sans Serif", "Liberation Sans"},
        {Face::Arial, "Arial", "Liberation Sans"},
        {Face::ArialNarrow, "Arial Narrow", "Nimbus Sans Narrow"},
        {Face::TimesNewRoman, "Times New Roman", "Liberation Serif"},
        {Face::Tahoma, "Tahoma", "Tahoma"},  // Wine's outline Tahoma
        {Face::ComicSansMs, "Comic Sans MS", "Comic Neue"},
        {Face::MonotypeCorsiva, "Monotype Corsiva", "Z003"},
        {Face::CopperplateGothicLight, "Copperplate Gothic Light", "C059"},
        {Face::CalistoMt, "Calisto MT", "P052"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.designed);
        QFont byName(QString::fromLatin1(c.designed));
        byName.setPixelSize(16);
        for (const QFont& font : {gameFont(c.face, 12), byName}) {
            const QString family = QFontInfo(font).family();
            // fontconfig may append the foundry: "Nimbus Sans Narrow [urw]".
            EXPECT_TRUE(family.startsWith(QLatin1String(c.designed))
                        || family.startsWith(QLatin1String(c.standIn)))
                << family.toStdString();
        }
    }
}

}  // namespace
}  // namespace battenley::ui
