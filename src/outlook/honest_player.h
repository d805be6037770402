// SPDX-License-Identifier: GPL-3.0-or-later
// The player the outlook plays by default.
#pragma once

#include <memory>
#include <string_view>

#include "outlook/outlook.h"

namespace battenley {

// Answers every box with OK but turns the bookie's offer down, buys a new
// bat through the bat store whenever the old one is worn out and the
// balance pays for it, and never practises.
class HonestPlayer final : public OutlookPlayer {
public:
    static constexpr std::string_view kDescription =
        "Answers every box with OK but turns the bookie down, buys a new bat whenever the old one "
        "is worn out and the balance allows, never practises.";

    std::string_view description() const override { return kDescription; }
    void beforeMatch(CareerRecord& record) override;
    std::unique_ptr<OutlookPlayer> clone() const override;

    Answer showMessage(const Message& message) override;
};

}  // namespace battenley
