// The built game driven by scripts, as a tester or another program drives it: from a file, and
// step by step through standard input.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "MyFramework/RecordFileStore.h"
#include "engine/Paths.h"
#include "engine/testing/Harness.h"
#include "state/save/AccountData.h"
#include "state/save/GameProgressData.h"
#include "state/save/MapListData.h"

namespace fs = std::filesystem;

namespace {

// Scripts are put together around this path, and one of the expected error messages contains it
// too.
constexpr const char* kPlay = "Canvas/StartPanel/buttons/btn_Start";
// Base names of the files in the Save folder. Whether they exist tells if a run got as far as
// writing its saves.
constexpr const char* kSaves[] = {"AccountData", "GameData", "TimeData", "SettingData", "GiftData"};

// A file that can't be opened reads as an empty string, so a missing file shows up in the caller's
// checks.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The code stays -1 until the process has been waited for.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

// The game with a pipe on standard input and output; standard error goes to a file.
class Game {
public:
    // The error file sits beside the data folder, as in "data.stderr" next to "data", so it can be
    // opened before the game has created that folder.
    Game(const fs::path& dataDir, std::vector<std::string> args) : errPath_(dataDir.string() + ".stderr") {
        // The common options go in front of the caller's, and the binary's path becomes the first
        // argument, which execv below uses as the program. The fixed seed is what lets two runs be
        // compared.
        args.insert(args.begin(),
                    {HOTPLATE_GAME_BINARY, "--headless", "--seed", "7", "--data-dir", dataDir.string()});
        int in[2], out[2];
        if (pipe(in) != 0 || pipe(out) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            // The child's ends of the pipes become its standard input and output before the
            // program is replaced.
            dup2(in[0], 0);
            dup2(out[1], 1);
            int fd = ::open(errPath_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
            if (fd >= 0) dup2(fd, 2);
            // If the child kept the write end of its own input open, it would never see end of
            // input after CloseInput.
            close(in[1]);
            close(out[0]);
            setenv("SDL_AUDIODRIVER", "dummy", 1);
            // These pointers borrow from the strings in args, which must not change before execv;
            // the list has to end with a null pointer.
            std::vector<char*> argv;
            for (auto& a : args) argv.push_back(a.data());
            argv.push_back(nullptr);
            execv(argv[0], argv.data());
            // Reached only when execv fails. _exit skips the exit handlers and buffers copied from
            // the test process, and Wait then reports code 98.
            _exit(98);
        }
        // While the parent held the write end of the game's output, reading would never reach the
        // end, even after the game had exited.
        close(in[0]);
        close(out[1]);
        toGame_ = in[1];
        fromGame_ = out[0];
    }
    ~Game() {
        // code_ is negative until Wait has collected the process. A test that stops early
        // therefore ends and reaps the game here, and a process already collected is not signalled
        // again.
        if (pid_ > 0 && code_ < 0) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (toGame_ >= 0) close(toGame_);
        if (fromGame_ >= 0) close(fromGame_);
        // With an error code a failed removal can't throw out of the destructor.
        std::error_code ec;
        fs::remove(errPath_, ec);
    }

    void Send(const std::string& line) {
        const std::string l = line + "\n";
        ASSERT_EQ(write(toGame_, l.data(), l.size()), static_cast<ssize_t>(l.size()));
    }
    void CloseInput() {
        close(toGame_);
        // Marks the pipe as closed, so neither Wait nor the destructor closes the same descriptor
        // twice.
        toGame_ = -1;
    }
    // The next line on standard output; empty when the game closed it or stayed silent.
    std::string ReadLine(double seconds = 60) {
        // One deadline covers the whole call, so output that trickles in piece by piece doesn't
        // extend it.
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        while (true) {
            // Bytes after the newline stay for the next call: with "ok 1\nok" in the buffer this
            // returns "ok 1" and keeps "ok".
            size_t nl = buffer_.find('\n');
            if (nl != std::string::npos) {
                std::string l = buffer_.substr(0, nl);
                buffer_.erase(0, nl + 1);
                return l;
            }
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
                until - std::chrono::steady_clock::now());
            if (left.count() <= 0) return {};
            pollfd p{fromGame_, POLLIN, 0};
            // Zero means the time ran out and a negative value an error; both count as silence.
            if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
            char buf[4096];
            ssize_t n = read(fromGame_, buf, sizeof buf);
            if (n <= 0) return {};
            buffer_.append(buf, static_cast<size_t>(n));
        }
    }
    // Sends one command and returns its answer.
    std::string Ask(const std::string& line) {
        // Pairs command and answer by order alone, so each command has to be answered with exactly
        // one line.
        Send(line);
        return ReadLine();
    }
    Outcome Wait() {
        Outcome r;
        // Ends the input first, so a game that reads commands from it is not left waiting for
        // another one.
        if (toGame_ >= 0) CloseInput();
        while (true) {
            std::string l = ReadLine(120);
            if (l.empty() && buffer_.empty()) break;
            r.out += l + "\n";
        }
        int status = 0;
        // The output is drained before this wait; the other way round, a game blocked on a full
        // pipe would never exit.
        waitpid(pid_, &status, 0);
        // Exit status 3 gives 3, while an end by signal 9 gives 128 + 9 = 137. Storing it in code_
        // tells the destructor that the process is gone.
        code_ = r.code = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.err = ReadBytes(errPath_);
        return r;
    }

private:
    std::string errPath_;
    pid_t pid_ = -1;
    int toGame_ = -1;
    int fromGame_ = -1;
    int code_ = -1;
    std::string buffer_;
};

class ScriptRun : public ::testing::Test {
protected:
    fs::path Write(const std::string& name, const std::string& text) {
        fs::path p = harness.dataDir() / name;
        // The temporary stream closes at the end of this statement, so the text is written out
        // before the game opens the file.
        std::ofstream(p, std::ios::binary) << text;
        return p;
    }
    Outcome RunScript(const std::string& text, const fs::path& dataDir) {
        Game g(dataDir, {"--script", Write("script.txt", text).string()});
        return g.Wait();
    }
    fs::path Data(const std::string& name = "data") const { return harness.dataDir() / name; }

    // A returning player: Play leads to the map, with the given energy.
    void Returning(const fs::path& dataDir, int energy) {
        // SaveData takes no folder, only the process-wide path. That path points at dataDir while
        // the two records are written and is then put back for the harness.
        const fs::path before = engine::Paths::PersistentDataPath();
        engine::Paths::SetPersistentDataPath(dataDir);
        AccountData a;
        a.energy = energy;
        ASSERT_TRUE(RecordFileStore::SaveData("AccountData", a));
        GameProgressData g;
        g.keyCount = 5;
        g.mapList->resize(1);
        g.mapList->at(0).restaurantList->resize(1);
        auto& diner = g.mapList->at(0).restaurantList->at(0);
        diner.currLevelIndex = 3;
        diner.levels = std::vector<int32_t>{3, 3, 1};
        ASSERT_TRUE(RecordFileStore::SaveData("GameData", g));
        engine::Paths::SetPersistentDataPath(before);
    }

    engine::testing::Harness harness;
};

std::string StartToLevel(const fs::path& dump, const fs::path& shot) {
    return std::string("# the start screen into the first level\n") +
           "wait-scene Start\n"
           "wait-object " +
           kPlay +
           "\n"
           "wait 1\n"
           "tap " +
           kPlay +
           "\n"
           "wait-scene Game\n"
           "wait 1\n"
           "dump " +
           dump.string() +
           "\n"
           "screenshot " +
           shot.string() +
           "\n"
           "quit\n";
}

// PNG width and height from the header.
std::pair<uint32_t, uint32_t> PngSize(const fs::path& p) {
    // The width starts at byte 16 and the height at byte 20, so 24 bytes are needed. Anything
    // shorter, or without the PNG mark, gives 0 by 0, which fails the size check.
    const std::string b = ReadBytes(p);
    if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return {0, 0};
    // Reads four bytes with the highest first: 00 00 05 00 gives 5 * 256 = 1280. The cast to
    // uint8_t keeps a byte above 127 from being sign-extended where char is signed.
    auto be = [&](size_t i) {
        return (uint32_t(uint8_t(b[i])) << 24) | (uint32_t(uint8_t(b[i + 1])) << 16) |
               (uint32_t(uint8_t(b[i + 2])) << 8) | uint32_t(uint8_t(b[i + 3]));
    };
    return {be(16), be(20)};
}

nlohmann::json ReadDump(const fs::path& p) {
    // The last argument turns exceptions off: a missing or broken dump becomes a discarded value,
    // which is not an object.
    return nlohmann::json::parse(ReadBytes(p), nullptr, false);
}

// An object is listed once per matching component, so two of the same kind list it twice. Keys are
// read from constant JSON, where they must exist; check first that the dump is an object.
std::vector<nlohmann::json> WithComponent(const nlohmann::json& dump, const std::string& kind) {
    std::vector<nlohmann::json> out;
    for (const auto& o : dump["objects"])
        for (const auto& c : o["components"])
            if (c == kind) out.push_back(o);
    return out;
}

}  // namespace

TEST_F(ScriptRun, StartScreenToTheLevelWithADumpAndAPicture) {
    const fs::path dump = Data("level.json"), shot = Data("level.png");
    Outcome r = RunScript(StartToLevel(dump, shot), Data());
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_NE(r.out.find("ok 5\n"), std::string::npos) << r.out;  // the tap

    const nlohmann::json d = ReadDump(dump);
    ASSERT_TRUE(d.is_object());
    EXPECT_EQ(d["scene"], "Game");
    const auto cooks = WithComponent(d, "CookMechine");
    const auto plates = WithComponent(d, "PlateMechine");
    EXPECT_FALSE(cooks.empty());
    EXPECT_FALSE(plates.empty());
    for (const auto& m : cooks) {
        SCOPED_TRACE(m["path"].get<std::string>());
        // Index 0 is used as the left edge and 2 as the width, so their sum must stay within the
        // 1280 pixels of the picture.
        ASSERT_EQ(m["rect"].size(), 4u);
        EXPECT_GT(m["rect"][2].get<double>(), 10);
        EXPECT_GT(m["rect"][3].get<double>(), 10);
        EXPECT_GE(m["rect"][0].get<double>(), 0);
        EXPECT_LE(m["rect"][0].get<double>() + m["rect"][2].get<double>(), 1280);
    }
    EXPECT_EQ(PngSize(shot), std::make_pair(1280u, 720u));
    EXPECT_GT(fs::file_size(shot), 10'000u);
    for (const char* f : kSaves) EXPECT_TRUE(fs::exists(Data() / "Save" / (std::string(f) + ".save"))) << f;

    // Once more on a fresh folder: the same script and seed give the same dump.
    const fs::path again = Data("again.json");
    // A folder of its own keeps the first run's saves from changing the second run's start.
    Outcome r2 = RunScript(StartToLevel(again, Data("again.png")), Data("data2"));
    ASSERT_EQ(r2.code, 0) << r2.err;
    EXPECT_EQ(ReadBytes(again), ReadBytes(dump));
}

TEST_F(ScriptRun, FailuresStopTheScriptWithTheirLine) {
    struct Case {
        const char* what;
        std::string script;
        std::string message;  // expected in standard error, after "script:"
        bool gameRan;         // refused before the run, or the game quit through its saves
        bool returning = false;
    };
    const std::string start = std::string("wait-scene Start\nwait-object ") + kPlay + "\nwait 1\n";
    const std::vector<Case> cases = {
        {"an unknown command", "wait-scene Start\n# a comment\nfly away\n", "script:3: unknown command: fly",
         false},
        {"a bad argument", "wait soon\n", "script:1: wait needs seconds", false},
        {"a path that matches nothing", start + "tap Canvas/StartPanel/buttons/btn_Nothing\n",
         "script:4: no active object at Canvas/StartPanel/buttons/btn_Nothing", true},
        {"a timed-out wait", "wait-scene Start\nwait-scene Game 2\n",
         "script:2: scene Game not loaded after 2 s", true},
        {"a missed expectation", start + "expect-no-object " + kPlay + "\n",
         "script:4: " + std::string(kPlay), true},
        // A returning player's map opens the restaurant's popup, whose mask covers the map's buttons.
        {"a control under a popup's mask",
         start + "tap " + kPlay + "\nwait-scene Main\nwait-object **/LevelPopup(Clone)/Bar\nwait 1\n" +
             "tap Canvas/MainPanel/btn_Shop\n",
         "script:8: Canvas/MainPanel/btn_Shop is covered by Canvas/LevelPopup(Clone)", true, true},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case has its own folder, or the saves of one would count as those of the next.
        const fs::path dir = Data("case" + std::to_string(++n));
        if (c.returning) Returning(dir, 5);
        Outcome r = RunScript(c.script, dir);
        EXPECT_EQ(r.code, 3) << r.err;
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        // Checked in both directions: a script refused up front leaves none of the saves, while
        // one that failed during the run leaves all five.
        for (const char* f : kSaves)
            EXPECT_EQ(fs::exists(dir / "Save" / (std::string(f) + ".save")), c.gameRan) << f;
    }
}

TEST_F(ScriptRun, MovingTheClockRefillsEnergy) {
    // Starts with one energy. The script closes the popup and checks the 1 before moving the clock
    // by 7200 seconds, so the 5 expected afterwards can't have been there from the start.
    Returning(Data(), 1);
    const std::string count = "Canvas/MainPanel/Top/EnergyBar/text_EnergyCount";
    Outcome r = RunScript(std::string("wait-scene Start\nwait-object ") + kPlay + "\nwait 1\ntap " + kPlay +
                              "\nwait-scene Main\nwait-object **/LevelPopup(Clone)/Bar\nwait 1\ntap "
                              "**/LevelPopup(Clone)/**/btn_Close\nwait 1\nexpect-text " +
                              count + " 1\nclock +7200\nwait 1\n" + "expect-text " + count + " 5\nquit\n",
                          Data());
    EXPECT_EQ(r.code, 0) << r.err;
}

// Another program drives the game one command at a time: it reads a dump, taps what it found
// there, and reads the next dump.
TEST_F(ScriptRun, AProgramDrivesTheGameStepByStep) {
    // With "-" as the script the commands come from standard input, one line at a time.
    Game game(Data(), {"--script", "-"});
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix.
    auto ok = [](const std::string& answer) { return answer.rfind("ok ", 0) == 0; };
    ASSERT_TRUE(ok(game.Ask("wait-scene Start"))) << "the game answers each command";
    ASSERT_EQ(game.Ask("wait-object " + std::string(kPlay)), "ok 2");
    ASSERT_TRUE(ok(game.Ask("wait 1")));

    const fs::path first = Data("first.json");
    ASSERT_TRUE(ok(game.Ask("dump " + first.string())));
    std::string play;
    const nlohmann::json start = ReadDump(first);
    // The path is taken from the dump and not from kPlay. An object without an "interactable"
    // entry counts as not interactable.
    for (const auto& o : start["objects"])
        if (o["name"] == "btn_Start" && o.value("interactable", false)) play = o["path"];
    ASSERT_EQ(play, kPlay);
    ASSERT_TRUE(ok(game.Ask("tap " + play)));
    ASSERT_TRUE(ok(game.Ask("wait-scene Game")));
    ASSERT_TRUE(ok(game.Ask("wait 1")));

    const fs::path second = Data("second.json");
    ASSERT_TRUE(ok(game.Ask("dump " + second.string())));
    const nlohmann::json d = ReadDump(second);
    EXPECT_EQ(d["scene"], "Game");
    EXPECT_FALSE(WithComponent(d, "CookMechine").empty());

    const std::string bad = game.Ask("tap Canvas/NoSuchThing");
    EXPECT_EQ(bad, "script:9: no active object at Canvas/NoSuchThing");
    // The failed command has ended the script, so no quit is sent. The message is expected on
    // standard error as well as in the answer.
    Outcome r = game.Wait();
    EXPECT_EQ(r.code, 3);
    EXPECT_NE(r.err.find("script:9: no active object"), std::string::npos) << r.err;
}
