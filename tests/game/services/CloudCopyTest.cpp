/*
 * Checks the cloud copy of the save from its JSON form up to the merge after a login. The first
 * tests convert records, dates and durations both ways and feed CloudCopy::Parse damaged copies,
 * which it must refuse whole. CloudMerge then puts an entry into a simulated database, runs
 * readUserData and looks at three places: the records in memory, the files on disk and the
 * requests sent. The key count decides which side wins, and a read calls its completion callback
 * even when it fails.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "MyFramework/GamePath.h"
#include "MyFramework/RecordFileStore.h"
#include "game/services/ServicesRig.h"
#include "game/state/RecordSamples.h"
#include "services/CloudCopy.h"
#include "services/FBManager.h"
#include "services/FirebaseManager.h"
#include "services/SaveDataJson.h"

namespace {

using Calls = std::vector<std::string>;
namespace fs = std::filesystem;

// Binary mode keeps the bytes unchanged, so files can be compared exactly. A file that cannot be
// opened gives an empty string.
std::string ReadFileBytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}
using nlohmann::json;
// A fixed date, so that the sample records are the same on every run.
const engine::DateTime kNow = engine::DateTime::FromCivil(2026, 6, 1, 10, 0, 0);

TEST(CloudCopy, EveryMemberOfTheFourRecordsSurvivesTheJsonForm) {
    engine::testing::Harness h;
    const auto game = records_test::SampleGameProgressData(kNow);
    const auto account = records_test::SampleAccountData(kNow);
    const auto gift = records_test::SampleGiftData(kNow);
    const auto time = records_test::SampleTimeData(kNow);
    std::string error;
    // One check for all record types. The ASSERT inside returns only from the lambda, so a record
    // that fails to read does not keep the others from being checked.
    auto check = [&](const auto& record) {
        using T = std::decay_t<decltype(record)>;
        // Goes through text and back, so number formats and escaping are tested along with the
        // in-memory tree.
        const json j = json::parse(SaveDataJson::Write(record).dump());
        auto back = SaveDataJson::Read<T>(j, &error);
        ASSERT_TRUE(back) << error;
        EXPECT_TRUE(*back == record) << j.dump();
    };
    check(game);
    check(account);
    check(gift);
    check(time);
}

TEST(CloudCopy, JsonFormNamesMembersAndWritesDatesAsIso8601) {
    engine::testing::Harness h;
    TimeData t;
    t.lastGameTime = engine::DateTime::FromCivil(2026, 2, 28, 23, 59, 58);
    // A tick is 100 ns, so 1234567 ticks are 0.1234567 s and fill all seven fraction digits.
    t.lastGameTime.ticks += 1234567;
    const json j = SaveDataJson::Write(t);
    EXPECT_EQ(j["lastGameTime"], "2026-02-28T23:59:58.1234567");
    // A date that was never set is written as the first day of year 1, not as null.
    EXPECT_EQ(j["infiEnergyStartTime"], "0001-01-01T00:00:00.0000000");
    EXPECT_EQ(j["isFirstAd"], false);
    GiftData g;
    const json gj = SaveDataJson::Write(g);
    EXPECT_TRUE(gj["bankData"].is_null()) << "absent records are null";
    EXPECT_TRUE(gj["boughtBoostPackLevels"].is_array());
    AccountData a;
    const json aj = SaveDataJson::Write(a);
    EXPECT_EQ(aj["boostData"]["moreTimeCount"], 3) << "nested records are objects";
}

TEST(CloudCopy, MissingMembersKeepNewValuesAndUnknownOnesAreIgnored) {
    engine::testing::Harness h;
    // Holds one known member and one unknown; the reader must fill in the rest from a new record.
    auto a = SaveDataJson::Read<AccountData>(json{{"diamonds", 99}, {"addedLater", "x"}});
    ASSERT_TRUE(a);
    EXPECT_EQ(a->diamonds, 99);
    EXPECT_EQ(a->energy, AccountData{}.energy);
    EXPECT_EQ(a->boostData, AccountData{}.boostData);
}

TEST(CloudCopy, DatesAndDurationsParseStrictly) {
    // Refused are days and months that do not exist, hour 24, a space in place of the T, a zone
    // suffix, an eighth fraction digit, year 0 and empty text. 2024 is a leap year and 2026 is
    // not, which decides the two 29 February rows.
    const std::pair<const char*, bool> dates[] = {
        {"2026-06-01T10:00:00", true},
        {"2026-06-01T10:00:00.5", true},
        {"2024-02-29T00:00:00.0000000", true},
        {"2026-02-29T00:00:00", false},
        {"2026-13-01T00:00:00", false},
        {"2026-06-01 10:00:00", false},
        {"2026-06-01T24:00:00", false},
        {"2026-06-01T10:00:00Z", false},
        {"2026-06-01T10:00:00.12345678", false},
        {"0000-01-01T00:00:00", false},
        {"", false},
    };
    for (auto [text, ok] : dates) EXPECT_EQ(SaveDataJson::ParseDate(text).has_value(), ok) << text;
    auto d = SaveDataJson::ParseDate("2026-06-01T10:00:00.5");
    // Half a second is 5,000,000 ticks, so a short fraction counts as tenths and not as single
    // ticks.
    EXPECT_EQ(d->ticks, kNow.ticks + 5'000'000);

    // Expected values are ticks, ten million to the second. P1DT1H is 86,400 + 3,600 = 90,000 s,
    // hence 900,000,000,000.
    const std::pair<const char*, int64_t> spans[] = {{"PT90S", 900'000'000},
                                                     {"PT0.1234567S", 1'234'567},
                                                     {"P1DT1H", 900'000'000'000},
                                                     {"-PT1S", -10'000'000}};
    for (auto [text, ticks] : spans) {
        auto t = SaveDataJson::ParseDuration(text);
        ASSERT_TRUE(t) << text;
        EXPECT_EQ(t->ticks, ticks) << text;
        // Compares ticks and not text, because one duration can be written in several ways, such
        // as PT90S and PT1M30S.
        EXPECT_EQ(SaveDataJson::ParseDuration(SaveDataJson::FormatDuration(*t))->ticks, ticks);
    }
    // Besides missing parts, this covers a repeated unit, units out of order, a fraction on
    // minutes and hours without the T.
    for (const char* bad : {"", "P", "PT", "PT1", "1S", "PT1H1H", "PT1S1M", "PT1.5M", "P1H"})
        EXPECT_FALSE(SaveDataJson::ParseDuration(bad)) << bad;
}

// A copy that does not fit the records is refused as a whole, with where it went wrong.
TEST(CloudCopy, StrictParsingAndChecksRefuseABadCopy) {
    engine::testing::Harness h;
    // The starting copy must itself parse; otherwise the refusals below would prove nothing about
    // the member that was changed.
    const json good = CloudCopy{}.ToJson();
    ASSERT_TRUE(CloudCopy::Parse(good));
    // pointer names the member to overwrite, and mentions is a piece of text the error must
    // contain.
    struct Case {
        const char* pointer;
        json value;
        const char* mentions;
    };
    // The rows cover wrong types, values out of range and lists of the wrong size. 3,000,000,000
    // is above 2,147,483,647, the largest 32-bit signed integer, and "coins/1" shows that the
    // error names the position inside a list.
    const Case cases[] = {
        {"/gameData/keyCount", "5", "keyCount"},
        {"/gameData/keyCount", 5.5, "keyCount"},
        {"/gameData/keyCount", -1, "keyCount"},
        {"/gameData/currMap", 4096, "currMap"},
        {"/accountData/diamonds", 3'000'000'000LL, "diamonds"},
        {"/accountData/diamonds", -20, "diamonds"},
        {"/accountData/userLevel", 0, "userLevel"},
        {"/accountData/coins", json::array({1, "2"}), "coins/1"},
        {"/accountData/coins", json(std::vector<int>(SaveDataJson::kMaxListLength + 1, 1)), "too long"},
        {"/giftData/taskData", json{{"currents", {1, 2, 3, 4}}}, "currents"},
        {"/timeData/lastGameTime", "yesterday", "lastGameTime"},
        {"/timeData/firstGameDate", 637000000000000000LL, "firstGameDate"},
        {"/gameData/mapList", json::array({json{{"currRestaurant", 999}}}), "currRestaurant"},
        {"/gameData/mapList", json{{"0", 1}}, "mapList"},
        {"/accountData", nullptr, "accountData"},
        {"/giftData", json::array(), "giftData"},
    };
    for (const Case& c : cases) {
        json bad = good;
        // Overwrites a single member of a fresh copy, so each refusal has one cause.
        bad[json::json_pointer(c.pointer)] = c.value;
        std::string error;
        EXPECT_FALSE(CloudCopy::Parse(bad, &error)) << c.pointer << " = " << c.value.dump().substr(0, 40);
        EXPECT_NE(error.find(c.mentions), std::string::npos) << error;
    }
    // A whole record may not be absent, unlike a single member inside a record, which keeps its
    // new value.
    json missing = good;
    missing.erase("timeData");
    EXPECT_FALSE(CloudCopy::Parse(missing));
}

// The start screen's read of the cloud copy after a login (local progress: 5 keys).
class CloudMerge : public ::testing::Test {
protected:
    // Values that differ from both a new record and the cloud entry, so a test can tell which side
    // a record came from. Firebase is started and given a frame, so the read finds a ready
    // database.
    CloudMerge() {
        rig.save().GameData.keyCount = 5;
        rig.save().AccountData.diamonds = 111;
        rig.save().SettingData.isMusicOn = false;
        FirebaseManager::initFirebase();
        rig.Step();
    }
    // Another device's copy with this many keys.
    json CloudEntry(int keys) {
        // 777 diamonds against the local 111 show whether the account record was replaced along
        // with the key count.
        CloudCopy c;
        c.gameData.keyCount = keys;
        c.accountData.diamonds = 777;
        return c.ToJson();
    }
    // Runs one read to its end and counts the uploads it caused. The count covers the whole call
    // list, so a test that reads repeatedly has to clear that list in between.
    void Read() {
        FirebaseManager::readUserData("u1", [this] { ++done; });
        rig.Step(2);
        puts = 0;
        // rfind with position 0 matches only at the start of the string, and the comparison adds 1
        // for each PUT.
        for (const auto& call : rig.cloud.calls) puts += call.rfind("PUT ", 0) == 0;
    }
    ServicesRig rig;
    int done = 0;
    int puts = 0;
};

TEST_F(CloudMerge, TheSideWithMoreKeysWins) {
    struct Case {
        const char* name;
        std::optional<json> entry;  // nothing: no entry for the user
        bool replaced;
        bool uploaded;
    };
    // Both damaged entries carry 9 keys or started with them, more than the local 5, so keeping
    // the local records can only come from the refusal.
    json noGameData = CloudEntry(9);
    noGameData.erase("gameData");
    json malformed = CloudEntry(9);
    malformed["accountData"]["energy"] = "full";
    // Only a strictly larger count replaces the local records; at 5 against 5 they stay and are
    // uploaded. A damaged entry leads to neither, so it is not overwritten in the cloud.
    const Case cases[] = {
        {"more keys", CloudEntry(6), true, false},
        {"equal keys", CloudEntry(5), false, true},
        {"fewer keys", CloudEntry(4), false, true},
        {"no entry", std::nullopt, false, true},
        {"entry without gameData", noGameData, false, false},
        {"malformed entry", malformed, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one fixture, so the database, the call list and the local values are put
        // back before each read.
        rig.cloud.tree = json::object();
        rig.cloud.calls.clear();
        rig.save().GameData.keyCount = 5;
        rig.save().AccountData.diamonds = 111;
        done = 0;
        if (c.entry) rig.cloud.tree["users"]["u1"] = *c.entry;
        Read();
        EXPECT_EQ(done, 1);
        EXPECT_EQ(rig.save().GameData.keyCount, c.replaced ? 6 : 5);
        EXPECT_EQ(rig.save().AccountData.diamonds, c.replaced ? 777 : 111);
        EXPECT_FALSE(rig.save().SettingData.isMusicOn) << "the settings never come from the cloud";
        // A full upload appears as four PUT requests.
        EXPECT_EQ(puts, c.uploaded ? 4 : 0);
        if (c.uploaded) {
            EXPECT_EQ(rig.cloud.tree["users"]["u1"]["gameData"]["keyCount"], 5);
        }
    }
}

TEST_F(CloudMerge, ReplacedRecordsReachTheFilesAtTheNextSave) {
    rig.cloud.tree["users"]["u1"] = CloudEntry(6);
    Read();
    ASSERT_EQ(rig.save().GameData.keyCount, 6);
    // The fixture set 5 keys in memory only and the merge changes memory too, so the file still
    // holds the 0 of a new record.
    EXPECT_EQ(RecordFileStore::LoadInfo<GameProgressData>("GameData")->keyCount, 0) << "not written yet";
    rig.save().SaveGameData();
    EXPECT_EQ(RecordFileStore::LoadInfo<GameProgressData>("GameData")->keyCount, 6);
    EXPECT_EQ(RecordFileStore::LoadInfo<AccountData>("AccountData")->diamonds, 777);
}

TEST_F(CloudMerge, TheLocalFilesAreKeptAsideBeforeTheCopyReplacesThem) {
    rig.save().AccountData.diamonds = 111;
    // Puts known contents on disk first, so there are bytes to compare the kept files with.
    rig.save().SaveGameData();
    std::map<std::string, std::string> local;
    for (const char* f : {"GameData", "AccountData", "GiftData", "TimeData"})
        local[f] = ReadFileBytes(GamePath::RecordPath(f));
    rig.cloud.tree["users"]["u1"] = CloudEntry(6);
    Read();
    // Overwrites the main files with the cloud values; the kept files must still hold the earlier
    // bytes after this.
    rig.save().SaveGameData();
    ASSERT_EQ(RecordFileStore::LoadInfo<AccountData>("AccountData")->diamonds, 777);
    for (const auto& [f, bytes] : local)
        EXPECT_EQ(ReadFileBytes(GamePath::RecordPath(f).string() + CloudCopy::kBeforeCloudSuffix), bytes)
            << f;
    // The settings are not part of the cloud copy, so their file needs no kept version.
    EXPECT_FALSE(fs::exists(GamePath::RecordPath("SettingData").string() + CloudCopy::kBeforeCloudSuffix));
}

TEST_F(CloudMerge, AFailedReadChangesNothingAndStillCompletes) {
    rig.cloud.tree["users"]["u1"] = CloudEntry(9);
    // The entry above has 9 keys and would win, so only this queued error can explain the
    // unchanged records.
    rig.cloud.failures.push_back(platform::CloudError::Server);
    Read();
    EXPECT_EQ(done, 1);
    EXPECT_EQ(rig.save().GameData.keyCount, 5);
    EXPECT_EQ(puts, 0);
    EXPECT_TRUE(rig.log.Contains("取数据失败"));
}

TEST(CloudCopyNoDatabase, ReadCompletesAtOnceAndPauseUploadsNothing) {
    ServicesRig rig(ServicesRig::Options{.withCloud = false});
    FirebaseManager::initFirebase();
    rig.Step();
    EXPECT_FALSE(FirebaseManager::firebaseInitialized);
    EXPECT_TRUE(rig.log.Contains("Could not resolve all Firebase dependencies"));
    int done = 0;
    FirebaseManager::readUserData("u1", [&] { ++done; });
    // No frame is stepped after the call: without a database the callback runs inside readUserData
    // itself, so the start screen is not left waiting.
    EXPECT_EQ(done, 1);
    // Neither upload call may fail without a database; the log line is the sign that they gave up.
    FirebaseManager::UpdateUserData();
    FirebaseManager::writeNewUser("u1");
    EXPECT_TRUE(rig.log.Contains("Database is null"));
}

}  // namespace
