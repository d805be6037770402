// SPDX-License-Identifier: GPL-3.0-or-later
// battenley-outlook as a person runs it: the built program on a valid, a
// damaged and a missing saved game, and on arguments it cannot use.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <variant>

#include <gtest/gtest.h>

#include "doubles/record_builder.h"
#include "save/saved_game.h"

namespace battenley::testing {
namespace {

namespace fs = std::filesystem;

struct Ran {
    int status = -1;
    std::string out;
    std::string err;
};

std::string slurp(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Quoted for the shell: every argument the tests pass is plain, but a
// temporary folder's path might hold anything.
std::string quoted(const std::string& text)
{
    std::string out = "'";
    for (const char c : text)
        out += c == '\'' ? std::string("'\\''") : std::string(1, c);
    return out + "'";
}

class OutlookProgram : public ::testing::Test {
protected:
    fs::path folder;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        folder = fs::temp_directory_path()
            / (std::string("battenley-outlook-test-") + info->name() + "-"
               + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::create_directories(folder);
    }
    void TearDown() override { fs::remove_all(folder); }

    fs::path write(const std::string& name, const std::string& bytes)
    {
        const fs::path path = folder / name;
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    Ran run(const std::string& arguments)
    {
        const fs::path out = folder / "stdout";
        const fs::path err = folder / "stderr";
        const std::string command = quoted(BATTENLEY_OUTLOOK_PROGRAM) + " " + arguments + " >"
            + quoted(out.string()) + " 2>" + quoted(err.string()) + " </dev/null";
        const int raw = std::system(command.c_str());
        Ran ran;
        ran.status = WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        ran.out = slurp(out);
        ran.err = slurp(err);
        return ran;
    }
};

SavedGame cityCareer()
{
    SavedGame game;
    game.record = RecordBuilder()
                      .playerName("Rahul \"Rocket\" Sharma")
                      .teamName("Pune")
                      .average("33.45")
                      .matches(20)
                      .totalRuns(669)
                      .skill("41")
                      .salary("2000")
                      .balance("52500")
                      .rating("12")
                      .highScore("104")
                      .bat("60")
                      .atLevel(1);
    game.home = {"Rahul \"Rocket\" Sharma", "Pune", "Maharashtra", "India"};
    return game;
}

TEST_F(OutlookProgram, PrintsTheOutlookOfAValidSavedGame)
{
    const fs::path file = write("city.gam", writeSavedGame(cityCareer()));
    const Ran ran = run(quoted(file.string()) + " --careers 300 --seed 5");
    EXPECT_EQ(ran.status, 0) << ran.err;
    EXPECT_EQ(ran.err, "");
    for (const char* line :
         {"Career outlook for Rahul \"Rocket\" Sharma (city team, 20 matches at this level",
          "300 careers played on, seed 5, at most 100000 matches each.",
          "Reaches (chance, 95 % interval)",
          "  City team                         100.00 %   (98.74 % to 100.00 %)", "  Captain",
          "Ends (chance, 95 % interval)", "  Fired", "Matches left: median ",
          "Runs from now to the end of the career: median "})
        EXPECT_NE(ran.out.find(line), std::string::npos) << line << "\nin:\n" << ran.out;

    // The same seed on another number of threads prints the same outlook.
    const Ran again = run("--threads 1 --seed=5 --careers=300 " + quoted(file.string()));
    EXPECT_EQ(again.status, 0);
    EXPECT_EQ(again.out, ran.out);
}

TEST_F(OutlookProgram, WritesJsonOnRequest)
{
    const fs::path file = write("city.gam", writeSavedGame(cityCareer()));
    const Ran ran = run(quoted(file.string()) + " --careers 200 --json --bonus-given");
    EXPECT_EQ(ran.status, 0) << ran.err;
    for (const char* piece :
         {"{\n  \"player\": \"Rahul \\\"Rocket\\\" Sharma\",\n", "\"level\": 1,", "\"seed\": 1,",
          "\"careers\": 200,", "\"thousand_run_bonus_given\": true,", "\"cancelled\": false,",
          "\"city\": {\"count\": 200, \"probability\": 1.000000,",
          "\"retired\": {\"count\": ", "\"median_matches_left\": ",
          "\"percentile_90_matches_left\": ", "\"median_runs_to_end\": "})
        EXPECT_NE(ran.out.find(piece), std::string::npos) << piece << "\nin:\n" << ran.out;
    EXPECT_TRUE(ran.out.ends_with("}\n"));
}

TEST_F(OutlookProgram, ADamagedFileGetsTheLoadersMessage)
{
    // A saved game whose skill is no number.
    std::string bytes = writeSavedGame(cityCareer());
    const std::string skill = "\"41\"";
    bytes.replace(bytes.find(skill), skill.size(), "\"forty-one\"");
    const auto refused = readSavedGame(bytes);
    ASSERT_TRUE(std::holds_alternative<LoadRefusal>(refused));
    const fs::path file = write("damaged.gam", bytes);
    const Ran ran = run(quoted(file.string()));
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, std::get<LoadRefusal>(refused).message + "\n");
    EXPECT_EQ(ran.out, "");

    const std::string notes = "shopping list\n";
    const auto notesRefused = readSavedGame(notes);
    ASSERT_TRUE(std::holds_alternative<LoadRefusal>(notesRefused));
    const Ran notAGame = run(quoted(write("notes.gam", notes).string()));
    EXPECT_EQ(notAGame.status, 2);
    EXPECT_EQ(notAGame.err, std::get<LoadRefusal>(notesRefused).message + "\n");
}

TEST_F(OutlookProgram, FilesThatCannotBeReadAreRefused)
{
    const struct {
        std::string path;
        std::string message;
    } cases[] = {
        {(folder / "missing.gam").string(),
         "The saved game " + (folder / "missing.gam").string() + " does not exist.\n"},
        {folder.string(), folder.string() + " is not a saved game file.\n"},
        {"/dev/null", "/dev/null is not a saved game file.\n"},
    };
    for (const auto& c : cases) {
        const Ran ran = run(quoted(c.path));
        EXPECT_EQ(ran.status, 2) << c.path;
        EXPECT_EQ(ran.err, c.message);
        EXPECT_EQ(ran.out, "");
    }

    // Larger than any saved game: refused before it is read.
    const fs::path huge = folder / "huge.gam";
    {
        std::ofstream(huge, std::ios::binary) << "x";
    }
    fs::resize_file(huge, 64 * 1024 * 1024 + 1);
    const Ran ran = run(quoted(huge.string()));
    EXPECT_EQ(ran.status, 2);
    EXPECT_EQ(ran.err, huge.string() + " is too large to be a saved game.\n");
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
    };
    for (const auto& c : cases) {
        const Ran ran = run(c.arguments);
        EXPECT_EQ(ran.status, 64) << c.arguments;
        EXPECT_EQ(ran.err,
                  "battenley-outlook: " + c.problem
                      + "\nusage: battenley-outlook FILE.gam [--careers N] [--seed S] "
                        "[--threads T] [--bonus-given] [--json]\n")
            << c.arguments;
        EXPECT_EQ(ran.out, "");
    }
    const Ran help = run("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_TRUE(help.out.starts_with("usage: battenley-outlook FILE.gam"));
}

}  // namespace
}  // namespace battenley::testing
