/*
 * Starts the game in-process on player records of which one is hostile, then checks what it loaded
 * and what it left on disk. HostileCases pairs a record name with a function that makes the bad
 * bytes; the test writes five good records and overwrites one of them in a callback given to the
 * rig, then steps to the start screen. Mark and GoodMark tell a replaced record from one that kept
 * its contents. A second test makes a save fail through a substitute writer and looks for the
 * notice on screen.
 */
#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "MyFramework/GamePath.h"
#include "MyFramework/RecordFileStore.h"
#include "e2e/E2eRig.h"
#include "engine/serialization/NrbfBytes.h"
#include "engine/serialization/NrbfWriter.h"
#include "engine/ui/Text.h"
#include "state/SaveManager.h"

namespace fs = std::filesystem;

namespace {

// A missing file reads as an empty string, so a bad record that was not kept aside shows up as a
// mismatch.
std::string ReadBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// The old contents are cut off, so a bad record shorter than the good one leaves no tail of it
// behind.
void WriteBytes(const fs::path& p, const std::string& bytes) {
    fs::create_directories(p.parent_path());
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

template <class T>
std::string Encoded(const T& record) {
    auto e = engine::serialization::Encode(record.ToNrbf());
    EXPECT_TRUE(e) << e.error;
    return e ? std::string(e.bytes->begin(), e.bytes->end()) : std::string();
}

std::string AsString(const std::vector<uint8_t>& b) {
    return {b.begin(), b.end()};
}

// The records a player had before one of them went bad; each carries a mark to find it by.
constexpr int kDiamonds = 777, kKeys = 5, kWins = 9, kTaps = 3, kSaleIndex = 2;

// Each mark has to differ from what a new record holds in that field, or the test could not tell a
// replaced record from a kept one.
void WriteGoodRecords() {
    AccountData a;
    a.diamonds = kDiamonds;
    GameProgressData g;
    g.keyCount = kKeys;
    TimeData t;
    t.winCount = kWins;
    SettingData s;
    s.dropClickCount = kTaps;
    GiftData gift;
    gift.diamondSaleIndex = kSaleIndex;
    WriteBytes(GamePath::RecordPath("AccountData"), Encoded(a));
    WriteBytes(GamePath::RecordPath("GameData"), Encoded(g));
    WriteBytes(GamePath::RecordPath("TimeData"), Encoded(t));
    WriteBytes(GamePath::RecordPath("SettingData"), Encoded(s));
    WriteBytes(GamePath::RecordPath("GiftData"), Encoded(gift));
}

struct HostileCase {
    const char* what;
    const char* file;
    std::function<std::string()> bytes;
};

// Makes a default T, lets spoil change it and encodes the result. T cannot be deduced from a
// lambda, so callers name it, as in With<TimeData>.
template <class T>
std::function<std::string()> With(std::function<void(T&)> spoil) {
    return [spoil] {
        T r;
        spoil(r);
        return Encoded(r);
    };
}

std::vector<HostileCase> HostileCases() {
    return {
        {"currMap at the int maximum", "GameData",
         With<GameProgressData>([](auto& g) { g.currMap = INT_MAX; })},
        {"negative keys", "GameData", With<GameProgressData>([](auto& g) { g.keyCount = -1; })},
        {"restaurant index out of range", "GameData", With<GameProgressData>([](auto& g) {
             // Leaves exactly one map, so front() is valid whatever a new record starts with.
             g.mapList->resize(1);
             g.mapList->front().currRestaurant = 1'000'000'000;
         })},
        {"level frontier out of range", "GameData", With<GameProgressData>([](auto& g) {
             g.mapList->resize(1);
             g.mapList->front().restaurantList->resize(1);
             g.mapList->front().restaurantList->front().currLevelIndex = INT_MIN;
         })},
        {"player level 0", "AccountData", With<AccountData>([](auto& a) { a.userLevel = 0; })},
        {"coins for a thousand maps", "AccountData",
         With<AccountData>([](auto& a) { a.coins->resize(1000); })},
        {"negative boost count", "AccountData",
         With<AccountData>([](auto& a) { a.boostData->moreTimeCount = -100; })},
        {"daily index at the int maximum", "TimeData",
         With<TimeData>([](auto& t) { t.dailyIndex = INT_MAX; })},
        {"a million taps to throw away", "SettingData",
         With<SettingData>([](auto& s) { s.dropClickCount = 1'000'000; })},
        {"negative sale step", "GiftData", With<GiftData>([](auto& g) { g.diamondSaleIndex = -1; })},
        {"300 x 300 x 300 shared references", "GameData",
         [] { return AsString(engine::serialization::SharedReferenceBomb(300, 3, "GameProgressData")); }},
        {"8 million declared members", "AccountData",
         [] { return AsString(engine::serialization::ManyMembers(8'000'000, "AccountData")); }},
        {"what a save of currMap 100,000 would write", "GameData",
         [] {
             GameProgressData g;
             g.currMap = 100'000;
             // Indexes 0 to 100,000 need 100,001 maps. currMap then fits its list, so the record
             // agrees with itself and what stands out is its size.
             g.mapList->resize(100'001);
             return Encoded(g);
         }},
    };
}

// An unlisted name falls through to GiftData, so a further record needs a branch here and in
// GoodMark.
int Mark(const char* file, const SaveManager& s) {
    const std::string f = file;
    if (f == "AccountData") return s.AccountData.diamonds;
    if (f == "GameData") return s.GameData.keyCount;
    if (f == "TimeData") return s.TimeData.winCount;
    if (f == "SettingData") return s.SettingData.dropClickCount;
    return s.GiftData.diamondSaleIndex;
}

int GoodMark(const char* file) {
    const std::string f = file;
    if (f == "AccountData") return kDiamonds;
    if (f == "GameData") return kKeys;
    if (f == "TimeData") return kWins;
    if (f == "SettingData") return kTaps;
    return kSaleIndex;
}

// Every start reaches the start screen; the bad file is kept aside as it was and replaced by a new
// record, and the other four keep what they held.
TEST(HostileRecords, EveryStartReachesTheStartScreenAndKeepsTheBadFileAside) {
    for (const HostileCase& c : HostileCases()) {
        SCOPED_TRACE(c.what);
        // Declared outside the callback so that the file kept aside can later be compared with the
        // exact bytes written.
        std::string bad;
        E2eRig rig(E2eRig::Drawing::OnlyForShots, [&] {
            // The good set comes first; the other way round it would overwrite the bad file.
            WriteGoodRecords();
            bad = c.bytes();
            WriteBytes(GamePath::RecordPath(c.file), bad);
        });
        ASSERT_TRUE(rig.StepUntil([&] { return rig.Scene() == "Start"; }));
        const fs::path path = GamePath::RecordPath(c.file);
        EXPECT_EQ(ReadBytes(path.string() + ".broken-1"), bad);
        ASSERT_TRUE(GameManager::Instance().HasSaveManager());
        const SaveManager& save = GameManager::Instance().SaveManager();
        for (const char* f : {"AccountData", "GameData", "TimeData", "SettingData", "GiftData"}) {
            if (std::string(f) == c.file) {
                EXPECT_NE(Mark(f, save), GoodMark(f)) << f << " should be a new record";
            } else {
                EXPECT_EQ(Mark(f, save), GoodMark(f)) << f << " lost what it held";
            }
        }
        // Checked in every case, but aimed at a record like the one with 100,001 maps: such a list
        // must not be taken over.
        EXPECT_LE(save.GameData.mapList->size(), 64u);
        EXPECT_TRUE(RecordFileStore::LoadInfo<GameProgressData>("GameData"));
    }
}

}  // namespace

namespace {

// A save that fails while the player is on the start screen is told in the window.
TEST(SaveFailedNotice, TheStartScreenShowsThatProgressCouldNotBeSaved) {
    E2eRig rig;
    ASSERT_TRUE(rig.StepUntilPlaySettles());
    // Stands in for a full disk the way POSIX write reports it: -1 with errno set to ENOSPC.
    RecordFileStore::SetWriter([](int, const void*, size_t) -> long {
        errno = ENOSPC;
        return -1;
    });
    const bool saved = GameManager::Instance().SaveManager().SaveGameData();
    // The writer is set for the whole process, so it goes back before the ASSERT below can leave
    // the test early.
    RecordFileStore::SetWriter(nullptr);
    RecordFileStore::ResetFailedSaves();
    EXPECT_FALSE(saved);
    rig.harness.Step();
    auto* text = engine::GameObject::FindInScenes("SaveNotice/Bar/Text");
    ASSERT_TRUE(text);
    EXPECT_EQ(text->GetComponent<engine::Text>()->text, "progress could not be saved");
    rig.Shot("save-failed");
}

}  // namespace
