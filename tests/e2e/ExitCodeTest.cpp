#include <gtest/gtest.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <string>

#include "engine/testing/Harness.h"

namespace {

// The executable as a script or a CI job runs it: what it prints and the code it exits with.
struct GameRun {
    int code = -1;
    std::string output;
};

GameRun RunGame(const std::string& args) {
    GameRun r;
    const std::string cmd = std::string("SDL_AUDIODRIVER=dummy ") + HOTPLATE_EXE + " " + args + " 2>&1";
    FILE* p = popen(cmd.c_str(), "r");
    if (!p) return r;
    std::array<char, 4096> buf{};
    while (size_t n = fread(buf.data(), 1, buf.size(), p)) r.output.append(buf.data(), n);
    const int status = pclose(p);
    r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return r;
}

class ExitCodes : public ::testing::Test {
protected:
    engine::testing::Harness harness;
    std::string dataDir = harness.dataDir().string();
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

}  // namespace
