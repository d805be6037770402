// SPDX-License-Identifier: GPL-3.0-or-later
// Any file the saved-game reader loads can be played: matches through the
// real press, with the player's every kind of answer (the bookie taken or
// refused, a bat bought or not, practice of each kind), end in a career
// that goes on, one of the press's endings, or a clean "cannot go on"
// (CareerDataError) that leaves the record as it was - never a crash,
// undefined behaviour or another exception. A career that goes on, saved
// and loaded again, is the same career: what the game saves, it loads.
//
// Input: a saved-game file, then the choices, then one byte that says how
// many bytes of choices stand before it. The choices drive the draws and the
// answers; when they run out, a seeded generator goes on.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <string>
#include <string_view>
#include <variant>

#include "career/spending.h"
#include "core/checked.h"
#include "core/random.h"
#include "fuzz_check.h"
#include "match/press.h"
#include "match/screenless_player_view.h"
#include "save/saved_game.h"

namespace battenley::fuzz {
namespace {

// The longest career one input plays: past the 200 matches after which a
// captain retires.
constexpr int kMostMatches = 260;

class FixedClock final : public Clock {
public:
    double secondsSinceMidnight() const override { return seconds_; }
    void advance() { seconds_ += 7.25; }

private:
    double seconds_ = 43210.5;
};

// The choices, byte by byte, then a generator that never runs out.
class Choices {
public:
    Choices(std::string_view bytes, RandomSource& rest) : bytes_(bytes), rest_(rest) { }

    int below(int n)
    {
        if (!bytes_.empty()) {
            const auto byte = static_cast<unsigned char>(bytes_.front());
            bytes_.remove_prefix(1);
            return byte % n;
        }
        return rest_.drawBelow(n);
    }

    // A draw in [0, 1) as the generator gives them: a multiple of 2^-24.
    float draw()
    {
        if (bytes_.size() >= 3) {
            std::uint32_t k = 0;
            for (int i = 0; i < 3; ++i)
                k = (k << 8) | static_cast<unsigned char>(bytes_[static_cast<std::size_t>(i)]);
            bytes_.remove_prefix(3);
            return static_cast<float>(k) / 16777216.0f;
        }
        bytes_ = {};
        return rest_.draw();
    }

private:
    std::string_view bytes_;
    RandomSource& rest_;
};

// Chance as the choices say; a zero or negative argument is the real
// generator's own business (a repeat, a reseed), so it goes there.
class ChosenRandom final : public RandomSource {
public:
    ChosenRandom(Choices& choices, Random& generator, FixedClock& clock)
        : choices_(choices), generator_(generator), clock_(clock)
    {
    }

    float draw(float argument) override
    {
        if (argument > 0.0f)
            return last_ = choices_.draw();
        return last_ = (argument == 0.0f ? last_ : generator_.draw(argument));
    }

    void reseedFromClock() override
    {
        clock_.advance();
        generator_.reseedFromClock();
    }

private:
    Choices& choices_;
    Random& generator_;
    FixedClock& clock_;
    float last_ = 0.0f;
};

// Answers every box as the choices say and notes whether the bat store was
// opened.
class ChoosingView final : public ScreenlessPlayerView {
public:
    explicit ChoosingView(Choices& choices) : choices_(choices) { }

    Answer showMessage(const Message& message) override
    {
        require(!message.prompt.text().empty(), "every box the press shows says something");
        return choices_.below(2) == 0 ? Answer::Ok : Answer::Cancel;
    }
    void openBatStore() override { batStoreOpen = true; }
    void hideBatStore() override { batStoreOpen = false; }

    bool batStoreOpen = false;

private:
    Choices& choices_;
};

// While it stands, a CareerDataError leaving the scope must leave the
// record as it found it: a career that cannot go on is never half-changed.
class Unchanged {
public:
    Unchanged(const CareerRecord& record, std::string_view property)
        : record_(record), before_(record), property_(property)
    {
    }
    ~Unchanged()
    {
        if (std::uncaught_exceptions() > 0)
            require(record_ == before_, property_);
    }
    Unchanged(const Unchanged&) = delete;
    Unchanged& operator=(const Unchanged&) = delete;

private:
    const CareerRecord& record_;
    const CareerRecord before_;
    std::string_view property_;
};

// Between matches the player may practise, or go to the bat store and buy
// a bat or leave it; the screens ask the same questions of the record.
void spendBetweenMatches(CareerRecord& record, Choices& choices, bool storeOpen)
{
    const Unchanged unchanged(record, "spending that cannot go on changes nothing");
    const int visit = storeOpen ? 2 : choices.below(4);
    if (visit == 1) {
        const int option = choices.below(3);
        if (practiceEnabled(record)[static_cast<std::size_t>(option)])
            practise(record, option);
    } else if (visit == 2) {
        if (batAffordable(record) && choices.below(2) == 0)
            buyBat(record);
    }
}

void checkSavedAgain(const SavedGame& game)
{
    const std::string written = writeSavedGame(game);
    const auto again = readSavedGame(written);
    if (const auto* refusal = std::get_if<LoadRefusal>(&again))
        propertyFailed("a career in play, saved, loads",
                       refusal->message + "\nwritten: " + shown(written));
    require(std::get<SavedGame>(again) == game,
            "a career in play, saved and loaded, is the same career", shown(written));
}

void play(SavedGame& game, std::string_view choiceBytes)
{
    FixedClock clock;
    Random generator(clock);
    Choices choices(choiceBytes, generator);
    ChosenRandom random(choices, generator, clock);
    ChoosingView view(choices);
    CareerRun run;
    PressContext context{random, view, game.home, run};
    for (int match = 0; match < kMostMatches; ++match) {
        spendBetweenMatches(game.record, choices, view.batStoreOpen);
        view.batStoreOpen = false;
        PressEnd end = PressEnd::Played;
        {
            const Unchanged unchanged(game.record, "a press that cannot go on changes nothing");
            end = playNextMatch(game.record, context);
        }
        if (end != PressEnd::Played)
            return;
        checkSavedAgain(game);
    }
}

}  // namespace
}  // namespace battenley::fuzz

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace battenley;
    if (size == 0)
        return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data), size - 1);
    const std::size_t choiceCount = std::min<std::size_t>(data[size - 1], bytes.size());
    const std::string_view file = bytes.substr(0, bytes.size() - choiceCount);
    const std::string_view choices = bytes.substr(bytes.size() - choiceCount);

    auto loaded = readSavedGame(file);
    auto* game = std::get_if<SavedGame>(&loaded);
    if (!game)
        return 0;
    try {
        fuzz::play(*game, choices);
    } catch (const CareerDataError& e) {
        fuzz::require(std::string_view(e.what()).size() > 0, "a career that cannot go on says why");
    } catch (const std::exception& e) {
        fuzz::propertyFailed("playing a loaded career throws nothing but CareerDataError",
                             e.what());
    } catch (...) {
        fuzz::propertyFailed("playing a loaded career throws nothing but CareerDataError",
                             "(not a std::exception)");
    }
    return 0;
}
