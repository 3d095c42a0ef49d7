/*
 * Runs the built game through the shell and checks what a script would see: exit code 2 for an
 * unknown language, 1 for a scene or screenshot failure, 0 for a good run. Every test goes through
 * RunGame, with the data folder placed under the fixture's own harness. The failure cases also
 * build an assets folder with Assets and hand it over in HOTPLATE_ASSETS.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "engine/testing/Harness.h"

namespace {

// The executable as a script or a CI job runs it: what it prints and the code it exits with.
struct GameRun {
    // Stays -1 when popen fails, which no test accepts as a result.
    int code = -1;
    std::string output;
};

GameRun RunGame(const std::string& args, const std::string& env = "") {
    GameRun r;
    // popen hands back stdout alone, so stderr is merged in for the message checks. The variables
    // stand before the program and so hold for this one run.
    const std::string cmd = "SDL_AUDIODRIVER=dummy " + env + " " + HOTPLATE_EXE + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    const int status = pclose(p);
    // A death by signal becomes 128 plus the signal number, as shells report it: SIGSEGV, 11,
    // gives 139 and cannot pass for exit code 1 or 2.
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

namespace fs = std::filesystem;

class ExitCodes : public ::testing::Test {
protected:
    // A copy of the game's assets with some files replaced.
    std::string Assets(const std::map<std::string, std::string>& files, bool copyGame = true) {
        const fs::path root = harness.dataDir() / "assets";
        if (copyGame) fs::copy(fs::path(HOTPLATE_SOURCE_DIR) / "assets", root, fs::copy_options::recursive);
        // Needed when nothing was copied and files is empty: the empty-assets case still wants the
        // folder itself.
        fs::create_directories(root);
        for (const auto& [rel, text] : files) {
            fs::create_directories((root / rel).parent_path());
            std::ofstream(root / rel, std::ios::binary) << text;
        }
        return root.string();
    }

    engine::testing::Harness harness;
    // Built from harness, so it has to be declared after it.
    std::string dataDir = (harness.dataDir() / "data").string();
};

TEST_F(ExitCodes, AnUnknownLanguageIsRefusedWithTheList) {
    GameRun r = RunGame("--headless --frames 2 --data-dir " + dataDir + " --lang Klingon");
    EXPECT_EQ(r.code, 2) << r.output;
    EXPECT_NE(r.output.find("Klingon"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find("English, Japanese, Korean, ChineseTraditional"), std::string::npos) << r.output;
}

TEST_F(ExitCodes, AKnownLanguageRuns) {
    GameRun r = RunGame("--headless --frames 2 --data-dir " + dataDir + " --lang Korean");
    EXPECT_EQ(r.code, 0) << r.output;
}

TEST_F(ExitCodes, FailuresExitNonZeroWithTheirMessage) {
    struct Case {
        const char* name;
        std::map<std::string, std::string> files;
        bool copyGame;
        std::string extra, message;
    } cases[] = {
        {"a broken first scene", {{"scenes/Entry.json", "{\"children\": [ {"}}, true, "", "scenes/Entry"},
        {"an empty assets folder", {}, false, "", "scenes/Entry"},
        {"a start scene that does not build",
         {{"scenes/Start.json", "[1, 2"}},
         true,
         "",
         "LoadScene 'Start'"},
        {"a screenshot that cannot be written",
         {},
         true,
         " --screenshot /nonexistent/dir/shot.png",
         "/nonexistent/dir/shot.png"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The harness lasts for the whole loop, so the previous case's folder goes first: fs::copy
        // throws on files that already exist, and a replaced scene would otherwise reach the next
        // case.
        fs::remove_all(harness.dataDir() / "assets");
        const std::string assets = Assets(c.files, c.copyGame);
        GameRun r =
            RunGame("--headless --frames 30 --data-dir " + dataDir + c.extra, "HOTPLATE_ASSETS=" + assets);
        EXPECT_EQ(r.code, 1) << r.output;
        EXPECT_NE(r.output.find(c.message), std::string::npos) << r.output;
    }
}

TEST_F(ExitCodes, AGoodRunWithAScreenshotExitsZero) {
    const std::string shot = (harness.dataDir() / "shot.png").string();
    GameRun r = RunGame("--headless --frames 30 --data-dir " + dataDir + " --screenshot " + shot);
    EXPECT_EQ(r.code, 0) << r.output;
    EXPECT_TRUE(fs::exists(shot));
}

}  // namespace
