// SPDX-License-Identifier: GPL-3.0-or-later
// Any bytes given to the saved-game reader come back as a refusal with a
// message and a title, or as a whole career: one the writer can carry
// (written and read again it is the same career), whose counts agree with
// their texts, whose numbers the game reads strictly are
// numbers, and whose texts are all UTF-8.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "core/convert.h"
#include "fuzz_check.h"
#include "save/saved_game.h"
#include "save/saved_game_layout.h"

namespace battenley::fuzz {
namespace {

// A refusal is checked only for non-empty texts; the title's report carries the message to show
// which refusal it was.
void checkRefusal(const LoadRefusal& refusal)
{
    require(!refusal.message.empty(), "a refusal has a message");
    require(!refusal.title.empty(), "a refusal has a title", refusal.message);
}

// The number a count's text shows; an empty field counts as 0.
double shownCount(std::string_view text)
{
    // An empty count text must therefore pair with a count of 0 in checkCareer.
    if (text.empty())
        return 0;
    // Any other count text must pass strictReal; require aborts otherwise, so the optional is
    // never read empty.
    const auto value = strictReal(text);
    require(value.has_value(), "a loaded count is a number", shown(text));
    return *value;
}

// Names the first value in which two careers differ, for the report.
std::string difference(const SavedGame& a, const SavedGame& b)
{
    // Fields are walked from 1 up, so the report names the lowest-numbered field that differs; the
    // level is compared as the record's integer, not as saved text.
    for (int n = 1; n <= kSavedFieldCount; ++n) {
        if (n == kLevelField) {
            if (a.record.level != b.record.level)
                return "field 17 (level): " + integerText(a.record.level) + " then "
                    + integerText(b.record.level);
            continue;
        }
        if (savedText(a, n) != savedText(b, n))
            return "field " + integerText(n) + ": " + shown(savedText(a, n)) + " then "
                + shown(savedText(b, n));
    }
    // When every field and the level agree, the report falls back to this.
    return "a count";
}

void checkCareer(const SavedGame& game)
{
    const CareerRecord& record = game.record;
    // Each count is paired with its field: the record's text for that field must be the count's
    // own text, and the number it shows must equal count(); field 4 reading "12" needs
    // matches.count() == 12.
    const struct {
        int field;
        const CountedText& counted;
        std::string_view name;
    } counts[] = {
        {4, record.matches, "matches"},
        {6, record.totalRuns, "totalRuns"},
        {11, record.totalCatches, "totalCatches"},
        {14, record.fifties, "fifties"},
        {15, record.hundreds, "hundreds"},
    };
    for (const auto& c : counts)
        require(record.fieldText(c.field) == c.counted.text()
                    && shownCount(c.counted.text()) == c.counted.count(),
                "a loaded count equals the number its text shows",
                std::string(c.name) + " = " + integerText(c.counted.count()) + ", field "
                    + integerText(c.field) + " = " + shown(record.fieldText(c.field)));

    // For each value the text must match the field, lenientValue must equal lenientParse, and
    // strictValue must be present exactly when strictReal accepts, with the same number.
    const struct {
        int field;
        const NumberText& value;
    } numbers[] = {{2, record.average}, {5, record.matchScore}, {7, record.skill},
                   {8, record.salary},  {9, record.balance},    {10, record.matchCatches},
                   {12, record.rating}, {13, record.highScore}, {16, record.batPercentage}};
    for (const auto& n : numbers) {
        const std::string_view text = record.fieldText(n.field);
        const std::optional<double> strict = strictReal(text);
        require(n.value.text() == text && n.value.lenientValue() == lenientParse(text)
                    && n.value.strictValue().has_value() == strict.has_value()
                    && (!strict || *n.value.strictValue() == *strict),
                "a loaded value's numbers are what its text reads as",
                "field " + integerText(n.field) + " = " + shown(text));
    }

    // These three are stricter than the agreement above, which lets a text that strictReal refuses
    // pass as long as the NumberText refuses it too.
    require(record.skill.strictValue().has_value(), "a loaded skill passes strictReal",
            shown(record.skill.text()));
    require(record.balance.strictValue().has_value(), "a loaded balance passes strictReal",
            shown(record.balance.text()));
    require(strictInt16(record.batPercentage.text()).has_value(),
            "a loaded bat percentage passes strictInt16", shown(record.batPercentage.text()));

    // The level is left out here as it is in difference.
    for (int n = 1; n <= kSavedFieldCount; ++n)
        if (n != kLevelField)
            require(isWellFormedUtf8(savedText(game, n)), "every loaded text is UTF-8",
                    "field " + integerText(n) + ": " + shown(savedText(game, n)));

    // The round trip: the writer's bytes must load, and load to an equal SavedGame; a refusal is
    // reported with its message and the exact written bytes.
    const std::string written = writeSavedGame(game);
    const auto again = readSavedGame(written);
    if (const auto* refusal = std::get_if<LoadRefusal>(&again))
        propertyFailed("a loaded career, written again, loads back",
                       refusal->message + "\nwritten: " + shown(written));
    const SavedGame& reread = std::get<SavedGame>(again);
    require(reread == game, "a loaded career, written again, loads back the same",
            difference(game, reread) + "\nwritten: " + shown(written));
}

}  // namespace
}  // namespace battenley::fuzz

// The whole input is the file; no choices follow it.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace battenley;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    // The try spans reading, every check and the round trip, so any exception, standard or not,
    // from any of them becomes a failed property.
    try {
        const auto result = readSavedGame(bytes);
        if (const auto* refusal = std::get_if<LoadRefusal>(&result))
            fuzz::checkRefusal(*refusal);
        else
            fuzz::checkCareer(std::get<SavedGame>(result));
    } catch (const std::exception& e) {
        fuzz::propertyFailed("reading, writing and reading back never throw", e.what());
    } catch (...) {
        fuzz::propertyFailed("reading, writing and reading back never throw",
                             "(not a std::exception)");
    }
    return 0;
}
