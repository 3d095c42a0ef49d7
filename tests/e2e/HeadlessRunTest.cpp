// The built game run headless as a script or CI would: signals, broken data folders and the exit
// code that reports them.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "MyFramework/GamePath.h"
#include "MyFramework/RecordFileStore.h"
#include "engine/testing/Harness.h"
#include "state/save/AccountData.h"
#include "state/save/GameProgressData.h"
#include "state/save/GiftData.h"
#include "state/save/SettingData.h"
#include "state/save/TimeData.h"

namespace fs = std::filesystem;

namespace {

constexpr uid_t kNobody = 65534;

std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

struct GameRun {
    int status = 0;
    std::string log;
    bool exitedWith(int code) const { return WIFEXITED(status) && WEXITSTATUS(status) == code; }
    bool failed() const { return !WIFEXITED(status) || WEXITSTATUS(status) != 0; }
};

// Starts the game on `dataDir`, optionally as nobody; `during` runs while it does and may signal
// it. Stderr goes to a file next to the data folder.
GameRun RunGame(const fs::path& dataDir, std::vector<std::string> args, bool asNobody,
                const std::function<void(pid_t)>& during = {}) {
    const fs::path log = dataDir.string() + ".stderr";
    args.insert(args.begin(), {HOTPLATE_GAME_BINARY, "--headless", "--data-dir", dataDir.string()});
    pid_t pid = fork();
    if (pid == 0) {
        int fd = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0666);
        if (fd >= 0) dup2(fd, 2);
        if (asNobody && (setgid(kNobody) != 0 || setuid(kNobody) != 0)) _exit(97);
        std::vector<char*> argv;
        for (auto& a : args) argv.push_back(a.data());
        argv.push_back(nullptr);
        execv(argv[0], argv.data());
        _exit(98);
    }
    GameRun r;
    if (pid < 0) return r;
    if (during) during(pid);
    waitpid(pid, &r.status, 0);
    r.log = ReadBytes(log);
    std::error_code ec;
    fs::remove(log, ec);
    return r;
}

bool WaitFor(const std::function<bool()>& done, double seconds = 30) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return false;
}

constexpr const char* kFiles[] = {"AccountData", "GameData", "TimeData", "SettingData", "GiftData"};

void WriteRecords() {
    AccountData a;
    a.diamonds = 777;
    ASSERT_TRUE(RecordFileStore::SaveData("AccountData", a));
    ASSERT_TRUE(RecordFileStore::SaveData("GameData", GameProgressData{}));
    TimeData t;
    t.lastGameTime = engine::DateTime::FromCivil(2000, 1, 1);
    ASSERT_TRUE(RecordFileStore::SaveData("TimeData", t));
    ASSERT_TRUE(RecordFileStore::SaveData("SettingData", SettingData{}));
    ASSERT_TRUE(RecordFileStore::SaveData("GiftData", GiftData{}));
}

std::vector<std::string> Snapshot() {
    std::vector<std::string> out;
    for (const char* f : kFiles) out.push_back(ReadBytes(GamePath::RecordPath(f)));
    return out;
}

void GiveToNobody(const fs::path& dir) {
    ASSERT_EQ(chown(dir.c_str(), kNobody, kNobody), 0);
    for (const auto& e : fs::recursive_directory_iterator(dir))
        ASSERT_EQ(lchown(e.path().c_str(), kNobody, kNobody), 0);
}

// Whether this process may switch to nobody and nobody may then start the game (a checkout in a
// private folder, as from mktemp -d, is out of its reach).
bool NobodyCanRunTheGame() {
    pid_t pid = fork();
    if (pid == 0)
        _exit(setgid(kNobody) == 0 && setuid(kNobody) == 0 && access(HOTPLATE_GAME_BINARY, X_OK) == 0 ? 0
                                                                                                      : 1);
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

TEST(HeadlessRun, SigtermQuitsThroughTheQuitSave) {
    for (int sig : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(sig);
        engine::testing::Harness h;
        WriteRecords();
        GameRun r = RunGame(h.dataDir(), {}, false, [&](pid_t pid) {
            // Once the records are loaded the game is past its start-up.
            WaitFor([&] {
                return ReadBytes(h.dataDir().string() + ".stderr").find("New Save") != std::string::npos;
            });
            std::this_thread::sleep_for(std::chrono::milliseconds(500));
            kill(pid, sig);
        });
        EXPECT_TRUE(r.exitedWith(0)) << "status " << r.status << "\n" << r.log;
        auto time = RecordFileStore::LoadInfo<TimeData>("TimeData");
        ASSERT_TRUE(time);
        EXPECT_GT(time->lastGameTime.Year(), 2000) << "the quit save stamps the time";
        EXPECT_EQ(RecordFileStore::LoadInfo<AccountData>("AccountData")->diamonds, 777);
    }
}

// As a player who does not own the folder would see it: nothing readable is overwritten, and a
// save that cannot be written is an error line and a failing exit.
TEST(HeadlessRun, BrokenDataFoldersAsAnOrdinaryUser) {
    if (!NobodyCanRunTheGame()) GTEST_SKIP() << "the user nobody cannot start the game here";
    struct Case {
        const char* what;
        std::function<void()> spoil;  // after the records are written and given to nobody
        bool saves;                   // the run can write its saves
        const char* keptAside;        // a record expected as "<file>.broken-1", byte for byte
    };
    auto account = [] { return GamePath::RecordPath("AccountData"); };
    const std::vector<Case> cases = {
        {"an unreadable record", [&] { fs::permissions(account(), fs::perms::none); }, true, "AccountData"},
        {"a read-only data folder",
         [] { fs::permissions(GamePath::gameDataPath(), fs::perms::owner_read | fs::perms::owner_exec); },
         false, nullptr},
        {"an unreadable record in a read-only data folder",
         [&] {
             fs::permissions(account(), fs::perms::none);
             fs::permissions(GamePath::gameDataPath(), fs::perms::owner_read | fs::perms::owner_exec);
         },
         false, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        engine::testing::Harness h;
        WriteRecords();
        const std::vector<std::string> before = Snapshot();
        GiveToNobody(h.dataDir());
        c.spoil();
        GameRun r = RunGame(h.dataDir(), {"--frames", "90"}, true);
        fs::permissions(GamePath::gameDataPath(), fs::perms::owner_all);
        std::error_code ec;  // gone when it was kept aside
        fs::permissions(account(), fs::perms::owner_read | fs::perms::owner_write, ec);
        if (c.saves) {
            EXPECT_TRUE(r.exitedWith(0)) << "status " << r.status << "\n" << r.log;
        } else {
            EXPECT_TRUE(r.exitedWith(3)) << "status " << r.status << "\n" << r.log;
            EXPECT_NE(r.log.find("[error] 存储失败"), std::string::npos) << r.log;
        }
        if (c.keptAside) {
            fs::path aside = GamePath::RecordPath(c.keptAside).string() + ".broken-1";
            fs::permissions(aside, fs::perms::owner_read);
            EXPECT_EQ(ReadBytes(aside), before[0]);
        } else {
            const std::vector<std::string> after = Snapshot();
            for (size_t i = 0; i < after.size(); ++i)
                EXPECT_EQ(after[i], before[i]) << kFiles[i] << " changed";
        }
    }
}

TEST(HeadlessRun, ADataFolderThatIsAFileFailsTheRun) {
    engine::testing::Harness h;
    std::ofstream(GamePath::gameDataPath()) << "not a folder";
    GameRun r = RunGame(h.dataDir(), {"--frames", "30"}, false);
    EXPECT_TRUE(r.exitedWith(3)) << "status " << r.status << "\n" << r.log;
    EXPECT_NE(r.log.find("[error] 存储失败"), std::string::npos) << r.log;
    EXPECT_EQ(ReadBytes(GamePath::gameDataPath()), "not a folder");
}

}  // namespace
