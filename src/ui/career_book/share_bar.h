// SPDX-License-Identifier: GPL-3.0-or-later
// A share shown as a bar with its figure written across it. The figure is
// written twice, clipped to the filled part and to the empty part, each time
// in the colour that reads best on the ground under it, so that a figure
// cut by the end of the bar is legible on both sides, whatever the style.
#pragma once

#include <QColor>
#include <QProgressBar>

namespace battenley::ui::career_book {

// The contrast ratio of two colours, from 1 (none) to 21 (black on white),
// as accessibility guidelines measure it.
double contrastRatio(const QColor& a, const QColor& b);

// The first of `preferred`, black and white that reads on `ground` at
// 4.5 : 1, the ratio asked of body text; failing all, the best of them.
QColor readableOn(const QColor& ground, const QColor& preferred);

class ShareBar : public QProgressBar {
    Q_OBJECT
public:
    explicit ShareBar(QWidget* parent = nullptr);

    // The filled part, in the widget's coordinates.
    QRect filledRect() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

}  // namespace battenley::ui::career_book
