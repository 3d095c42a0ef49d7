// The saved records through our codec and through the runtime's BinaryFormatter (Mono).
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "engine/serialization/MonoReference.h"
#include "engine/serialization/Nrbf.h"
#include "game/state/RecordSamples.h"

namespace {

using namespace engine::serialization;
using nrbf_test::MonoReference;

// One fixed "now" keeps the samples comparable across processes.
const engine::DateTime kNow = engine::DateTime::FromCivil(2026, 3, 14, 15, 9, 26);

// Goes record, object tree, bytes, object tree, record, and stops at the first stage that fails.
// That stage's message lands in *error, so error must not be null, and the result is then empty.
template <class R>
std::optional<R> RoundTrip(const R& record, std::string* error) {
    EncodeResult bytes = Encode(record.ToNrbf());
    if (!bytes) {
        *error = bytes.error;
        return std::nullopt;
    }
    DecodeResult back = Decode(*bytes.bytes);
    if (!back) {
        *error = back.error;
        return std::nullopt;
    }
    // The last stage writes to the same error string, so the caller needs only one place to look.
    return R::FromNrbf(*back.root, error);
}

// The ASSERT leaves only this helper, not the calling test, so one record that fails does not keep
// the others from being tried. It also has to come before *back is read.
template <class R>
void ExpectRoundTrips(const R& record, const char* what) {
    std::string error;
    std::optional<R> back = RoundTrip(record, &error);
    ASSERT_TRUE(back) << what << ": " << error;
    EXPECT_TRUE(*back == record) << what;
}

// New records alone would prove little: FromNrbf fills a missing member with its new value, so a
// member that was never written would still compare equal. The changed records expose such a loss.
TEST(Records, NewAndChangedRecordsRoundTrip) {
    ExpectRoundTrips(AccountData{}, "new AccountData");
    ExpectRoundTrips(GameProgressData{}, "new GameProgressData");
    ExpectRoundTrips(TimeData{}, "new TimeData");
    ExpectRoundTrips(SettingData{}, "new SettingData");
    ExpectRoundTrips(GiftData{}, "new GiftData");
    ExpectRoundTrips(records_test::SampleAccountData(kNow), "changed AccountData");
    ExpectRoundTrips(records_test::SampleGameProgressData(kNow), "changed GameProgressData");
    ExpectRoundTrips(records_test::SampleTimeData(kNow), "changed TimeData");
    ExpectRoundTrips(records_test::SampleSettingData(kNow), "changed SettingData");
    ExpectRoundTrips(records_test::SampleGiftData(kNow), "changed GiftData");
}

TEST(Records, SampleCoversNullAndEmpty) {
    // Guards the sample itself: the cases the round trips are meant to cover are in it.
    const AccountData account = records_test::SampleAccountData(kNow);
    // Must be an ASSERT, because the next lines reach through the optional.
    ASSERT_TRUE(account.boostData);
    EXPECT_FALSE(account.boostData->doublePrice_Limit);  // a null sub-record
    EXPECT_TRUE(account.boostData->ultraCooker_Limit);
    const GiftData gift = records_test::SampleGiftData(kNow);
    ASSERT_TRUE(gift.loseGiftData && gift.loseGiftData->levelLoseDic);
    // Index 1 is the slot that was refilled, so this pins the order of the entries and not just
    // their presence.
    EXPECT_EQ(gift.loseGiftData->levelLoseDic->at(1).first, "9-9");
    const GameProgressData progress = records_test::SampleGameProgressData(kNow);
    ASSERT_TRUE(progress.mapList && !progress.mapList->empty());
    // Entry 0 of both lists is the filled one; entry 1 is a new record.
    const RestaurantData& res = (*(*progress.mapList)[0].restaurantList)[0];
    EXPECT_FALSE(res.foodDataList);  // a null array beside filled ones
    EXPECT_TRUE(res.mechineDataList);
    EXPECT_EQ(records_test::SampleTimeData(kNow).lastGameTime.ticks, 0);  // the minimum date
}

TEST(Records, PartialFilesTakeNewValuesAndUnknownMembersAreSkipped) {
    // Builds an object by hand with one member the record knows and one it does not, as if written
    // by a program with a different set of members.
    ClassPtr partial = MakeClass("SettingData");
    partial->Add("isRated", TypeSpec::Primitive(PrimitiveType::Boolean), true)
        .Add("addedLater", TypeSpec::String(), std::string("ignored"));
    EncodeResult bytes = Encode(partial);
    ASSERT_TRUE(bytes);
    ClassPtr decoded = DecodeClass(*bytes.bytes);
    ASSERT_TRUE(decoded);
    std::string error;
    std::optional<SettingData> s = SettingData::FromNrbf(decoded, &error);
    ASSERT_TRUE(s) << error;
    // Everything but isRated must equal a new record, which shows that the missing members were
    // not zeroed and that addedLater left no trace.
    SettingData expected;
    expected.isRated = true;
    EXPECT_TRUE(*s == expected);

    // A nested record with members missing gets the nested record's new values.
    ClassPtr boost = MakeClass("BoostData");
    // This half hands the object tree straight to FromNrbf without encoding it, so only the
    // mapping to records is under test.
    boost->Add("autoFeedCount", TypeSpec::Primitive(PrimitiveType::Int32), 9);
    ClassPtr account = MakeClass("AccountData");
    account->Add("boostData", TypeSpec::Class("BoostData"), boost);
    std::optional<AccountData> a = AccountData::FromNrbf(account, &error);
    ASSERT_TRUE(a && a->boostData) << error;
    EXPECT_EQ(a->boostData->autoFeedCount, 9);
    // 3 is what a new BoostData starts with. A reader that zeroed the missing members would give 0
    // here and no limit below.
    EXPECT_EQ(a->boostData->moreTimeCount, 3);
    EXPECT_TRUE(a->boostData->comboTwister_Limit);
}

// A rejected object gives an empty optional, and the message must name the culprit: the class that
// was found, or the member with the wrong type.
TEST(Records, WrongRootClassOrMemberTypeIsRejected) {
    std::string error;
    const Value setting = SettingData{}.ToNrbf();
    EXPECT_FALSE(AccountData::FromNrbf(setting, &error));
    EXPECT_NE(error.find("SettingData"), std::string::npos) << error;

    ClassPtr wrong = MakeClass("AccountData");
    // The class name is right this time, so the refusal can only come from the member's type.
    wrong->Add("coins", TypeSpec::Primitive(PrimitiveType::Int32), 5);  // a list in the record
    EXPECT_FALSE(AccountData::FromNrbf(wrong, &error));
    EXPECT_NE(error.find("coins"), std::string::npos) << error;

    ClassPtr nullEntry = MakeClass("GameProgressData");
    const TypeSpec map = TypeSpec::Class("MapListData");
    // The list's type is correct but its one entry is null. The record keeps its maps by value and
    // has no way to hold a null one, so the whole read is refused.
    nullEntry->Add("mapList", ListType(map), MakeList(map, {Value{}}));
    EXPECT_FALSE(GameProgressData::FromNrbf(nullEntry, &error));
}

class RecordsMono : public ::testing::Test {
protected:
    void SetUp() override {
        // No Mono on the path skips the tests; Mono that is present but unusable fails them at the
        // next check, so a broken setup does not pass for a missing one.
        if (!MonoReference::Get().onPath())
            GTEST_SKIP() << "Mono reference unavailable: " << MonoReference::Get().reason();
        ASSERT_TRUE(MonoReference::Get().available()) << MonoReference::Get().reason();
    }
    static const MonoReference& mono() { return MonoReference::Get(); }
    static std::string Path(const std::string& name) { return mono().dir() + "/" + name + ".save"; }
    // The ticks of kNow go on the command line so that the other process builds its dates from the
    // same instant. The result reads: verb, sample name, file path, ticks.
    static std::string Args(const std::string& verb, const std::string& sample) {
        return verb + " " + sample + " " + Path(sample) + " " + std::to_string(kNow.ticks);
    }
    // The stream is a temporary that closes at the end of the statement, so the file is complete
    // before Mono is started on it. Binary mode keeps newline bytes unchanged.
    static void Write(const std::string& name, const Value& v) {
        EncodeResult bytes = Encode(v);
        ASSERT_TRUE(bytes) << bytes.error;
        std::ofstream(Path(name), std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.bytes->data()),
                   static_cast<std::streamsize>(bytes.bytes->size()));
    }
    static std::vector<uint8_t> Read(const std::string& name) {
        // A file that cannot be opened gives an empty vector, which then fails in decoding. The
        // stream-buffer iterators copy whitespace bytes too, where formatted reading would skip
        // them.
        std::ifstream in(Path(name), std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    template <class R>
    static void ExpectMonoWrites(const std::string& name, const R& expected) {
        std::string out;
        // Mono has to run first, as it produces the file read next. The string out collects its
        // output and later the decoding errors.
        ASSERT_EQ(mono().Run(Args("write", name), &out), 0) << out;
        ClassPtr root = DecodeClass(Read(name), &out);
        ASSERT_TRUE(root) << name << ": " << out;
        std::optional<R> r = R::FromNrbf(root, &out);
        ASSERT_TRUE(r) << name << ": " << out;
        EXPECT_TRUE(*r == expected) << name;
    }
};

// The .new names ask for records as their constructors leave them, which compares the starting
// values of both sides.
TEST_F(RecordsMono, MonoReadsEveryRecordWeWrite) {
    const std::vector<std::pair<std::string, Value>> files = {
        {"AccountData", records_test::SampleAccountData(kNow).ToNrbf()},
        {"GameData", records_test::SampleGameProgressData(kNow).ToNrbf()},
        {"TimeData", records_test::SampleTimeData(kNow).ToNrbf()},
        {"SettingData", records_test::SampleSettingData(kNow).ToNrbf()},
        {"GiftData", records_test::SampleGiftData(kNow).ToNrbf()},
        // New records against the classes' own initialisers (TimeData's "now" cannot match).
        {"AccountData.new", AccountData{}.ToNrbf()},
        {"GameData.new", GameProgressData{}.ToNrbf()},
        {"SettingData.new", SettingData{}.ToNrbf()},
        {"GiftData.new", GiftData{}.ToNrbf()},
    };
    // A failed check is recorded and the loop goes on, so one run lists every record that Mono
    // disagrees with.
    for (const auto& [name, value] : files) {
        Write(name, value);
        std::string out;
        EXPECT_EQ(mono().Run(Args("check", name), &out), 0) << name << ": " << out;
    }
}

// The opposite direction: Mono writes, our decoder reads, and records are compared by value, so
// the layout of the bytes does not matter here.
TEST_F(RecordsMono, WeReadEveryRecordMonoWrites) {
    ExpectMonoWrites("AccountData", records_test::SampleAccountData(kNow));
    ExpectMonoWrites("GameData", records_test::SampleGameProgressData(kNow));
    ExpectMonoWrites("TimeData", records_test::SampleTimeData(kNow));
    ExpectMonoWrites("SettingData", records_test::SampleSettingData(kNow));
    ExpectMonoWrites("GiftData", records_test::SampleGiftData(kNow));
    ExpectMonoWrites("GiftData.new", GiftData{});
}

// Stricter than the two tests above: member order, type descriptions and object numbering must
// match as well as the values.
TEST_F(RecordsMono, OurFilesAreByteForByteMonos) {
    const std::vector<std::pair<std::string, Value>> files = {
        {"AccountData", records_test::SampleAccountData(kNow).ToNrbf()},
        {"GameData", records_test::SampleGameProgressData(kNow).ToNrbf()},
        {"TimeData", records_test::SampleTimeData(kNow).ToNrbf()},
        {"SettingData", records_test::SampleSettingData(kNow).ToNrbf()},
    };
    for (const auto& [name, value] : files) {
        std::string out;
        // Stops at a failed run, since Read could otherwise pick up a file that another test left
        // under the same name.
        ASSERT_EQ(mono().Run(Args("write", name), &out), 0) << out;
        EXPECT_TRUE(*Encode(value).bytes == Read(name)) << name;
    }
    // GiftData's dictionary had a key removed: the runtime counts that modification in the stream
    // and the record does not keep the count, so only the generic model rewrites it exactly.
    std::string out;
    ASSERT_EQ(mono().Run(Args("write", "GiftData"), &out), 0) << out;
    const std::vector<uint8_t> gift = Read("GiftData");
    DecodeResult model = Decode(gift);
    ASSERT_TRUE(model) << model.error;
    // Decoding to the object tree and encoding it again bypasses GiftData, so whatever the stream
    // held beyond the record's members has to survive in the tree.
    EXPECT_TRUE(*Encode(*model.root).bytes == gift);
}

}  // namespace
