/*
 * Starts the built programs through the shell and judges them by exit status and by what they
 * print. Start writes the input, runs one command in a temporary folder and keeps both output
 * streams for the checks that follow. The tests cover refusals to start, a damaged settings file
 * and the driver's answers.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include <filesystem>

#include "tests/engine/TestWorld.h"

namespace {

using testing::HasSubstr;

// Runs the built programs as a user would, from a folder of their own and with no display.
class Programs : public testing::Test {
protected:
    // True when the exit status is 0.
    bool Start(const std::string& command, const std::string& input = "") {
        folder.Write("in", input);
        // Removing the variables keeps the machine's own display and client key from deciding the
        // outcome; the cases that expect a missing key or display depend on it. A program that
        // hangs is ended after 60 seconds with a status other than 0, and so counts as failed.
        const std::string line = fmt::format(
            "cd {} && env -u DISPLAY -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR -u SDL_VIDEODRIVER -u LUMAGLADE_CLIENT_KEY "
            "timeout 60 '{}'/{} --data-dir . <in >out 2>err",
            folder.path(), bin, command);
        const bool succeeded = std::system(line.c_str()) == 0;
        out = engine::ReadFile(folder.path() + "/out").value();
        err = engine::ReadFile(folder.path() + "/err").value();
        return succeeded;
    }

    void ExpectRefusal(const std::string& command, const std::string& reason) {
        EXPECT_FALSE(Start(command)) << command;
        EXPECT_THAT(err, HasSubstr(reason)) << command;
        // One line break means one line: a reason followed by further output would fail here.
        EXPECT_EQ(std::ranges::count(err, '\n'), 1) << err;
    }

    engine::TempFolder folder;
    std::string bin = engine::ProgramDirectory();
    std::string out, err;
};

TEST_F(Programs, SayInOneLineWhyTheyCannotStart) {
    const struct {
        const char *command, *settings, *reason;
    } cases[] = {
        {"lumaglade --seed 1", "{}", "--seed"},
        {"lumaglade --size 540", "{}", "--size"},
        {"lumaglade --server http://127.0.0.1:1", "{}", "ends in /"},
        {"lumaglade --server http://127.0.0.1:1/", "{}", "client key"},
        {"lumaglade", R"({"Maintenance": "yes"})", "settings.json"},
        {"lumaglade", "{}", "no display"},
        {"lumaglade-server", "{}", "client key"},
        {"lumaglade-server", R"({"ClientKey": "k",})", "settings.json"},
        {"lumaglade-server --listen nowhere", R"({"ClientKey": "k"})", "--listen"},
        {"lumaglade-server --cert none --key none", R"({"ClientKey": "k"})", "certificate"},
    };
    for (const auto& each : cases) {
        folder.Write("settings.json", each.settings);
        ExpectRefusal(each.command, each.reason);
    }

    // From here Start runs the programs from a folder that holds nothing but the driver. It is
    // refused first with no content at all and then with the balance data alone, so a partial set
    // must be noticed too. The old folder is kept as the source of the copies.
    const std::string built = std::exchange(bin, folder.path() + "/bin");
    std::filesystem::create_directory(bin);
    std::filesystem::copy(built + "/lumaglade-drive", bin);
    ExpectRefusal("lumaglade-drive", "content");
    std::filesystem::create_directory(folder.path() + "/content");
    std::filesystem::copy(built + "/../content/balance", folder.path() + "/content/balance");
    ExpectRefusal("lumaglade-drive", "content");
}

TEST_F(Programs, ADamagedSettingsFileGivesTheGameItsDefaults) {
    // The text breaks off inside a string, so it cannot be parsed at all.
    folder.Write("settings.json", R"({"MusicVol)");
    EXPECT_TRUE(Start("lumaglade-drive", "until-scene Start\n")) << err;
}

TEST_F(Programs, TheDriverAnswersFromTheFirstSceneUntilAfterTheQuit) {
    folder.Write("settings.json", R"({"Maintenance": true})");
    EXPECT_TRUE(Start("lumaglade-drive", "state\nuntil BtnQuit\nwait 1\ntap BtnQuit\nwait 1\ntree BtnQuit\nstate\n"))
        << out;
    EXPECT_THAT(out, testing::StartsWith(R"({"ok":true,"scene":"Boot","quit":false,"gameData":null,"warnings":[]})"));
    EXPECT_THAT(out, HasSubstr(R"("quit":true)"));
    // A failed command makes the exit status fail but does not end the session: the state after it
    // is still answered, which gives two lines.
    EXPECT_FALSE(Start("lumaglade-drive", "tap Nothing\nstate\n"));
    EXPECT_THAT(out, testing::StartsWith(R"({"ok":false,"error":)"));
    EXPECT_EQ(std::ranges::count(out, '\n'), 2);
}

}  // namespace
