// SPDX-License-Identifier: GPL-3.0-or-later
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/number_rounding.h"
#include "save/fields.h"
#include "save/saved_game.h"
#include "save/saved_game_layout.h"
#include "save/text_encoding.h"

namespace battenley {
namespace {

LoadRefusal damaged(std::string_view reason)
{
    std::string message(kDamagedSavedGame);
    message += reason;
    return {message};
}

std::optional<LoadRefusal> fieldProblem(FieldStatus status)
{
    switch (status) {
    case FieldStatus::Read: return std::nullopt;
    case FieldStatus::NoMoreFields: return damaged("the career in it is incomplete.");
    case FieldStatus::Unclosed: return damaged("a text has no closing quotation mark.");
    case FieldStatus::StrayAfterQuote:
        return damaged("a text has stray characters after its closing quotation mark.");
    }
    return damaged("it cannot be read.");
}

// Puts the texts in place: the counts from their texts (an empty text
// counts 0), then checks the values the game later reads strictly.
std::optional<LoadRefusal> takeTexts(SavedGame& game,
                                     std::array<std::string, kSavedFieldCount + 1>& texts)
{
    for (int n = 1; n <= kSavedFieldCount; ++n) {
        std::string& text = texts[static_cast<std::size_t>(n)];
        if (std::string* plain = plainSavedText(game, n))
            *plain = std::move(text);
        else if (NumberText* number = savedNumber(game, n))
            number->assign(text);
    }

    CareerRecord& record = game.record;
    const std::optional<std::int16_t> level = strictInt16(texts[kLevelField]);
    if (!level)
        return damaged("the career level is not a valid number.");
    record.level = *level;
    if (!record.skill.strictValue())
        return damaged("the skill is not a number.");
    if (!record.balance.strictValue())
        return damaged("the balance is not a number.");
    // The bat is a sixteen-bit figure, as the level is: the file may hold any
    // of them, down to the -32768 a bat worn from -32763 comes to. A bat too
    // low for the next match's wear is the press's to refuse, at that match.
    const std::optional<double> batValue = record.batPercentage.strictValue();
    if (!batValue || !roundedInt16(*batValue))
        return damaged("the bat percentage is not a valid number.");
    for (int n = 1; n <= kSavedFieldCount; ++n) {
        std::string_view what;
        CountedText* count = savedCount(game, n, what);
        if (!count)
            continue;
        std::optional<CountedText> read = CountedText::fromText(texts[static_cast<std::size_t>(n)]);
        if (!read)
            return damaged("the " + std::string(what) + " is not a valid whole number.");
        *count = *std::move(read);
    }
    return std::nullopt;
}

}  // namespace

std::variant<SavedGame, LoadRefusal> readSavedGame(std::string_view bytes)
{
    FileEncoding encoding = FileEncoding::Windows1252;
    if (bytes.starts_with(kByteOrderMark)) {
        encoding = FileEncoding::Utf8;
        bytes.remove_prefix(kByteOrderMark.size());
    }
    FieldReader reader(bytes);
    std::string raw;
    if (reader.next(raw) != FieldStatus::Read || raw != kSaveHeader)
        return LoadRefusal{std::string(kNotValidSavedGame)};

    // Texts by field number; the level stays as written until it is checked.
    std::array<std::string, kSavedFieldCount + 1> texts;
    for (int n = 1; n <= kSavedFieldCount; ++n) {
        if (auto problem = fieldProblem(reader.next(raw)))
            return *std::move(problem);
        std::string& text = texts[static_cast<std::size_t>(n)];
        if (n == kLevelField) {
            text = raw;
            continue;
        }
        std::optional<std::string> decoded = decodeText(raw, encoding);
        if (!decoded)
            return damaged("it is marked as Unicode text but holds bytes that are not.");
        text = *std::move(decoded);
    }
    SavedGame game;
    if (auto problem = takeTexts(game, texts))
        return *std::move(problem);
    return game;
}

}  // namespace battenley
