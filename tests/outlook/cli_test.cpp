// SPDX-License-Identifier: GPL-3.0-or-later
// battenley-outlook as a person runs it: the built program on a valid, a
// damaged and a missing saved game, and on arguments it cannot use.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "city_player.h"
#include "doubles/record_builder.h"
#include "outlook/coach.h"
#include "outlook/plays_and_waits_player.h"
#include "save/saved_game.h"

namespace battenley::testing {
namespace {

namespace fs = std::filesystem;

// AddressSanitizer reserves terabytes of shadow memory at start-up, so a tool
// built with it cannot start under a limit on its address space at all.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kAddressSpaceCanBeLimited = false;
#else
// Checked by the two tests that run under ulimit -v, which skip when it is false.
constexpr bool kAddressSpaceCanBeLimited = true;
#endif
constexpr char kNoAddressSpaceLimit[] =
    "AddressSanitizer's shadow memory does not fit under ulimit -v";

// What one run of the program left: status is -1 when the shell did not exit normally, e.g. on a
// signal.
struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

// Reads the whole file as bytes; a file that cannot be opened reads as an empty string.
std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Quoted for the shell: every argument the tests pass is plain, but a
// temporary folder's path might hold anything.
std::string quoted(const std::string& text)
{
    // Wraps in single quotes and turns each ' into '\'' (close, escaped quote, reopen): it's
    // becomes 'it'\''s'.
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

// Each test gets a folder of its own for saved games and the captured output, removed again
// afterwards.
class OutlookProgram : public ::testing::Test {
protected:
    fs::path folder;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test's name and the process id keep runs of different tests, or of the same test in
        // two processes, apart.
        folder = fs::temp_directory_path()
            / (std::string("battenley-outlook-test-") + info->name() + "-"
               + std::to_string(::getpid()));
        // Clears anything left by an earlier run that happened to have the same name and id.
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = folder / name;
        // The temporary stream is flushed and closed at the end of this statement, so the file is
        // complete before any run reads it.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    // `before` is shell text run first in the same shell (a folder to work
    // in, a limit to run under).
    Ran run(const std::string& arguments, const std::string& before = "")
    {
        const fs::path out = folder / "stdout";
        const fs::path err = folder / "stderr";
        // `arguments` goes in as shell text, so callers quote file names themselves; stdin from
        // /dev/null keeps the program from waiting for input.
        const std::string command = before + quoted(BATTENLEY_OUTLOOK_PROGRAM) + " " + arguments
            + " >" + quoted(out.string()) + " 2>" + quoted(err.string()) + " </dev/null";
        // std::system gives a wait status, not an exit code.
        const int raw = std::system(command.c_str());
        Ran ran;
        ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        // Each run overwrites the same stdout and stderr files, so a Ran holds only its own
        // output.
        ran.out = slurp(out);
        ran.err = slurp(err);
        return ran;
    }
};

SavedGame cityCareer()
{
    SavedGame game;
    // The quotes in the name test escaping both in the table and in the JSON.
    game.record = cityPlayer().playerName("Rahul \"Rocket\" Sharma").balance("52500");
    game.home = {"Rahul \"Rocket\" Sharma", "Pune", "Maharashtra", "India"};
    return game;
}

// A career on its first day at the club, under a name long enough to fill a
// line.
SavedGame newCareer()
{
    SavedGame game;
    // A builder with no settings stands for the first day at the club.
    game.record = RecordBuilder().playerName("Venkatapathy Raghunathan Srinivasaraghavan Iyer");
    game.home = {game.record.playerName, "Tiruchirappalli", "Tamil Nadu", "India"};
    return game;
}

// A captain two hundred matches on, rich and still skilful.
SavedGame captainCareer()
{
    SavedGame game = cityCareer();
    // Starts from the city record and overrides only the level, team, counts and money.
    game.record = RecordBuilder(game.record)
                      .atLevel(kCaptainLevel)
                      .teamName("India")
                      .matches(201)
                      .totalRuns(7012)
                      .balance("1234567")
                      .salary("25000");
    return game;
}

// A name with no space to break it at, wider than a line, half of it
// letters of two bytes each.
SavedGame unbrokenName()
{
    SavedGame game = cityCareer();
    // 60 one-byte letters and 60 two-byte ones: 180 bytes but 120 columns, so byte length and
    // column width differ.
    std::string name(60, 'x');
    for (int i = 0; i < 60; ++i)
        name += "\xc3\xa9";
    game.record.playerName = game.home.name = name;
    return game;
}

// The first line of `text` that starts with `start`, or nothing.
std::string lineStarting(const std::string& text, const std::string& start)
{
    // Empty when no line matches, which the callers then see as a missing figure.
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(start))
            return line;
    }
    return {};
}

std::size_t occurrences(const std::string& text, const std::string& piece)
{
    std::size_t count = 0;
    // Counts non-overlapping matches by stepping past each one: "aaaa" holds "aa" twice, not three
    // times.
    for (std::size_t at = text.find(piece); at != std::string::npos;
         at = text.find(piece, at + piece.size()))
        ++count;
    return count;
}

TEST_F(OutlookProgram, PrintsTheOutlookOfAValidSavedGame)
{
    const fs::path file = write("city.gam", writeSavedGame(cityCareer()));
    // A fixed seed and careers count make the output repeatable for the comparison below.
    const Ran ran = run(quoted(file.string()) + " --careers 300 --seed 5");
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    // The city team line must end with "reached" right before its newline, since the career
    // already holds that level.
    for (const char* line :
         {"Career outlook for Rahul \"Rocket\" Sharma (city team, 20 matches at this level",
          "300 careers played on, seed 5, at most 100000 matches each.",
          "Reaches (chance, 95 % interval)", "  City team                          reached\n",
          "  Captain", "Ends (chance, 95 % interval)", "  Fired", "Matches left: median ",
          "Runs from now to the end of the career: median "})
        EXPECT_NE(ran.out.find(line), std::string::npos) << line << "\nin:\n" << ran.out;

    // The same seed on another number of threads prints the same outlook.
    const Ran again = run("--threads 1 --seed=5 --careers=300 " + quoted(file.string()));
    EXPECT_EQ(again.status, 0);
    // The same seed and careers give the same text whatever the number of threads.
    EXPECT_EQ(again.out, ran.out);
}

TEST_F(OutlookProgram, WritesJsonOnRequest)
{
    const fs::path file = write("city.gam", writeSavedGame(cityCareer()));
    // No seed is given, so the JSON must show seed 1; --bonus-given shows up as
    // thousand_run_bonus_given.
    const Ran ran = run(quoted(file.string()) + " --careers 200 --json --bonus-given");
    EXPECT_EQ(ran.status, 0) << ran.err;
    for (const char* piece :
         {"{\n  \"player\": \"Rahul \\\"Rocket\\\" Sharma\",\n", "\"level\": 1,", "\"seed\": 1,",
          "\"careers\": 200,", "\"thousand_run_bonus_given\": true,", "\"cancelled\": false,",
          "\"city\": {\"count\": 200, \"probability\": 1.000000,",
          "\"retired\": {\"count\": ", "\"median_matches_left\": ",
          "\"percentile_90_matches_left\": ", "\"median_runs_to_end\": "})
        EXPECT_NE(ran.out.find(piece), std::string::npos) << piece << "\nin:\n" << ran.out;
    // The JSON closes with a brace and one newline.
    EXPECT_TRUE(ran.out.ends_with("}\n"));
}

TEST_F(OutlookProgram, LevelsTheCareerHoldsAreShownAsReached)
{
    const struct {
        const char* name;
        SavedGame game;
        std::size_t held;       // levels from the city team up already reached
        const char* levelName;  // as the heading words it
    } cases[] = {{"new", newCareer(), 0, "club"},
                 {"city", cityCareer(), 1, "city team"},
                 {"captain", captainCareer(), 4, "captain"}};
    // Keys are indexed by OutlookLevel, so their order must follow that enum.
    const char* keys[kOutlookLevels] = {"city", "state", "international", "captain"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name =
            quoted(write(std::string(c.name) + ".gam", writeSavedGame(c.game)).string());
        const Ran table = run(name + " --careers 200");
        const Ran json = run(name + " --careers 200 --json");
        const Ran compareTable = run(name + " --careers 200 --compare");
        const Ran compareJson = run(name + " --careers 200 --compare --json");
        // Every run must succeed before its output is parsed.
        for (const Ran* ran : {&table, &json, &compareTable, &compareJson})
            ASSERT_EQ(ran->status, 0) << ran->err;
        const auto outlook = nlohmann::json::parse(json.out);
        const auto compared = nlohmann::json::parse(compareJson.out);
        EXPECT_EQ(outlook["level_name"], c.levelName);
        EXPECT_NE(table.out.find(std::string(" (") + c.levelName + ", "), std::string::npos)
            << table.out;
        for (std::size_t i = 0; i < kOutlookLevels; ++i) {
            const std::string label(outlookLevelName(static_cast<OutlookLevel>(i)));
            // A level is held when its index is below the case's count: the city career holds only
            // city, the captain all four.
            const bool held = i < c.held;
            SCOPED_TRACE(label);
            const std::string line = lineStarting(table.out, "  " + label + " ");
            const std::string row = lineStarting(compareTable.out, "  " + label + " ");
            if (held) {
                EXPECT_TRUE(line.ends_with(" reached")) << line;
                EXPECT_EQ(line.find('%'), std::string::npos) << line;
                // The comparison row has one cell for each of the four ways, and each must read
                // "reached".
                EXPECT_EQ(occurrences(row, " reached"), 4u) << row;
                EXPECT_EQ(row.find('%'), std::string::npos) << row;
            } else {
                // A level not held shows a percentage followed by its interval in parentheses.
                EXPECT_NE(line.find(" %   ("), std::string::npos) << line;
                EXPECT_EQ(line.find("reached"), std::string::npos) << line;
                EXPECT_NE(row.find(" %"), std::string::npos) << row;
                EXPECT_EQ(row.find("reached"), std::string::npos) << row;
            }
            // The JSON keeps the figure, and says whether the level is held.
            const auto& figure = outlook["reached"][keys[i]];
            EXPECT_EQ(figure["already_reached"], held) << figure;
            EXPECT_TRUE(figure["probability"].is_number()) << figure;
            if (held) {
                // A held level counts as reached in all 200 careers.
                EXPECT_EQ(figure["count"], 200);
            }
            // Every way in the comparison must agree on which levels are held.
            for (const auto& way : compared["ways"])
                EXPECT_EQ(way["reached"][keys[i]]["already_reached"], held) << way["name"];
        }
    }
}

TEST_F(OutlookProgram, ADamagedFileGetsTheLoadersMessageAfterItsName)
{
    // A saved game whose skill is no number.
    std::string bytes = writeSavedGame(cityCareer());
    // Replaced at the first place the quoted text appears in the written bytes.
    const std::string skill = "\"41\"";
    bytes.replace(bytes.find(skill), skill.size(), "\"forty-one\"");
    // The loader's own refusal gives the exact message the program must print.
    const auto refused = readSavedGame(bytes);
    ASSERT_TRUE(std::holds_alternative<LoadRefusal>(refused));
    write("damaged.gam", bytes);
    // Run from inside the folder, so the program sees the relative name just as it was typed.
    const std::string inFolder = "cd " + quoted(folder.string()) + " && ";
    const Ran ran = run("damaged.gam", inFolder);
    // A saved game that is refused exits with 2.
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err,
              "battenley-outlook: damaged.gam: " + std::get<LoadRefusal>(refused).message + "\n");
    EXPECT_EQ(ran.out, "");

    // Text that is no saved game at all gets the loader's generic message.
    const std::string notes = "shopping list\n";
    const auto notesRefused = readSavedGame(notes);
    ASSERT_TRUE(std::holds_alternative<LoadRefusal>(notesRefused));
    const fs::path notesFile = write("notes.gam", notes);
    const Ran notAGame = run(quoted(notesFile.string()));
    EXPECT_EQ(notAGame.status, 2);
    // An absolute path is echoed as given.
    EXPECT_EQ(notAGame.err,
              "battenley-outlook: " + notesFile.string() + ": Not a valid saved game\n");
}

TEST_F(OutlookProgram, FilesThatCannotBeReadAreRefusedByTheirNames)
{
    fs::create_directory(folder / "saves");
    // Two links pointing at each other cannot be opened; the system's wording varies, so that case
    // checks only the start of the message.
    fs::create_symlink("loop-b.gam", folder / "loop-a.gam");
    fs::create_symlink("loop-a.gam", folder / "loop-b.gam");
    // Larger than any saved game: refused before it is read.
    {
        // One byte written, then the file is extended to 64 MiB and one byte, just over the limit,
        // without writing the rest.
        std::ofstream(folder / "huge.gam", std::ios::binary) << "x";
    }
    fs::resize_file(folder / "huge.gam", 64 * 1024 * 1024 + 1);

    // Names as the player typed them, from within the folder. A `said` ending
    // in a newline is the whole of standard error; any other is how it
    // starts, the rest being the system's words.
    const struct {
        std::string name;
        std::string said;
    } cases[] = {
        {"missing.gam", "battenley-outlook: missing.gam: No such file\n"},
        {"saves/missing.gam", "battenley-outlook: saves/missing.gam: No such file\n"},
        {(folder / "missing.gam").string(),
         "battenley-outlook: " + (folder / "missing.gam").string() + ": No such file\n"},
        {"odd\nname.gam", "battenley-outlook: odd\\x0Aname.gam: No such file\n"},
        {"saves", "battenley-outlook: saves: A folder, not a saved game\n"},
        {"/dev/null", "battenley-outlook: /dev/null: Not a plain file, so not a saved game\n"},
        {"loop-a.gam", "battenley-outlook: loop-a.gam: Cannot be read: "},
        {"huge.gam", "battenley-outlook: huge.gam: Larger than 64 MiB, so not a saved game\n"},
    };
    const std::string inFolder = "cd " + quoted(folder.string()) + " && ";
    for (const auto& c : cases) {
        // "--" keeps each name from being read as an option.
        const Ran ran = run("-- " + quoted(c.name), inFolder);
        EXPECT_EQ(ran.status, 2) << c.name;
        // A message ending in a newline must match exactly; otherwise only its start is fixed.
        if (c.said.ends_with('\n')) {
            EXPECT_EQ(ran.err, c.said);
        } else {
            EXPECT_TRUE(ran.err.starts_with(c.said)) << ran.err;
            // More than the fixed start and a newline: the system gave a reason.
            EXPECT_GT(ran.err.size(), c.said.size() + 1) << "the system's reason: " << ran.err;
            // The only newline is the last byte, so the message is a single line.
            EXPECT_EQ(ran.err.find('\n'), ran.err.size() - 1) << ran.err;
        }
        EXPECT_EQ(ran.out, "");
    }
}

TEST_F(OutlookProgram, ArgumentsItCannotUseGetTheUsageLine)
{
    const fs::path file = write("city.gam", writeSavedGame(cityCareer()));
    const std::string name = quoted(file.string());
    const struct {
        std::string arguments;
        std::string problem;
    } cases[] = {
        {"", "no saved game named"},
        {name + " " + name, "only one saved game at a time"},
        {name + " --careers", "--careers needs a whole number from 1 to 10000000"},
        {name + " --careers 0", "--careers needs a whole number from 1 to 10000000"},
        {name + " --careers 12x", "--careers needs a whole number from 1 to 10000000"},
        {name + " --careers -5", "--careers needs a whole number from 1 to 10000000"},
        {name + " --threads 0", "--threads needs a whole number from 1 to 256"},
        {name + " --seed ten", "--seed needs a whole number from 0 to 18446744073709551615"},
        {name + " --json=yes", "--json takes no value"},
        {name + " --fast", "unknown option --fast"},
        {name + " --compare=yes", "--compare takes no value"},
        {name + " --coach", "--coach needs one of international, captain, retire-captain, runs"},
        {name + " --coach president",
         "--coach needs one of international, captain, retire-captain, runs"},
        {name + " --compare --coach captain", "--compare and --coach cannot be used together"},
        {name + " --allow-bookie", "--allow-bookie works only with --coach"},
        {name + " --compare --allow-bookie", "--allow-bookie works only with --coach"},
        {name + " --coach runs --allow-bookie=yes", "--allow-bookie takes no value"},
    };
    for (const auto& c : cases) {
        const Ran ran = run(c.arguments);
        // Every unusable argument exits with 64, prints nothing on stdout, and gives its problem
        // followed by the usage line.
        EXPECT_EQ(ran.status, 64) << c.arguments;
        EXPECT_EQ(ran.err,
                  "battenley-outlook: " + c.problem
                      + "\nusage: battenley-outlook FILE.gam [--careers N] [--seed S] "
                        "[--threads T] [--bonus-given] [--json] [--compare | --coach GOAL "
                        "[--allow-bookie]]\n")
            << c.arguments;
        EXPECT_EQ(ran.out, "");
    }
    const Ran help = run("--help");
    // Help is no error: it exits with 0 and prints on stdout.
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: battenley-outlook FILE.gam"));
}

TEST_F(OutlookProgram, HelpExplainsEveryOptionAndVersionNamesTheGames)
{
    const Ran help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_EQ(help.err, "");
    EXPECT_EQ(run("-h").out, help.out);
    // -h after an unknown option still prints help rather than the usage error.
    EXPECT_EQ(run("--fast -h").out, help.out) << "help wins over a mistake";
    for (const char* piece :
         {"usage: battenley-outlook FILE.gam", "  FILE.gam\n      The saved game",
          "  --careers N\n      Play the career on N times, from 1 to 10000000 (20000 when not "
          "given)",
          "  --seed S\n      ", "  --threads T\n      ",
          "  --bonus-given\n      Say that the game has already given its 1000-run bonus (5 "
          "skill points,",
          "so the careers played on do not get it\n      again.", "  --json\n      Print",
          "  --compare\n      Play the career on in four ways",
          "  --coach GOAL\n      Search the ways of playing", "retire-captain", "proven",
          "  -h, --help\n      Print this help and exit.",
          "  --version\n      Print the game's version and exit.", "Exit status: 0"})
        EXPECT_NE(help.out.find(piece), std::string::npos) << piece << "\nin:\n" << help.out;
    std::istringstream lines(help.out);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("usage:")) {
            // Every help line but the usage line fits in 78 columns.
            EXPECT_LE(line.size(), 78u) << line;
        }
    }

    const Ran version = run("--version");
    EXPECT_EQ(version.status, 0);
    // BATTENLEY_VERSION comes from the build, so the version line follows it.
    EXPECT_EQ(version.out, std::string("battenley-outlook ") + BATTENLEY_VERSION + "\n");
}

TEST_F(OutlookProgram, TheDefaultNumberOfCareersIsTheBooks)
{
    const fs::path file = write("city.gam", writeSavedGame(cityCareer()));
    const Ran ran = run(quoted(file.string()) + " --json");
    EXPECT_EQ(ran.status, 0) << ran.err;
    const auto json = nlohmann::json::parse(ran.out);
    // Without --careers the program plays kDefaultOutlookCareers careers at level 1.
    EXPECT_EQ(json["careers"], kDefaultOutlookCareers);
    EXPECT_EQ(json["level"], 1);
    EXPECT_EQ(json["level_name"], "city team");
    // The policy text must be the plays-and-waits player's own description.
    EXPECT_EQ(json["policy"], PlaysAndWaitsPlayer{}.description());
    const Ran table = run(quoted(file.string()) + " --careers 100");
    EXPECT_NE(table.out.find("\nPlayed by a simulated player who answers every box with OK but "
                             "turns the bookie down,"),
              std::string::npos)
        << table.out;
}

TEST_F(OutlookProgram, ComparesTheFourWays)
{
    const fs::path file = write("city.gam", writeSavedGame(cityCareer()));
    const std::string name = quoted(file.string());
    const Ran table = run(name + " --compare --careers 640 --seed 3");
    EXPECT_EQ(table.status, 0) << table.err;
    for (const char* piece :
         {"640 careers played on, seed 3",
          "  Plays & waits: answers every box with OK but turns the",
          "  Bookie: answers every box with OK, the bookie's offer too (match fixing: each "
          "acceptance has a\n",
          "40\u00a0% chance of being found guilty, which ends the career),",
          "Each chance has its 95 % interval on the line below it.\n",
          "\nReaches (chance, 95 % interval)     Plays & waits       Practises       Early bat  "
          "        Bookie\n",
          "\n  Found guilty of match fixing             0.00 %          0.00 %",
          "Matches left (median)"})
        EXPECT_NE(table.out.find(piece), std::string::npos) << piece << "\nin:\n" << table.out;

    // The JSON: each way's figures are those of the plain outlook for the
    // way that plays and waits, and the same on any number of threads.
    const Ran json = run(name + " --compare --careers 640 --seed 3 --json --threads 1");
    EXPECT_EQ(json.status, 0) << json.err;
    // One thread and two must print identical JSON.
    EXPECT_EQ(run(name + " --compare --careers 640 --seed 3 --json --threads 2").out, json.out);
    const auto compared = nlohmann::json::parse(json.out);
    ASSERT_EQ(compared["ways"].size(), 4u);
    EXPECT_EQ(compared["level_name"], "city team");
    EXPECT_EQ(compared["ways"][0]["name"], "Plays & waits");
    EXPECT_EQ(compared["ways"][3]["name"], "Bookie");
    const auto plain = nlohmann::json::parse(run(name + " --careers 640 --seed 3 --json").out);
    // With the same seed and careers the first way's figures equal the plain outlook's.
    EXPECT_EQ(compared["ways"][0]["reached"], plain["reached"]);
    EXPECT_EQ(compared["ways"][0]["endings"], plain["endings"]);
    EXPECT_EQ(compared["ways"][0]["policy"], plain["policy"]);
    // In 640 careers the bookie way must be found guilty at least once.
    EXPECT_GT(compared["ways"][3]["endings"]["found_guilty"]["count"].get<int>(), 0);
    // Each way's settings as members of their own; the bookie's money is
    // flagged with the odds of the inquiry.
    struct Settings {
        bool takesMoney;
        const char* answer;
        int batAt;
        const char* practice;
    };
    // One row for each way, in the order the JSON lists them: plays & waits, practises, early bat,
    // bookie.
    const Settings expected[] = {{false, "cancel", 0, "never"},
                                 {false, "cancel", 0, "best_value"},
                                 {false, "cancel", 50, "never"},
                                 {true, "ok", 0, "never"}};
    for (std::size_t way = 0; way < std::size(expected); ++way) {
        const auto& entry = compared["ways"][way];
        EXPECT_EQ(entry["takes_bookie_money"], expected[way].takesMoney) << way;
        EXPECT_EQ(entry["bookie_answer"], expected[way].answer) << way;
        EXPECT_EQ(entry["buy_bat_at_percent"], expected[way].batAt) << way;
        EXPECT_EQ(entry["practice"], expected[way].practice) << way;
        EXPECT_EQ(entry["keep_after_practice"], 4000) << way;
        // The chance of being found guilty is given only for the way that takes money.
        EXPECT_EQ(entry.contains("guilty_chance_per_acceptance"), expected[way].takesMoney);
    }
    EXPECT_DOUBLE_EQ(compared["ways"][3]["guilty_chance_per_acceptance"].get<double>(),
                     guiltyChancePerAcceptance());
}

TEST_F(OutlookProgram, CoachesTowardAGoal)
{
    // Skill lowered and balance raised; the test expects the best way found to beat the honest one
    // for this career.
    SavedGame rich = cityCareer();
    rich.record.skill = "20";
    rich.record.balance = "5000000";
    const std::string name = quoted(write("rich.gam", writeSavedGame(rich)).string());
    const Ran json = run(name + " --coach captain --careers 640 --json --threads 1");
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_EQ(run(name + " --coach captain --careers 640 --json --threads 2").out, json.out);
    const auto advice = nlohmann::json::parse(json.out);
    EXPECT_EQ(advice["goal"], "captain");
    EXPECT_EQ(advice["goal_name"], "Become captain");
    // Expected to screen on 64 careers and confirm on the 640 given.
    EXPECT_EQ(advice["screen_careers"], 64);
    EXPECT_EQ(advice["confirm_careers"], 640);
    EXPECT_EQ(advice["candidates"], coachCandidates(false).size());
    EXPECT_FALSE(advice["allow_bookie"].get<bool>());
    EXPECT_FALSE(advice["best"]["takes_bookie_money"].get<bool>());
    EXPECT_EQ(advice["honest"]["policy"], PlaysAndWaitsPlayer{}.description());
    EXPECT_TRUE(advice["beats_honest"].get<bool>());
    // Beating means the best way's lower bound lies above the honest way's upper bound.
    EXPECT_GT(advice["best"]["low"].get<double>(), advice["honest"]["high"].get<double>());
    // The old keys stay beside the new ones, with the same figures.
    EXPECT_EQ(advice["plays_and_waits"], advice["honest"]);
    EXPECT_EQ(advice["beats_plays_and_waits"], advice["beats_honest"]);

    const Ran table = run(name + " --coach captain --careers 640");
    EXPECT_EQ(table.status, 0) << table.err;
    const std::string best = advice["best"]["policy"].get<std::string>();
    for (const std::string& piece :
         {std::string("Goal: Become captain\n"), std::string("\nPlays and waits: "),
          std::string("(match fixing) were left out; --allow-bookie searches them too."),
          "Best way found: " + std::string(1, char(best[0] - 'a' + 'A')) + best.substr(1) + "\n",
          std::string("not proven the best")})
        EXPECT_NE(table.out.find(piece), std::string::npos) << piece << "\nin:\n" << table.out;

    const Ran runs = run(name + " --coach runs --careers 640");
    EXPECT_EQ(runs.status, 0) << runs.err;
    EXPECT_NE(runs.out.find("Plays and waits: median "), std::string::npos) << runs.out;
    EXPECT_NE(runs.out.find(" runs (mean "), std::string::npos) << runs.out;
    const auto runsJson =
        nlohmann::json::parse(run(name + " --coach runs --careers 640 --json").out);
    for (const char* way : {"best", "plays_and_waits", "honest"})
        EXPECT_TRUE(runsJson[way]["median_runs"].is_number_integer()) << way;
    // A goal counted as a chance, here captain, has no median runs.
    EXPECT_FALSE(advice["best"].contains("median_runs")) << "a chance has no median";

    // Asked for, the ways that take the bookie's money are searched too.
    const auto asked =
        nlohmann::json::parse(run(name + " --coach runs --careers 640 --json --allow-bookie").out);
    // With --allow-bookie the candidates are those that coachCandidates(true) gives.
    EXPECT_EQ(asked["candidates"], coachCandidates(true).size());
    EXPECT_TRUE(asked["allow_bookie"].get<bool>());
    const Ran askedTable = run(name + " --coach runs --careers 640 --allow-bookie");
    EXPECT_NE(askedTable.out.find("(match fixing) were searched too, as asked."), std::string::npos)
        << askedTable.out;
}

// The columns a terminal gives `line`: one a character.
std::size_t columns(std::string_view line)
{
    // Counts the bytes that are not UTF-8 continuation bytes (10xxxxxx), i.e. one column for each
    // code point: "é" (0xC3 0xA9) counts once.
    return static_cast<std::size_t>(std::count_if(line.begin(), line.end(), [](char c) {
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// A share in percent with two decimals, "12.34".
std::string hundredths(double share)
{
    char buf[32];
    // Fixed notation with two decimals of the share times 100: 0.5 gives "50.00".
    const auto res = std::to_chars(buf, buf + sizeof buf, share * 100, std::chars_format::fixed, 2);
    return std::string(buf, res.ptr);
}

std::string trimmed(std::string_view text)
{
    // Trims only spaces; an empty or all-space text gives an empty string.
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return {};
    return std::string(text.substr(first, text.find_last_not_of(' ') + 1 - first));
}

TEST_F(OutlookProgram, TheComparisonFitsInAHundredColumns)
{
    const char* levelKeys[kOutlookLevels] = {"city", "state", "international", "captain"};
    // Keys are indexed by OutlookEnding, so their order must follow that enum.
    const char* endingKeys[kOutlookEndings] = {
        "no_money_for_bat", "skill_exhausted", "fired",     "found_guilty",
        "retired",          "still_playing",   "broken_off"};
    const struct {
        const char* name;
        SavedGame game;
    } cases[] = {{"new", newCareer()},
                 {"city", cityCareer()},
                 {"captain", captainCareer()},
                 {"unbroken", unbrokenName()}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name =
            quoted(write(std::string(c.name) + ".gam", writeSavedGame(c.game)).string());
        const Ran table = run(name + " --compare --careers 640 --seed 3");
        const Ran json = run(name + " --compare --careers 640 --seed 3 --json");
        ASSERT_EQ(table.status, 0) << table.err;
        ASSERT_EQ(json.status, 0) << json.err;
        const auto compared = nlohmann::json::parse(json.out);
        ASSERT_EQ(compared["ways"].size(), 4u);

        std::vector<std::string> lines;
        std::istringstream text(table.out);
        for (std::string line; std::getline(text, line);) {
            // Every line of the table fits in 100 terminal columns.
            EXPECT_LE(columns(line), 100u) << line;
            lines.push_back(line);
        }

        // However the heading is broken, it keeps the whole name.
        std::string heading = table.out.substr(0, table.out.find(" careers played on"));
        std::string player = c.game.record.playerName;
        std::erase(heading, '\n');
        std::erase(heading, ' ');
        std::erase(player, ' ');
        EXPECT_NE(heading.find("Careeroutlookfor" + player + "("), std::string::npos) << heading;

        // The table's heading names the ways in order, each over its own column,
        // which ends where its name ends.
        const std::string ways = lineStarting(table.out, "Reaches");
        std::vector<std::size_t> ends;
        for (const auto& way : compared["ways"]) {
            const std::string wayName = way["name"].get<std::string>();
            // Searching from the previous way's end keeps the names in order and stops a name from
            // matching text under an earlier column.
            const std::size_t at = ways.find(wayName, ends.empty() ? 0 : ends.back());
            ASSERT_NE(at, std::string::npos) << wayName << " in " << ways;
            ends.push_back(at + wayName.size());
        }
        // A way's cell ends where its name ends, after two blanks or more.
        const auto cells = [&ends](const std::string& line) {
            std::vector<std::string> out;
            for (const std::size_t end : ends) {
                // The line is cut at the way's end column (the whole line if it is shorter), and
                // the cell is what follows the last double blank.
                const std::string upTo = line.substr(0, std::min(end, line.size()));
                const std::size_t gap = upTo.rfind("  ");
                // With no double blank the whole cut is the cell.
                out.push_back(trimmed(gap == std::string::npos ? upTo : upTo.substr(gap)));
            }
            return out;
        };
        // Each figure under its way's name, its interval on the line below.
        const auto figures = [&](std::string_view label, const char* group, const char* key) {
            SCOPED_TRACE(label);
            const std::string start = "  " + std::string(label) + " ";
            const auto at = std::find_if(lines.begin(), lines.end(), [&](const std::string& l) {
                return l.starts_with(start);
            });
            ASSERT_NE(at, lines.end());
            // The interval is read from the line right below the figure, so that line must exist.
            ASSERT_NE(at + 1, lines.end());
            const std::vector<std::string> shares = cells(*at);
            const std::vector<std::string> intervals = cells(*(at + 1));
            // The row must begin with exactly its label.
            EXPECT_EQ(trimmed(at->substr(0, start.size())), label);
            for (std::size_t w = 0; w < ends.size(); ++w) {
                const auto& way = compared["ways"][w];
                const auto& figure = way[group][key];
                // Endings have no already_reached key, so value() gives false and their figures
                // are always checked.
                if (figure.value("already_reached", false)) {
                    EXPECT_EQ(shares[w], "reached") << *at;
                    continue;
                }
                // The shown percentage and interval must equal wilson() worked out again from the
                // JSON's count and careers, to two decimals.
                const Probability p =
                    wilson(figure["count"].get<std::int64_t>(), way["careers"].get<std::int64_t>());
                EXPECT_EQ(shares[w], hundredths(p.estimate) + " %") << *at;
                EXPECT_EQ(intervals[w], "(" + hundredths(p.low) + "-" + hundredths(p.high) + ")")
                    << *(at + 1);
            }
        };
        for (std::size_t i = 0; i < kOutlookLevels; ++i)
            figures(outlookLevelName(static_cast<OutlookLevel>(i)), "reached", levelKeys[i]);
        for (std::size_t i = 0; i < kOutlookEndings; ++i)
            figures(outlookEndingName(static_cast<OutlookEnding>(i)), "endings", endingKeys[i]);
        // The median row has one whole number for each way, the same as in the JSON.
        const std::vector<std::string> medians = cells(lineStarting(table.out, "Matches left"));
        for (std::size_t w = 0; w < ends.size(); ++w)
            EXPECT_EQ(medians[w],
                      std::to_string(compared["ways"][w]["median_matches_left"].get<int>()));
    }
}

TEST_F(OutlookProgram, AFileNameAfterDoubleDashMayStartWithADash)
{
    write("-city.gam", writeSavedGame(cityCareer()));
    const std::string inFolder = "cd " + quoted(folder.string()) + " && ";
    // After "--" a name that starts with a dash is still a file name.
    const Ran ran = run("--careers 100 -- -city.gam", inFolder);
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_NE(ran.out.find("100 careers played on"), std::string::npos) << ran.out;

    // Without it the name reads as an option; after it every word is a name.
    const Ran unsure = run("-city.gam", inFolder);
    // Without "--" the name is taken for an unknown option and gets exit 64.
    EXPECT_EQ(unsure.status, 64);
    EXPECT_TRUE(unsure.err.starts_with("battenley-outlook: unknown option -city.gam\n"));
    // After "--" even --json is a name, so two names are given.
    const Ran twoNames = run("-- -city.gam --json", inFolder);
    EXPECT_EQ(twoNames.status, 64);
    EXPECT_TRUE(twoNames.err.starts_with("battenley-outlook: only one saved game at a time\n"));
}

TEST_F(OutlookProgram, ControlCharactersInASavedGameAreEscaped)
{
    SavedGame crafted = cityCareer();
    // The name mixes escape sequences, a bell, a carriage return, the two-byte C1 character U+009B
    // and a delete.
    crafted.record.playerName = "Evil\x1b]0;owned\x07\x1b[2J\r\xc2\x9bName\x7f";
    crafted.home.name = crafted.record.playerName;
    const fs::path file = write("crafted.gam", writeSavedGame(crafted));
    // Loading keeps the bytes of the name unchanged, so any escaping is the program's own.
    const auto loaded = readSavedGame(slurp(file));
    ASSERT_TRUE(std::holds_alternative<SavedGame>(loaded));
    ASSERT_EQ(std::get<SavedGame>(loaded).record.playerName, crafted.record.playerName);

    const Ran table = run(quoted(file.string()) + " --careers 50");
    EXPECT_EQ(table.status, 0) << table.err;
    EXPECT_NE(table.out.find("Career outlook for Evil\\x1B]0;owned\\x07\\x1B[2J\\x0D\\u009BName"
                             "\\x7F (city team"),
              std::string::npos)
        << table.out;
    const Ran json = run(quoted(file.string()) + " --careers 50 --json");
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find("\"player\": \"Evil\\u001b]0;owned\\u0007\\u001b[2J\\r"),
              std::string::npos)
        << json.out;
    EXPECT_NE(json.out.find("\\u009bName\\u007f\","), std::string::npos) << json.out;
    for (const Ran* ran : {&table, &json}) {
        // None of the raw control bytes may reach either output.
        for (const char raw : {'\x1b', '\x07', '\r', '\x7f'})
            EXPECT_EQ(ran->out.find(raw), std::string::npos) << int(raw);
        EXPECT_EQ(ran->out.find("\xc2\x9b"), std::string::npos);
    }
}

TEST_F(OutlookProgram, ThreadsTheSystemWillNotStartAreDoneWithout)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << kNoAddressSpaceLimit;
    const fs::path file = write("city.gam", writeSavedGame(cityCareer()));
    // 4096 careers are 64 chunks, enough for 64 threads; 64 thread stacks
    // of 8 MiB do not fit in 160 MiB of address space.
    const std::string arguments = quoted(file.string()) + " --careers 4096 --threads 64";
    // ulimit -s 8192 sets 8 MiB stacks and -v 163840 caps the address space at 160 MiB, so 64
    // threads of 8 MiB (512 MiB) cannot all start.
    const Ran limited = run(arguments, "ulimit -s 8192 && ulimit -v 163840 && ");
    EXPECT_EQ(limited.status, 0) << limited.err;
    EXPECT_EQ(limited.err, "");
    const Ran free = run(quoted(file.string()) + " --careers 4096 --threads 1");
    EXPECT_EQ(free.status, 0);
    // The threads that did start give the same output as one thread.
    EXPECT_EQ(limited.out, free.out);
}

TEST_F(OutlookProgram, AnOutlookThatCannotBeWorkedOutExitsWithOne)
{
    if (!kAddressSpaceCanBeLimited)
        GTEST_SKIP() << kNoAddressSpaceLimit;
    // Ten million careers' counts need far more than 100 MiB: the memory is
    // refused before any career is played.
    const fs::path file = write("city.gam", writeSavedGame(cityCareer()));
    // ulimit -v 102400 caps the address space at 100 MiB.
    const Ran ran = run(quoted(file.string()) + " --careers 10000000", "ulimit -v 102400 && ");
    // Exit 1 tells this failure apart from a refused file (2) and unusable arguments (64).
    EXPECT_EQ(ran.status, 1);
    EXPECT_TRUE(ran.err.starts_with("battenley-outlook: the outlook could not be worked out: "))
        << ran.err;
    EXPECT_EQ(ran.out, "");
}

}  // namespace
}  // namespace battenley::testing
