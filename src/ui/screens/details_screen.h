// SPDX-License-Identifier: GPL-3.0-or-later
// The player's details: name, city, state and country. Never closed in a
// run: the promotions and the saved game read the details here.
#pragma once

#include <QLineEdit>

#include "core/career_record.h"
#include "ui/designs/details_design.h"
#include "ui/screens/screen.h"

namespace battenley::ui {

class DetailsScreen : public Screen {
    Q_OBJECT
public:
    static constexpr ScreenId kId = ScreenId::Details;
    static constexpr const WindowDesign& kDesign = details_design::window;

    explicit DetailsScreen(ScreenHost& host);

    // The four boxes as typed.
    HomeDetails details() const;
    void setDetails(const HomeDetails& details);

protected:
    void closeBoxPressed() override;
    // Every new career starts in the Name box with its text selected, so
    // typing a new name replaces the last one wherever the caret was left.
    void showEvent(QShowEvent* event) override;

private:
    void confirmDetails();

    QLineEdit* nameBox_;
    QLineEdit* cityBox_;
    QLineEdit* stateBox_;
    QLineEdit* countryBox_;
};

}  // namespace battenley::ui
