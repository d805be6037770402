// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/shared/career_in_play.h"

namespace battenley::ui {

// begin and end emit no changed(): only load, change and showChanges tell the screens.
void CareerInPlay::begin()
{
    record_ = CareerRecord();
    home_ = HomeDetails();
    place_ = history::CareerId::None;
    inPlay_ = true;
}

void CareerInPlay::end()
{
    inPlay_ = false;
    place_ = history::CareerId::None;
}

// inPlay_ and place_ are left as they are, so the caller sets the place.
void CareerInPlay::load(const HomeDetails& home, const CareerRecord& record)
{
    home_ = home;
    record_ = record;
    emit changed();
}

}  // namespace battenley::ui
