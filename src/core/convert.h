// SPDX-License-Identifier: GPL-3.0-or-later
// Text <-> number conversions of the career record, all of them.
//
// A career value is the text the player sees; the rules read numbers from
// it (number_reading.h), round them (number_rounding.h) and write numbers
// back as text (number_writing.h). None of them depends on the C locale:
// the game always reads and writes a full stop as the decimal separator.
// A file that needs only one kind includes its own header.
#pragma once

#include "core/number_reading.h"
#include "core/number_rounding.h"
#include "core/number_writing.h"
