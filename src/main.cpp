/*
 * Parses the command line, builds the runtime, window and services, runs the game and turns the
 * outcome into an exit code. Everything that can be rejected from the arguments alone is checked
 * before the engine starts. Exit code 2 means a bad command line, 3 an unreadable or failed script
 * or failed saves in a headless run, and 1 a failed start or screenshot. The order of the set-up
 * matters, since later steps use the runtime, clock and services made earlier.
 */
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "MainRoadComponents.h"
#include "MyFramework/DebugMgr.h"
#include "MyFramework/LocalizationMgr.h"
#include "MyFramework/RecordFileStore.h"
#include "engine/AppInfo.h"
#include "engine/Application.h"
#include "engine/CommandLine.h"
#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Runtime.h"
#include "engine/assets/Settings.h"
#include "engine/script/ScriptRunner.h"
#include "engine/ui/UiRenderer.h"
#include "engine/ui/UiStack.h"
#include "services/PlatformServices.h"
#include "state/GameManager.h"
#include "ui/offers/OfferComponents.h"

namespace {
const char kUsage[] =
    "usage: hotplate [options]\n"
    "  --headless          run without a window or sound, in fixed 1/60 s frames\n"
    "  --frames N          quit after N frames (as a player closing the game would)\n"
    "  --data-dir DIR      keep saves, preferences and logs in DIR\n"
    "  --lang NAME         language: English, Japanese, Korean or ChineseTraditional\n"
    "  --seed N            seed the random source\n"
    "  --screenshot FILE   write the last frame to FILE (PNG)\n"
    "  --script FILE|-     run the commands of FILE (- : standard input, as they arrive); see README\n"
    "  --debug             debug mode: the game's log, overlay and tools\n"
    "  --help              show this text\n";
}  // namespace

int main(int argc, char** argv) {
    // Before anything reads a path: the engine's folders and variables are named after the game.
    engine::AppInfo::Set({.name = "hotplate", .assetsEnv = "HOTPLATE_ASSETS"});
    engine::CommandLine cl;
    std::vector<std::string> args(argv + 1, argv + argc);
    // Errors go to stderr with code 2, whereas requested help goes to stdout with code 0. The
    // parse result is tested first, so a command line that fails to parse never reaches the help
    // branch.
    if (auto err = engine::CommandLine::Parse(args, cl)) {
        std::fprintf(stderr, "%s\n%s", err->c_str(), kUsage);
        return 2;
    }
    if (cl.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (!cl.lang.empty() && !LocalizationMgr::LanguageFromName(cl.lang)) {
        std::fprintf(stderr, "unknown language: %s (one of English, Japanese, Korean, ChineseTraditional)\n",
                     cl.lang.c_str());
        return 2;
    }
    // A script file is checked whole before the game starts: a typo must not cost a long run.
    std::vector<engine::ScriptCommand> script;
    // Standard input is left out of this check because its commands arrive while the game runs;
    // script then stays empty and the runner reads descriptor 0 instead.
    if (!cl.script.empty() && cl.script != "-") {
        std::ifstream in(cl.script, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "script: cannot read %s\n", cl.script.c_str());
            return 3;
        }
        std::stringstream text;
        text << in.rdbuf();
        std::string error;
        if (!engine::ScriptRunner::ParseAll(text.str(), script, &error)) {
            std::fprintf(stderr, "%s\n", error.c_str());
            return 3;
        }
    }
    // Has to precede the start of the game, or saves and preferences could be read from the
    // default folder.
    if (!cl.dataDir.empty()) engine::Paths::SetPersistentDataPath(cl.dataDir);

    // Declared before app, ui and runner, so it is destroyed after them; they all work on it.
    engine::Runtime runtime;
    if (cl.seed) runtime.random().Seed(*cl.seed);
    // Headless frames do not wait for the disk, so a seeded run repeats frame by frame.
    runtime.loadsFinishInFrame = cl.headless;
    // Stays null without a script, and the runner below is created only when it is set.
    engine::DrivenClock* clock = nullptr;
    if (!cl.script.empty()) {
        // A seeded headless script starts on a fixed day, so its dumps repeat on any date.
        const engine::DateTime start = cl.headless && cl.seed
                                           ? engine::DateTime::FromCivil(2026, 6, 1, 10, 0, 0)
                                           : engine::SystemClock().Now();
        // A headless run ties the clock to the runtime's frame time; a windowed one passes null
        // and starts from the system's present time.
        auto c = std::make_unique<engine::DrivenClock>(cl.headless ? &runtime.time() : nullptr, start);
        // The plain pointer is taken before the move, because the runtime owns the clock from then
        // on and c is empty.
        clock = c.get();
        runtime.SetClock(std::move(c));
    }
    engine::Application app(runtime, {.headless = cl.headless, .frames = cl.frames, .title = "Hotplate"});
    if (!app.Open()) return 1;
    auto ui = engine::UiStack::Create(app, runtime, {.screenshot = cl.screenshot});
    if (!ui) return 1;
    DebugMgr::ConfigureDebugMode(engine::Settings::Instance().GetBool("debug"), cl.debug);
    // Set before StartMainRoad, so the choice is in place when the first scene starts. The name
    // was checked above.
    if (!cl.lang.empty()) LocalizationMgr::commandLineLanguage = cl.lang;
    // Components are registered and services connected before StartMainRoad, which brings up the
    // scene that may need them.
    RegisterGameComponents();
    PlatformServices::Instance().InstallDesktop(runtime, cl.headless);
    PlatformServices::Connect(GameManager::Instance());
    ConnectOfferServices(GameManager::Instance());
    if (!StartMainRoad(runtime)) {
        // This early exit needs the same release as the normal end, while the runtime still
        // exists.
        PlatformServices::Instance().Reset();
        return 1;
    }
    std::unique_ptr<engine::ScriptRunner> runner;
    if (clock)
        runner = std::make_unique<engine::ScriptRunner>(
            runtime, ui->events(), ui->ui(), *clock, std::move(script),
            engine::ScriptRunner::Options{.headless = cl.headless, .inputFd = cl.script == "-" ? 0 : -1});
    int code = app.Run();
    // A failed script replaces whatever code the game returned, so a script run reports 3 even
    // after an ordinary quit.
    if (runner && runner->failed()) code = 3;
    if (!cl.screenshot.empty() && !ui->ui().lastScreenshotOk()) {
        std::fprintf(stderr, "screenshot: could not write %s\n", cl.screenshot.c_str());
        // Keeps an earlier failure: a failed script with a failed screenshot still ends with 3,
        // and only a 0 becomes 1.
        if (code == 0) code = 1;
    }
    // A script or CI run must not take lost progress for success.
    if (code == 0 && cl.headless && RecordFileStore::FailedSaves() > 0) {
        std::fprintf(stderr, "%d save(s) failed\n", RecordFileStore::FailedSaves());
        code = 3;
    }
    // The ad units go before the runtime they post to.
    PlatformServices::Instance().Reset();
    return code;
}
