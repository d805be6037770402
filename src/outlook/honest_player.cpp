// SPDX-License-Identifier: GPL-3.0-or-later
#include "outlook/honest_player.h"

#include "career/spending.h"
#include "core/convert.h"
#include "match/career_messages.h"

namespace battenley {

void HonestPlayer::beforeMatch(CareerRecord& record)
{
    // The press opens the bat store when the bat is worn out and goes on
    // to its end; the purchase is the player's next move. Buying inside
    // openBatStore would come too early: the press still reads the balance
    // after opening the store.
    if (record.batPercentage.lenientValue() <= 0 && batAffordable(record))
        buyBat(record);
}

std::unique_ptr<OutlookPlayer> HonestPlayer::clone() const
{
    return std::make_unique<HonestPlayer>(*this);
}

Answer HonestPlayer::showMessage(const Message& message)
{
    // The offer is the only box with a choice; it is known by its title.
    return message.title == kBookieOffer.title ? Answer::Cancel : Answer::Ok;
}

}  // namespace battenley
