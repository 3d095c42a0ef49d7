// Checks the codec against the runtime's own BinaryFormatter (Mono), both ways and byte for byte.
#include <gtest/gtest.h>

#include "engine/Clock.h"
#include "engine/serialization/MonoReference.h"
#include "engine/serialization/NrbfSample.h"

namespace {

using namespace engine::serialization;
using nrbf_test::MonoReference;

// Where two byte strings part, for a readable failure.
std::string FirstDifference(const std::vector<uint8_t>& a, const std::vector<uint8_t>& b) {
    // Stops at the first mismatch or at the end of the shorter input: {1,2,3} against {1,2} gives
    // sizes 3 and 2 with offset 2.
    size_t i = 0;
    while (i < a.size() && i < b.size() && a[i] == b[i]) ++i;
    if (i == a.size() && i == b.size()) return "identical";
    return "sizes " + std::to_string(a.size()) + " and " + std::to_string(b.size()) +
           ", first difference at offset " + std::to_string(i);
}

// The tests share one compiled program and one scratch directory, so each writes to a file name of
// its own.
class NrbfMono : public ::testing::Test {
protected:
    void SetUp() override {
        // The first call to Get compiles the program. A failed assertion here also keeps the test
        // body from running.
        if (!MonoReference::Get().onPath())
            GTEST_SKIP() << "Mono reference unavailable: " << MonoReference::Get().reason();
        ASSERT_TRUE(MonoReference::Get().available()) << MonoReference::Get().reason();
    }
    const MonoReference& mono() const { return MonoReference::Get(); }
    std::string Path(const std::string& name) const { return mono().dir() + "/" + name; }
    // A current local date, as DateTime.Now gives it.
    const int64_t now_ = engine::SystemClock().Now().ticks;
    // The ticks passed here must be the ones given to BuildSample, or the two samples would hold
    // different dates. Run hands this string to a shell unquoted, so the path must not contain
    // spaces.
    std::string Args(const std::string& verb, const std::string& file) const {
        return verb + " Sample " + file + " " + std::to_string(now_);
    }
};

TEST_F(NrbfMono, MonoReadsOurSampleValueByValue) {
    EncodeResult ours = Encode(nrbf_test::BuildSample(now_));
    ASSERT_TRUE(ours) << ours.error;
    nrbf_test::WriteFile(Path("ours.bin"), *ours.bytes);
    std::string out;
    // Run returns -1 when the shell cannot be started or does not exit normally, so 0 means the
    // check ran to its end. The output is kept to explain a failure.
    EXPECT_EQ(mono().Run(Args("check", Path("ours.bin")), &out), 0) << out;
    EXPECT_NE(out.find("OK"), std::string::npos) << out;
}

TEST_F(NrbfMono, WeReadMonoSampleEqual) {
    std::string out;
    ASSERT_EQ(mono().Run(Args("write", Path("mono.bin")), &out), 0) << out;
    DecodeResult r = Decode(nrbf_test::ReadFile(Path("mono.bin")));
    ASSERT_TRUE(r) << r.error;
    EXPECT_TRUE(DeepEqual(*r.root, nrbf_test::BuildSample(now_)));

    // One object referenced from five places stays one object.
    const ClassObject& s = *std::get<ClassPtr>(*r.root);
    // Identity is what counts here: two separate objects with equal contents would not do. Three
    // of the places are looked at, two members and one list item.
    const ClassPtr shared1 = std::get<ClassPtr>(s.Find("shared1")->value);
    EXPECT_EQ(shared1, std::get<ClassPtr>(s.Find("shared2")->value));
    const auto inners = ListItems(*std::get<ClassPtr>(s.Find("inners")->value));
    ASSERT_TRUE(inners);
    EXPECT_EQ(shared1, std::get<ClassPtr>((*inners)[1]));
}

TEST_F(NrbfMono, OurBytesMatchMono) {
    std::string out;
    ASSERT_EQ(mono().Run(Args("write", Path("mono-bytes.bin")), &out), 0) << out;
    const std::vector<uint8_t> reference = nrbf_test::ReadFile(Path("mono-bytes.bin"));
    EncodeResult ours = Encode(nrbf_test::BuildSample(now_));
    ASSERT_TRUE(ours) << ours.error;
    // Comparing inside EXPECT_TRUE keeps a failure down to one offset instead of a dump of both
    // byte vectors.
    EXPECT_TRUE(*ours.bytes == reference) << FirstDifference(*ours.bytes, reference);

    // The decoded model keeps enough (layouts, ids order, sharing) to write the same bytes again.
    DecodeResult r = Decode(reference);
    ASSERT_TRUE(r) << r.error;
    // This pass starts from Mono's bytes, not from BuildSample, so anything the reader dropped or
    // reordered would show up as a difference.
    EncodeResult again = Encode(*r.root);
    ASSERT_TRUE(again) << again.error;
    EXPECT_TRUE(*again.bytes == reference) << FirstDifference(*again.bytes, reference);
}

}  // namespace
