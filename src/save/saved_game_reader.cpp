#include <cmath>
#include <cstdint>
#include <limits>
#include <optional>

#include "core/convert.h"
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

// Counters are set from the fields they mirror; an empty field counts as 0.
struct MirroredCounter {
    int field;
    std::int32_t CareerRecord::*counter;
    std::string_view what;
};

constexpr MirroredCounter kMirroredCounters[] = {
    {4, &CareerRecord::mtch, "number of matches played"},
    {6, &CareerRecord::tr, "total score"},
    {11, &CareerRecord::tc, "total catches"},
    {14, &CareerRecord::fif, "number of fifties"},
    {15, &CareerRecord::hun, "number of hundreds"},
};

std::optional<std::int32_t> counterValue(std::string_view text)
{
    if (text.empty())
        return 0;
    const std::optional<double> value = strictReal(text);
    if (!value || *value != std::trunc(*value)
        || *value < std::numeric_limits<std::int32_t>::min()
        || *value > std::numeric_limits<std::int32_t>::max())
        return std::nullopt;
    return static_cast<std::int32_t>(*value);
}

// The lowest bat percentage from which the next match's wear still fits in
// sixteen bits.
constexpr int kLowestBat = std::numeric_limits<std::int16_t>::min() + 5;

// Checks the values the game later reads strictly and sets the counters.
std::optional<LoadRefusal> takeNumbers(CareerRecord& record, std::string_view levelText)
{
    const std::optional<std::int16_t> level = strictInt16(levelText);
    if (!level)
        return damaged("the career level is not a valid number.");
    record.currentlevel = *level;
    if (!strictReal(record.skill))
        return damaged("the skill is not a number.");
    if (!strictReal(record.balance))
        return damaged("the balance is not a number.");
    const std::optional<std::int16_t> bat = strictInt16(record.batpercentage);
    if (!bat || *bat < kLowestBat)
        return damaged("the bat percentage is not a valid number.");
    for (const MirroredCounter& mirrored : kMirroredCounters) {
        const std::optional<std::int32_t> value = counterValue(record.field(mirrored.field));
        if (!value)
            return damaged(std::string("the ") + std::string(mirrored.what)
                           + " is not a valid whole number.");
        record.*mirrored.counter = *value;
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

    SavedGame game;
    std::string levelText;
    for (int n = 1; n <= kSavedFieldCount; ++n) {
        if (auto problem = fieldProblem(reader.next(raw)))
            return *std::move(problem);
        if (n == kLevelField) {
            levelText = raw;
            continue;
        }
        std::optional<std::string> text = decodeText(raw, encoding);
        if (!text)
            return damaged("it is marked as Unicode text but holds bytes that are not.");
        savedText(game, n) = *std::move(text);
    }
    if (auto problem = takeNumbers(game.record, levelText))
        return *std::move(problem);
    return game;
}

}  // namespace battenley
