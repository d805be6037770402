// Any bytes given to the saved-game reader come back as a refusal with a
// message and a title, or as a whole career: one the writer can carry
// (written and read again it is the same career), whose counters agree with
// the fields they mirror, whose numbers the game reads strictly are
// numbers, and whose texts are all UTF-8.
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "core/convert.h"
#include "fuzz_check.h"
#include "save/saved_game.h"
#include "save/saved_game_layout.h"

namespace battenley::fuzz {
namespace {

void checkRefusal(const LoadRefusal& refusal)
{
    require(!refusal.message.empty(), "a refusal has a message");
    require(!refusal.title.empty(), "a refusal has a title", refusal.message);
}

// The number a mirrored field shows; an empty field counts as 0.
double shownCount(const std::string& text)
{
    if (text.empty())
        return 0;
    const auto value = strictReal(text);
    require(value.has_value(), "a loaded count is a number", shown(text));
    return *value;
}

// Names the first value in which two careers differ, for the report.
std::string difference(const SavedGame& a, const SavedGame& b)
{
    for (int n = 1; n <= kSavedFieldCount; ++n) {
        if (n == kLevelField) {
            if (a.record.currentlevel != b.record.currentlevel)
                return "field 17 (level): " + integerText(a.record.currentlevel) + " then "
                       + integerText(b.record.currentlevel);
            continue;
        }
        if (savedText(a, n) != savedText(b, n))
            return "field " + integerText(n) + ": " + shown(savedText(a, n)) + " then "
                   + shown(savedText(b, n));
    }
    return "a counter";
}

void checkCareer(const SavedGame& game)
{
    const CareerRecord& record = game.record;
    const struct {
        int field;
        std::int32_t counter;
        std::string_view name;
    } mirrored[] = {
        {4, record.mtch, "mtch"}, {6, record.tr, "tr"},    {11, record.tc, "tc"},
        {14, record.fif, "fif"},  {15, record.hun, "hun"},
    };
    for (const auto& m : mirrored)
        require(shownCount(record.field(m.field)) == m.counter,
                "a loaded counter equals the number its field shows",
                std::string(m.name) + " = " + integerText(m.counter) + ", field "
                    + integerText(m.field) + " = " + shown(record.field(m.field)));

    require(strictReal(record.skill).has_value(), "a loaded skill passes strictReal", shown(record.skill));
    require(strictReal(record.balance).has_value(), "a loaded balance passes strictReal",
            shown(record.balance));
    require(strictInt16(record.batpercentage).has_value(),
            "a loaded bat percentage passes strictInt16", shown(record.batpercentage));

    for (int n = 1; n <= kSavedFieldCount; ++n)
        if (n != kLevelField)
            require(isWellFormedUtf8(savedText(game, n)), "every loaded text is UTF-8",
                    "field " + integerText(n) + ": " + shown(savedText(game, n)));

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace battenley;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    try {
        const auto result = readSavedGame(bytes);
        if (const auto* refusal = std::get_if<LoadRefusal>(&result))
            fuzz::checkRefusal(*refusal);
        else
            fuzz::checkCareer(std::get<SavedGame>(result));
    } catch (const std::exception& e) {
        fuzz::propertyFailed("reading, writing and reading back never throw", e.what());
    } catch (...) {
        fuzz::propertyFailed("reading, writing and reading back never throw", "(not a std::exception)");
    }
    return 0;
}
