// SPDX-License-Identifier: GPL-3.0-or-later
// Draws that make a match come out as a test wants.
#pragma once

namespace battenley::testing {

// The score draw r for a skill and the bat the match plays with (after its
// wear): score = floor(r * skill * bat / 60), so the middle of the score's
// interval gives exactly `score`.
inline float drawForScore(double score, double skill, double batAfterWear)
{
    return static_cast<float>((score + 0.5) / (skill * (batAfterWear / 10.0 / 6.0)));
}

// Catch draws: floor(10r) of 6 gives two catches, 3 gives one.
inline constexpr float kNoCatch = 0.0f;
inline constexpr float kOneCatch = 0.35f;
inline constexpr float kTwoCatches = 0.65f;
// Promotion, bookie and inquiry draws.
inline constexpr float kPromote = 0.7f;  // floor(5r) = 3
inline constexpr float kNoPromotion = 0.0f;
inline constexpr float kBookie = 0.42f;  // floor(25r) = 10
inline constexpr float kNoBookie = 0.0f;
inline constexpr float kGuilty = 0.7f;  // floor(5r) = 3
inline constexpr float kInnocent = 0.1f;
// A draw that brings no catch, no promotion and no bookie.
inline constexpr float kQuietDraw = 0.0f;

}  // namespace battenley::testing
