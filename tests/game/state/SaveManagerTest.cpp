/*
 * Checks how game records reach disk and come back: the single-file store, SaveManager's start and
 * group save, recovery after a kill, and the repair of the progress record. Typically a test lays
 * down files through a SaveManager or as raw bytes, starts a SaveManager on them, and looks at the
 * loaded values, the remaining files and the console lines. Log wording is therefore part of what
 * is checked. A Harness has to live before records are touched, and a fresh one is expected to
 * hold none. Kills are real signals to a forked child; a full disk is a replaced writer.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "MyFramework/GamePath.h"
#include "MyFramework/RecordFileStore.h"
#include "MyFramework/SaveNotice.h"
#include "engine/Log.h"
#include "engine/testing/Harness.h"
#include "game/state/ConfigTestSupport.h"
#include "state/GameManagerRepair.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/ConfigLoader.h"

namespace fs = std::filesystem;
using engine::testing::Harness;

namespace {

// Collects what goes to the engine console while it lives.
struct ConsoleCapture {
    std::vector<std::string> lines;
    engine::Log::Sink old;
    // The sink captures this, so the object must stay where it was built. Captures have to end in
    // reverse order of creation, because each puts back the sink it found.
    ConsoleCapture() {
        old = engine::Log::SetSink([this](engine::LogLevel, std::string_view m) { lines.emplace_back(m); });
    }
    ~ConsoleCapture() { engine::Log::SetSink(old); }
    // Gives the names of the saved records in the order they were logged: a line made of the
    // prefix and "GiftData" yields "GiftData". rfind with position 0 matches only at the start of
    // the line.
    std::vector<std::string> Saved() const {
        std::vector<std::string> out;
        const std::string prefix = "存储成功！data:";
        for (auto& l : lines)
            if (l.rfind(prefix, 0) == 0) out.push_back(l.substr(prefix.size()));
        return out;
    }
    bool Has(const std::string& line) const {
        return std::find(lines.begin(), lines.end(), line) != lines.end();
    }
};

// The folder is created first because a test may write before anything else has made it. The
// temporary stream closes at the end of its statement, so the bytes are in the file on return.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary) << bytes;
}

// A file that cannot be opened reads as an empty string, just like an empty file.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

TEST(RecordStore, MissingFileIsReportedAndGivesNothing) {
    Harness h;
    EXPECT_FALSE(RecordFileStore::LoadInfo<AccountData>("AccountData"));
}

TEST(RecordStore, SaveCreatesTheFolderAndAShorterRecordReplacesTheWholeFile) {
    Harness h;
    TimeData big;
    big.lastGameTime = engine::DateTime::FromCivil(2026, 1, 2, 3, 4, 5);
    GiftData gift;
    // 50 strings of 40 characters make the first file at least 2000 bytes long. If the second save
    // wrote over it in place without cutting the tail, the size would not shrink.
    gift.boughtBoostPackLevels = std::vector<std::string>(50, std::string(40, 'x'));
    ASSERT_TRUE(RecordFileStore::SaveData("GiftData", gift));
    auto longSize = fs::file_size(GamePath::RecordPath("GiftData"));
    gift.boughtBoostPackLevels->clear();
    ASSERT_TRUE(RecordFileStore::SaveData("GiftData", gift));
    EXPECT_LT(fs::file_size(GamePath::RecordPath("GiftData")), longSize);
    auto back = RecordFileStore::LoadInfo<GiftData>("GiftData");
    ASSERT_TRUE(back);
    EXPECT_EQ(*back, gift);
    // Saving goes through a ".tmp" file beside the record; a successful save must not leave it
    // behind.
    EXPECT_FALSE(fs::exists(GamePath::RecordPath("GiftData").string() + ".tmp"));
}

TEST(RecordStore, UnreadableFilesAreMovedAsideNeverOverwritten) {
    struct Case {
        const char* what;
        std::string bytes;
    };
    // A real file of another record kind, truncated and garbage.
    Harness h0;
    ASSERT_TRUE(RecordFileStore::SaveData("SettingData", SettingData{}));
    // These bytes are a valid file of the wrong kind, so decoding without error is not enough: the
    // loader also has to check which record it got.
    std::string setting = ReadBytes(GamePath::RecordPath("SettingData"));
    std::vector<Case> cases = {
        {"another record", setting},
        {"truncated", setting.substr(0, setting.size() / 2)},
        {"garbage", std::string("not a record at all")},
        {"empty", std::string()},
    };
    for (auto& c : cases) {
        Harness h;
        fs::path path = GamePath::RecordPath("AccountData");
        WriteBytes(path, c.bytes);
        // The load itself moves the file away. The path is free afterwards and ".broken-1" holds
        // the same bytes, so the player's data can still be recovered by hand.
        EXPECT_FALSE(RecordFileStore::LoadInfo<AccountData>("AccountData")) << c.what;
        EXPECT_FALSE(fs::exists(path)) << c.what;
        EXPECT_EQ(ReadBytes(path.string() + ".broken-1"), c.bytes) << c.what;

        SaveManager save;  // the default takes the old name; the damaged file stays where it was put
        EXPECT_TRUE(fs::exists(path)) << c.what;
        EXPECT_EQ(ReadBytes(path.string() + ".broken-1"), c.bytes) << c.what;
    }
}

TEST(SaveManagerStart, FirstLaunchCreatesAndSavesEveryRecordInOrder) {
    Harness h;
    ConsoleCapture console;
    SaveManager save;
    // The order is part of the check. The log uses the type name GameProgressData, while the same
    // record's file, in the list further down, is called GameData.
    EXPECT_EQ(console.Saved(), (std::vector<std::string>{"TimeData", "AccountData", "GameProgressData",
                                                         "SettingData", "GiftData"}));
    EXPECT_TRUE(console.Has("GiftData null"));
    EXPECT_TRUE(console.Has("New Save"));
    for (const char* f : {"AccountData", "GameData", "TimeData", "SettingData", "GiftData"})
        EXPECT_TRUE(fs::exists(GamePath::RecordPath(f))) << f;
    EXPECT_EQ(save.AccountData.energy, 5);
    EXPECT_EQ(save.AccountData.diamonds, 20);
}

TEST(SaveManagerStart, OnlyTheMissingRecordIsWrittenAndTheRestKeepTheirValues) {
    {
        Harness h;
        {
            SaveManager first;
            first.AccountData.diamonds = 777;
            first.GameData.keyCount = 12;
            first.SaveGameData();
        }
        // The first manager has gone out of scope, so the second one sees a normal later start
        // with one file missing.
        fs::remove(GamePath::RecordPath("GiftData"));
        ConsoleCapture console;
        SaveManager second;
        EXPECT_EQ(console.Saved(), (std::vector<std::string>{"GiftData"}));
        EXPECT_EQ(second.AccountData.diamonds, 777);
        EXPECT_EQ(second.GameData.keyCount, 12);
    }
}

TEST(SaveManagerStart, GetRestaurantDataGrowsListsAndNeverSaves) {
    Harness h;
    SaveManager save;
    // Created after the manager, so that the saves of a first start are not counted.
    ConsoleCapture console;
    // The call creates what is missing up to the place asked for: map 2 needs 3 maps and
    // restaurant 3 needs 4 restaurants. The reference leads into the manager's own lists, which is
    // why the level written through it is seen by the next call. Nothing reaches the disk until
    // someone saves.
    RestaurantData& r = save.GetRestaurantData(2, 3);
    r.currLevelIndex = 4;
    ASSERT_EQ(save.GameData.mapList->size(), 3u);
    ASSERT_EQ((*save.GameData.mapList)[2].restaurantList->size(), 4u);
    EXPECT_EQ(save.GetRestaurantData(2, 3).currLevelIndex, 4);
    EXPECT_TRUE(console.Saved().empty());
}

// The infinite-energy window, driven by the fake clock.
class InfiniteEnergy : public ::testing::Test {
protected:
    void SetUp() override {
        EventMgr::AddEventListener(EventType::UPDATE_INFIENERGY,
                                   CallBack<int>(this, &InfiniteEnergy::OnLeft));
    }
    // The listener is removed with a newly built CallBack, so the match has to rest on the object
    // and method, not on the CallBack instance. Without the removal, events would be sent to a
    // destroyed fixture.
    void TearDown() override {
        EventMgr::RemoveEventListener(EventType::UPDATE_INFIENERGY,
                                      CallBack<int>(this, &InfiniteEnergy::OnLeft));
    }
    void OnLeft(int s) { posted.push_back(s); }
    // Leaves files as if a window of the given length had begun that many seconds ago. The manager
    // is gone on return, so the next one a test creates behaves like a restart.
    void SaveWindow(int seconds, double startedSecondsAgo) {
        SaveManager s;
        s.AccountData.boostData->infiniteEnergy = seconds;
        s.TimeData.infiEnergyStartTime = h.clock().Now().AddSeconds(-startedSecondsAgo);
        s.SaveGameData();
    }
    Harness h;
    std::vector<int> posted;
};

TEST_F(InfiniteEnergy, AWindowThatRanOutWhileClosedIsClearedAtStart) {
    // 1000 seconds have passed of a 900 second window. The start has to clear both the length and
    // the start time and save both records, or the next start would find the old window again.
    SaveWindow(900, 1000);
    ConsoleCapture console;
    SaveManager s;
    EXPECT_EQ(s.AccountData.boostData->infiniteEnergy, 0);
    EXPECT_EQ(s.TimeData.infiEnergyStartTime, engine::DateTime{});
    EXPECT_EQ(console.Saved(), (std::vector<std::string>{"AccountData", "TimeData"}));
    EXPECT_FALSE(s.IsEnergyTimerRunning());
}

TEST_F(InfiniteEnergy, ARunningWindowResumesAndCountsDown) {
    SaveWindow(900, 100);
    SaveManager s;
    ASSERT_TRUE(s.IsEnergyTimerRunning());
    h.Step();
    ASSERT_FALSE(posted.empty());
    // 900 seconds less the 100 already gone leaves 800.
    EXPECT_EQ(posted.front(), 800);
    s.UpdateEnergy();  // a resume while it runs keeps one countdown
    // Emptied so that the next step's posts can be counted: a second countdown would post twice.
    posted.clear();
    h.Step();
    EXPECT_EQ(posted.size(), 1u);
}

TEST_F(InfiniteEnergy, GrantingStartsOrLengthensTheWindowAndTheEndIsPostedOnce) {
    SaveManager s;
    ConsoleCapture console;
    // The argument is in minutes and the stored value in seconds: 15 becomes 900. The second grant
    // adds another 900 but keeps the start time, which is why only AccountData is saved then.
    s.AddInfiEnergy(15);
    EXPECT_EQ(s.AccountData.boostData->infiniteEnergy, 900);
    EXPECT_EQ(s.TimeData.infiEnergyStartTime, h.clock().Now());
    EXPECT_EQ(console.Saved(), (std::vector<std::string>{"AccountData", "TimeData"}));
    console.lines.clear();
    s.AddInfiEnergy(15);
    EXPECT_EQ(s.AccountData.boostData->infiniteEnergy, 1800);
    EXPECT_EQ(console.Saved(), (std::vector<std::string>{"AccountData"}));

    // One second before the end of 1800 the listeners get 1. The next second brings 0, and the
    // three frames stepped there check that 0 is not posted again.
    h.clock().AdvanceSeconds(1799);
    h.Step();
    EXPECT_EQ(posted.back(), 1);
    h.clock().AdvanceSeconds(1);
    h.Step(3);
    EXPECT_EQ(std::count(posted.begin(), posted.end(), 0), 1);
    EXPECT_EQ(posted.back(), 0);
    EXPECT_FALSE(s.IsEnergyTimerRunning());
    EXPECT_EQ(s.AccountData.boostData->infiniteEnergy, 0);
}

// A save killed at any moment leaves every file readable as either its old or its new record.
TEST(SaveCrashSafety, KilledSavesLeaveOldOrNewRecords) {
    Harness h;
    {
        SaveManager s;
        // A first complete record, so that a child killed before its first save still leaves
        // something to load, with the value 0 that last starts from.
        s.AccountData.diamonds = 0;
        s.SaveGameData();
    }
    std::mt19937 rng(7);
    int last = 0;
    for (int round = 1; round <= 40; ++round) {
        // The child works on the same files as the parent but on its own copy of memory. Its loop
        // has no exit, so it never goes on to run the parent's checks.
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            // The child saves new values over and over until it is killed.
            engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
            for (int i = 0;; ++i) {
                AccountData a;
                a.diamonds = round;
                // Every coin equals the diamonds, so a file mixing two saves shows as a mismatch.
                // The list has 0 to 199 entries, which makes the file length change from save to
                // save.
                a.coins = std::vector<int32_t>(static_cast<size_t>(i % 200), round);
                RecordFileStore::SaveData("AccountData", a);
            }
        }
        // Waits 200 to 3199 microseconds, so that the kill falls at different points of the save
        // loop.
        usleep(200 + rng() % 3000);
        kill(pid, SIGKILL);
        int status = 0;
        // Only once the child has been reaped is it certain that no more writes come; the load
        // must not start earlier.
        waitpid(pid, &status, 0);
        auto back = RecordFileStore::LoadInfo<AccountData>("AccountData");
        ASSERT_TRUE(back) << "round " << round;
        EXPECT_TRUE(back->diamonds == round || back->diamonds == last) << "round " << round;
        for (int c : *back->coins) EXPECT_EQ(c, back->diamonds);
        // Remembers what was found, not the round number: a kill before the child's first save
        // leaves the older value, and that is the old record for the next round.
        last = back->diamonds;
        EXPECT_FALSE(fs::exists(GamePath::RecordPath("AccountData").string() + ".broken-1"));
    }
}

// The start-up repair of the progress record, against a small configuration.
class Repair : public ::testing::Test {
protected:
    // Map 0 with three restaurants, map 1 with the fixture's.
    FixtureCopy configs{FixtureCopy::Overrides{{"configs/map/MapItem0", R"({"restaurants": [0, 1, 2]})"}}};
    // Members are built in the order written: the configuration copy has to exist before
    // GlobalValues loads from its root.
    Harness h;
    GlobalValues values{std::make_shared<ConfigLoader>(configs.root())};
};

// The target is the totalKeyCount of restaurant 2, the last on map 0. Reaching it moves both
// GameData.currMap and the selected map in GlobalValues to 1 and unlocks the first restaurant
// there, besides all three of map 0.
TEST_F(Repair, OpensTheNextMapWhenTheKeysReachTheLastRestaurantsTarget) {
    for (int extraKeys : {0, 5}) {  // exactly the target, and more than it
        SaveManager s(&values);
        // The repair works on existing records only, so each restaurant's record is created first.
        for (int r = 0; r < 3; ++r) s.GetRestaurantData(0, r);
        auto last = values.GetMapConfig(2);
        ASSERT_TRUE(last);
        s.GameData.keyCount = last->totalKeyCount + extraKeys;
        RepairProgress(s.GameData, values);
        EXPECT_EQ(s.GameData.currMap, 1) << extraKeys;
        EXPECT_EQ(values.SelectMap, 1);
        auto& maps = *s.GameData.mapList;
        ASSERT_GE(maps.size(), 2u);
        ASSERT_FALSE(maps[1].restaurantList->empty());
        EXPECT_TRUE((*maps[1].restaurantList)[0].isUnlocked);
        for (int r = 0; r < 3; ++r) EXPECT_TRUE((*maps[0].restaurantList)[static_cast<size_t>(r)].isUnlocked);
    }
}

// 10,000 keys alone do not open the next map: without a record for restaurant 2 the walk ends
// there, creates nothing and leaves currMap at 0, while the two restaurants before it are
// unlocked.
TEST_F(Repair, StopsAtTheFirstMissingRestaurantRecord) {
    SaveManager s(&values);
    s.GetRestaurantData(0, 0);
    s.GetRestaurantData(0, 1);
    s.GameData.keyCount = 10'000;
    RepairProgress(s.GameData, values);
    EXPECT_EQ(s.GameData.currMap, 0);
    auto& list = *(*s.GameData.mapList)[0].restaurantList;
    ASSERT_EQ(list.size(), 2u);
    EXPECT_TRUE(list[0].isUnlocked && list[1].isUnlocked);
}

// Map 0 is still mended in full, although the current map is 1; the restaurant on map 1 stays
// locked.
TEST_F(Repair, LeavesALaterMapWithoutACurrentRestaurantAlone) {
    SaveManager s(&values);
    for (int r = 0; r < 3; ++r) s.GetRestaurantData(0, r);
    s.GameData.currMap = 1;
    s.GetRestaurantData(1, 0);
    RepairProgress(s.GameData, values);
    EXPECT_FALSE((*(*s.GameData.mapList)[1].restaurantList)[0].isUnlocked);
    EXPECT_TRUE((*(*s.GameData.mapList)[0].restaurantList)[2].isUnlocked);
}

TEST_F(Repair, AProgressBeyondTheConfiguredMapsStopsAtTheLastOne) {
    SaveManager s(&values);
    // Only maps 0 and 1 are configured. Records exist for maps 0 to 7, so the walk has data to
    // follow past the configuration. It must end without an error and leave currMap at 7 instead
    // of pulling the player back.
    s.GameData.currMap = 7;
    for (int m = 0; m <= 7; ++m) s.GetRestaurantData(m, 0).currLevelIndex = 1;
    for (auto& m : *s.GameData.mapList) m.currRestaurant = 1;
    RepairProgress(s.GameData, values);  // must not fail
    EXPECT_EQ(s.GameData.currMap, 7);
}

TEST_F(Repair, NothingToRepairWithoutProgress) {
    SaveManager s(&values);
    s.GameData.mapList->clear();
    RepairProgress(s.GameData, values);
    EXPECT_TRUE(s.GameData.mapList->empty());
}

}  // namespace

namespace {

// A save the next start would refuse keeps the old file, and says so whether or not debug is on.
TEST(SaveRefusal, ARecordTheReaderWouldRefuseIsNotWritten) {
    Harness h;
    SaveManager save;
    // Puts a good file in place whose bytes each refused save is compared with.
    save.GameData.keyCount = 4;
    ASSERT_TRUE(save.SaveGameData());
    const std::string before = ReadBytes(GamePath::RecordPath("GameData"));

    struct Case {
        const char* what;
        std::function<bool()> save;
    };
    const std::vector<Case> cases = {
        {"through the store",
         [] {
             GameProgressData g;
             g.mapList->resize(100'001);  // too many objects for the reader
             return RecordFileStore::SaveData("GameData", g);
         }},
        {"the manager's one record",
         [&] {
             save.GameData.currMap = 100'000;
             return save.Save("GameData");
         }},
        {"the manager's five records",
         [&] {
             // One refused record fails the whole group. The value is set again here so that the
             // case does not depend on the one before it.
             save.GameData.currMap = 100'000;
             return save.SaveGameData();
         }},
    };
    for (const Case& c : cases) {
        // One capture per case, so that an error line from an earlier case cannot satisfy this
        // one.
        ConsoleCapture console;
        EXPECT_FALSE(c.save()) << c.what;
        EXPECT_EQ(ReadBytes(GamePath::RecordPath("GameData")), before) << c.what;
        const bool error = std::any_of(console.lines.begin(), console.lines.end(),
                                       [](const std::string& l) { return l.rfind("存储失败", 0) == 0; });
        EXPECT_TRUE(error) << c.what;
    }
}

}  // namespace

namespace {

// A full disk: every write fails as write(2) does there. The old records stay, the failure is an
// error line and the player is told.
TEST(SaveFailure, AFullDiskKeepsTheOldRecordsAndIsLoud) {
    Harness h;
    SaveManager save;
    save.AccountData.diamonds = 40;
    ASSERT_TRUE(save.SaveGameData());
    std::vector<std::string> before;
    for (const char* f : {"AccountData", "GameData", "TimeData", "SettingData", "GiftData"})
        before.push_back(ReadBytes(GamePath::RecordPath(f)));

    // The failure count and the writer belong to RecordFileStore itself, not to the manager, so
    // they outlast this test unless they are reset here and at the end.
    RecordFileStore::ResetFailedSaves();
    // Returns -1 with errno set, as the system call does. The store has to pick up errno, since
    // the test looks for its text in the error line.
    RecordFileStore::SetWriter([](int, const void*, size_t) -> long {
        errno = ENOSPC;
        return -1;
    });
    ConsoleCapture console;
    save.AccountData.diamonds = 41;
    const bool groupSaved = save.SaveGameData();
    const bool oneSaved = save.Save("TimeData");
    // Put back before the first check, so that no outcome of the checks leaves the failing writer
    // installed.
    RecordFileStore::SetWriter(nullptr);

    EXPECT_FALSE(groupSaved);
    EXPECT_FALSE(oneSaved);
    // The group save counts as one failure, not five; the single save is the second.
    EXPECT_EQ(RecordFileStore::FailedSaves(), 2);
    // Runs along with the loop, so this list of names has to keep the order in which the old bytes
    // were collected.
    size_t i = 0;
    for (const char* f : {"AccountData", "GameData", "TimeData", "SettingData", "GiftData"}) {
        EXPECT_EQ(ReadBytes(GamePath::RecordPath(f)), before[i++]) << f;
        EXPECT_FALSE(fs::exists(GamePath::RecordPath(f).string() + ".tmp")) << f;
    }
    const bool error = std::any_of(console.lines.begin(), console.lines.end(), [](const std::string& l) {
        return l.rfind("存储失败", 0) == 0 && l.find(std::strerror(ENOSPC)) != std::string::npos;
    });
    EXPECT_TRUE(error);
    EXPECT_TRUE(SaveNotice::IsShowing());
    // Half a second more than the notice lasts, so that rounding of frame times cannot leave it
    // showing.
    h.StepSeconds(SaveNotice::kSeconds + 0.5);
    EXPECT_FALSE(SaveNotice::IsShowing()) << "the notice goes away by itself";
    RecordFileStore::ResetFailedSaves();
}

// Kills anywhere in a save of the five records: after the next start's recovery all five are of
// one generation.
TEST(SaveCrashSafety, KilledSavesOfTheFiveLeaveOneGeneration) {
    Harness h;
    {
        SaveManager s;  // generation 0
        s.AccountData.diamonds = 0;
        s.SaveGameData();
    }
    // Reads one number from each record, after the manager's start has finished or dropped an
    // interrupted save. The saver stores g + 2 as dropClickCount, so 2 is taken off here and all
    // five numbers are equal when they come from the same save.
    auto generations = [] {
        SaveManager s;  // recovers what a kill left
        return std::vector<int>{s.AccountData.diamonds, s.GameData.keyCount, s.TimeData.winCount,
                                s.SettingData.dropClickCount - 2, s.GiftData.diamondSaleIndex};
    };
    std::mt19937 rng(11);
    for (int round = 1; round <= 40; ++round) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
            SaveManager s;
            for (int i = 1;; ++i) {
                // Consecutive saves differ by one, so a mix of two neighbouring saves is noticed.
                // In round 1 the first value is 1001 % 90 = 11; the range is 0 to 89.
                const int g = (round * 1000 + i) % 90;  // within every record's bounds
                s.AccountData.diamonds = g;
                s.GameData.keyCount = g;
                s.TimeData.winCount = g;
                s.SettingData.dropClickCount = g + 2;
                s.GiftData.diamondSaleIndex = g;
                s.SaveGameData();
            }
        }
        // Waits 2000 to 21999 microseconds, longer than in the single-file test because the child
        // starts a manager and writes five records per save.
        usleep(2000 + rng() % 20000);
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        std::vector<int> g = generations();
        // Any generation will do as long as the five agree; which one survives depends on when the
        // kill came.
        for (int v : g) EXPECT_EQ(v, g[0]) << "round " << round;
        // A journal left behind would be applied again by the next start, and could then bring
        // back values older than later saves.
        EXPECT_FALSE(fs::exists(GamePath::gameDataPath() / "save.journal")) << "round " << round;
        for (const auto& e : fs::directory_iterator(GamePath::gameDataPath()))
            EXPECT_FALSE(e.path().string().ends_with(".tmp")) << e.path();
    }
}

TEST(RecordStore, WithEveryCopyNumberTakenTheOldestCopyMakesRoom) {
    Harness h;
    const fs::path path = GamePath::RecordPath("GiftData");
    // Taken once, so that all ages are measured from the same moment.
    const auto now = fs::file_time_type::clock::now();
    for (int n = 1; n <= RecordFileStore::kMaxBrokenCopies; ++n) {
        fs::path copy = path.string() + ".broken-" + std::to_string(n);
        // Copy 1 is 999 hours old and copy 999 one hour, but copy 500 is 5000 hours old. The
        // number to reuse must therefore be chosen by file time; going by the lowest or highest
        // number would hit a different copy.
        WriteBytes(copy, "copy " + std::to_string(n));
        // Copy 500 is the oldest; the rest are newer the higher their number.
        fs::last_write_time(copy, now - std::chrono::hours(n == 500 ? 5000 : 1000 - n));
    }
    WriteBytes(path, "the newest damage");
    EXPECT_FALSE(RecordFileStore::LoadInfo<GiftData>("GiftData"));
    EXPECT_FALSE(fs::exists(path)) << "never overwritten in place";
    EXPECT_EQ(ReadBytes(path.string() + ".broken-500"), "the newest damage");
    EXPECT_EQ(ReadBytes(path.string() + ".broken-1"), "copy 1");
    EXPECT_EQ(ReadBytes(path.string() + ".broken-999"), "copy 999");
}

// Files that are no record at all, or cannot be opened: kept aside, never overwritten.
TEST(RecordStore, FilesThatCannotBeReadAreKeptAside) {
    struct Case {
        const char* what;
        // Puts the special entry at the record's path. A FIFO without a writer blocks a plain open
        // for reading, so a loader that simply opened it would hang here; the symlink points to
        // itself and cannot be resolved.
        std::function<void(const fs::path&)> make;
    };
    const std::vector<Case> cases = {
        {"a FIFO", [](const fs::path& p) { ASSERT_EQ(mkfifo(p.c_str(), 0644), 0); }},
        {"a symlink loop", [](const fs::path& p) { fs::create_symlink(p.filename(), p); }},
        {"a folder", [](const fs::path& p) { fs::create_directory(p); }},
    };
    for (const Case& c : cases) {
        Harness h;
        const fs::path path = GamePath::RecordPath("SettingData");
        // No manager has run yet, and the entry needs its folder.
        fs::create_directories(path.parent_path());
        c.make(path);
        SaveManager save;
        const fs::path aside = path.string() + ".broken-1";
        // symlink_status looks at the entry itself. Following the looping link would fail,
        // although the link was moved aside as it should be.
        EXPECT_TRUE(fs::exists(fs::symlink_status(aside))) << c.what;
        EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(path))) << c.what << ": a new record";
    }
}

}  // namespace

namespace {

// What a kill leaves between the steps of a save of the five, and what the next start makes of it.
TEST(SaveJournal, AStartFinishesAJournalledSaveAndDropsAnUnjournalledOne) {
    // The first names must match the order of the encoded records below, since both are addressed
    // by the same index.
    const std::vector<std::string> files = {"AccountData", "GameData", "TimeData", "SettingData", "GiftData"};
    struct Case {
        const char* what;
        bool journal;  // the journal was written
        int renamed;   // records already renamed when the kill came
        int expected;  // the diamonds then found
    };
    // The journal decides. Without it the temporary files may be incomplete, so the start keeps
    // generation 1; once it is there, the temporary files are complete and the start carries on to
    // generation 2, however many renames were done.
    const std::vector<Case> cases = {
        {"killed while writing the temporary files", false, 0, 1},
        {"killed before the first rename", true, 0, 2},
        {"killed between two renames", true, 2, 2},
        {"killed before the journal went", true, 5, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Harness h;
        {
            SaveManager s;
            s.AccountData.diamonds = 1;
            s.GameData.keyCount = 1;
            ASSERT_TRUE(s.SaveGameData());
        }
        // Generation 2 is built by hand for two of the records, so that the steps of a save can be
        // stopped at a chosen point without a real kill.
        AccountData a;
        a.diamonds = 2;
        GameProgressData g;
        g.keyCount = 2;
        std::string error;
        std::vector<std::vector<uint8_t>> next = {*RecordFileStore::Encoded(a, error),
                                                  *RecordFileStore::Encoded(g, error)};
        // The journal has a header line, then one line per record with its name and size in bytes,
        // and a closing "end" line.
        std::string journal = "hotplate-save 1\n";
        for (size_t i = 0; i < next.size(); ++i) {
            const fs::path path = GamePath::RecordPath(files[i]);
            WriteBytes(path.string() + ".tmp", std::string(next[i].begin(), next[i].end()));
            journal += files[i] + " " + std::to_string(next[i].size()) + "\n";
            // Moves the first records into place as an interrupted save would have; for them the
            // start finds no temporary file and has to accept the renamed one.
            if (static_cast<int>(i) < c.renamed) fs::rename(path.string() + ".tmp", path);
        }
        journal += "end\n";
        if (c.journal) WriteBytes(GamePath::gameDataPath() / "save.journal", journal);

        SaveManager s;
        EXPECT_EQ(s.AccountData.diamonds, c.expected);
        // Both records have to show the same generation; checking the diamonds alone would miss a
        // half-finished save.
        EXPECT_EQ(s.GameData.keyCount, c.expected);
        EXPECT_FALSE(fs::exists(GamePath::gameDataPath() / "save.journal"));
        for (const auto& e : fs::directory_iterator(GamePath::gameDataPath()))
            EXPECT_FALSE(e.path().string().ends_with(".tmp")) << e.path();
    }
}

}  // namespace

namespace {

// The store writes and reads a negative map and a missing list, and the start then mends them:
// currMap goes from -3 to 0. keyCount staying at 4 shows that the record was kept and not replaced
// by a default one.
TEST(SaveManagerStart, WhatTheRepairMendsIsKeptNotSetAside) {
    Harness h;
    GameProgressData g;
    g.currMap = -3;
    g.keyCount = 4;
    g.losedLevels.reset();
    ASSERT_TRUE(RecordFileStore::SaveData("GameData", g));
    SaveManager save;
    EXPECT_EQ(save.GameData.keyCount, 4);
    EXPECT_EQ(save.GameData.currMap, 0);
    EXPECT_FALSE(fs::exists(GamePath::RecordPath("GameData").string() + ".broken-1"));
}

}  // namespace
