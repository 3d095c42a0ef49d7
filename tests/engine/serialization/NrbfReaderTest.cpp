// The reader against hostile input: every fault must come back as an error, never a crash, hang or
// huge allocation.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <random>

#include "engine/serialization/NrbfBytes.h"
#include "engine/serialization/NrbfRecord.h"
#include "engine/serialization/NrbfSample.h"

namespace {

using namespace engine::serialization;

TEST(NrbfReader, SmallValidStreamsDecode) {
    // Box and Holder stop before their last member, so the next call in each chain supplies it. In
    // "forward reference", box 1 points to id 3 before that object has appeared, and BoxAgain
    // borrows the member list declared by id 1. In "null runs", 300 array slots are filled by a
    // run of 299 and a run of 1, one in each of the two run forms.
    const std::vector<std::pair<const char*, Bytes>> cases = {
        {"single box", Bytes().Header().Library().Box(1, 5).Null().End()},
        {"forward reference", Bytes().Header().Library().Box(1, 5).Ref(3).BoxAgain(3, 1, 6).Null().End()},
        {"shared object", Bytes()
                              .Holder()
                              .Ref(3)
                              .U8(kRecordArraySingleObject)
                              .I32(3)
                              .I32(2)
                              .Ref(4)
                              .Ref(4)
                              .Library(5)
                              .Box(4, 1)
                              .Null()
                              .End()},
        {"boxed primitive", Bytes().Holder().U8(kRecordMemberPrimitiveTyped).U8(8).I32(-7).End()},
        {"string root", Bytes().Header().U8(kRecordObjectString).I32(1).Str("text").End()},
        {"null runs", Bytes()
                          .Holder()
                          .Ref(3)
                          .U8(kRecordArraySingleString)
                          .I32(3)
                          .I32(300)
                          .U8(kRecordObjectNullMultiple)
                          .I32(299)
                          .U8(kRecordObjectNullMultiple256)
                          .U8(1)
                          .End()},
    };
    for (const auto& [name, bytes] : cases) {
        DecodeResult r = Decode(bytes.b);
        EXPECT_TRUE(r) << name << ": " << r.error;
    }
    // Index 2 is the "shared object" case, so a case added ahead of it would shift this lookup.
    // Both array slots refer to id 4 and must end up as the same object, not as two equal ones.
    DecodeResult shared = Decode(cases[2].second.b);
    ASSERT_TRUE(shared);
    const auto& array = std::get<ArrayPtr>(std::get<ClassPtr>(*shared.root)->members[0].value);
    EXPECT_EQ(std::get<ClassPtr>(array->elements[0]), std::get<ClassPtr>(array->elements[1]));
}

TEST(NrbfReader, HostileStreamsAreRejected) {
    // Matching part of the message shows that a stream failed for the intended reason and not
    // because of some other fault met earlier.
    struct Case {
        const char* name;
        // Some streams stop right after the bad field, without an end record. The expected message
        // then also shows that the reader judged the field before trying to read on.
        Bytes bytes;
        const char* why;  // part of the expected message
    };
    // Several values sit at arithmetic edges. Length bytes ff ff ff ff 07 carry seven bits each
    // and give 0x7fffffff; with 7f as the last byte the value no longer fits in 32 bits. Four
    // dimensions of 65536 multiply to 2 to the power 64, which wraps to 0 in 64-bit arithmetic, so
    // the product has to be checked while it grows. The object array of 0x7fffffff nulls takes
    // only a few bytes in the stream, so the bytes left cannot serve as its bound.
    const std::vector<Case> cases = {
        {"empty", Bytes(), "end of stream"},
        {"not a header", Bytes().U8(kRecordLibrary), "header"},
        {"future version", Bytes().U8(0).I32(1).I32(-1).I32(2).I32(0).End(), "version"},
        {"no message end", Bytes().Header().Library().Box(1, 5).Null(), "end of stream"},
        {"trailing bytes", Bytes().Header().Library().Box(1, 5).Null().End().U8(0), "after the end"},
        {"root id absent", Bytes().Header(9).Library().Box(1, 5).Null().End(), "root id"},
        {"unknown record kind 21", Bytes().Header().U8(21).End(), "record kind"},
        {"unknown record kind 255", Bytes().Header().Library().Box(1, 5).U8(255).End(), "record kind"},
        {"null run as a member",
         Bytes().Header().Library().Box(1, 5).U8(kRecordObjectNullMultiple256).U8(1).End(), "record kind"},
        {"dangling reference", Bytes().Header().Library().Box(1, 5).Ref(42).End(), "missing id"},
        {"self reference", Bytes().Header().Library().Box(1, 5).Ref(1).End(), "cycle"},
        {"two-object cycle", Bytes().Header().Library().Box(1, 5).Ref(3).BoxAgain(3, 1, 6).Ref(1).End(),
         "cycle"},
        {"duplicate id", Bytes().Header().Library().Box(1, 5).Ref(3).BoxAgain(1, 1, 6).Null().End(),
         "duplicate object id"},
        {"object id 0", Bytes().Header(0).Library().Box(0, 5).Null().End(), "id 0"},
        {"unknown library", Bytes().Header().Box(1, 5).Null().End(), "library id"},
        {"duplicate library", Bytes().Header().Library().Library().Box(1, 5).Null().End(),
         "duplicate library"},
        {"unknown metadata", Bytes().Header().BoxAgain(1, 7, 5).Null().End(), "metadata"},
        {"huge string length",
         Bytes().Header().U8(kRecordObjectString).I32(1).Raw({0xff, 0xff, 0xff, 0xff, 0x07}).End(),
         "exceeds"},
        {"string length past 32 bits",
         Bytes().Header().U8(kRecordObjectString).I32(1).Raw({0xff, 0xff, 0xff, 0xff, 0x7f}), "out of range"},
        {"invalid UTF-8", Bytes().Header().U8(kRecordObjectString).I32(1).Raw({2, 0xc3, 0x28}).End(),
         "UTF-8"},
        {"huge member count",
         Bytes().Header().Library().U8(kRecordClassWithMembersAndTypes).I32(1).Str("X").I32(0x7fffffff),
         "member count"},
        {"negative member count",
         Bytes().Header().Library().U8(kRecordClassWithMembersAndTypes).I32(1).Str("X").I32(-1),
         "member count"},
        {"huge primitive array",
         Bytes().Holder().Ref(3).U8(kRecordArraySinglePrimitive).I32(3).I32(0x7fffffff).U8(8).End(),
         "exceeds"},
        {"primitive array past the bytes left",
         Bytes().Holder().Ref(3).U8(kRecordArraySinglePrimitive).I32(3).I32(1000).U8(8).End(), "bytes left"},
        {"huge object array of nulls",
         Bytes()
             .Holder()
             .Ref(3)
             .U8(kRecordArraySingleObject)
             .I32(3)
             .I32(0x7fffffff)
             .U8(kRecordObjectNullMultiple)
             .I32(0x7fffffff)
             .End(),
         "too many"},
        {"negative array length", Bytes().Holder().Ref(3).U8(kRecordArraySingleString).I32(3).I32(-1).End(),
         "negative"},
        {"null run past the array",
         Bytes()
             .Holder()
             .Ref(3)
             .U8(kRecordArraySingleString)
             .I32(3)
             .I32(2)
             .U8(kRecordObjectNullMultiple256)
             .U8(3)
             .End(),
         "null run"},
        {"empty null run",
         Bytes()
             .Holder()
             .Ref(3)
             .U8(kRecordArraySingleString)
             .I32(3)
             .I32(2)
             .U8(kRecordObjectNullMultiple256)
             .U8(0)
             .End(),
         "null run"},
        {"rectangular overflow",
         Bytes()
             .Holder()
             .Ref(3)
             .U8(kRecordBinaryArray)
             .I32(3)
             .U8(2)
             .I32(4)
             .I32(65536)
             .I32(65536)
             .I32(65536)
             .I32(65536),
         "too many"},
        {"rank 0", Bytes().Holder().Ref(3).U8(kRecordBinaryArray).I32(3).U8(0).I32(0), "rank"},
        {"bad array shape", Bytes().Holder().Ref(3).U8(kRecordBinaryArray).I32(3).U8(6).I32(1).I32(1),
         "shape"},
        {"member type 8",
         Bytes().Header().Library().U8(kRecordClassWithMembersAndTypes).I32(1).Str("X").I32(1).Str("m").U8(8),
         "member type"},
        {"primitive code 0",
         Bytes()
             .Header()
             .Library()
             .U8(kRecordClassWithMembersAndTypes)
             .I32(1)
             .Str("X")
             .I32(1)
             .Str("m")
             .U8(0)
             .U8(0),
         "primitive type code"},
        {"primitive code 4",
         Bytes()
             .Header()
             .Library()
             .U8(kRecordClassWithMembersAndTypes)
             .I32(1)
             .Str("X")
             .I32(1)
             .Str("m")
             .U8(0)
             .U8(4),
         "primitive type code"},
        {"primitive code Null",
         Bytes()
             .Header()
             .Library()
             .U8(kRecordClassWithMembersAndTypes)
             .I32(1)
             .Str("X")
             .I32(1)
             .Str("m")
             .U8(0)
             .U8(17),
         "primitive type code"},
        {"primitive code String",
         Bytes().Holder().Ref(3).U8(kRecordArraySinglePrimitive).I32(3).I32(1).U8(18), "primitive type code"},
        {"primitive code 99", Bytes().Holder().U8(kRecordMemberPrimitiveTyped).U8(99).I32(0).End(),
         "primitive type code"},
        {"boolean 2", Bytes().Holder().U8(kRecordMemberPrimitiveTyped).U8(1).U8(2).End(), "boolean"},
        {"date past year 9999",
         Bytes()
             .Holder()
             .U8(kRecordMemberPrimitiveTyped)
             .U8(13)
             .Raw({0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0xff, 0x3f})
             .End(),
         "date-time"},
        {"malformed decimal", Bytes().Holder().U8(kRecordMemberPrimitiveTyped).U8(5).Str("1e5").End(),
         "decimal"},
        {"malformed char", Bytes().Holder().U8(kRecordMemberPrimitiveTyped).U8(3).U8(0xff).End(), "char"},
        {"class where a string is declared",
         Bytes()
             .Header()
             .Library()
             .U8(kRecordClassWithMembersAndTypes)
             .I32(1)
             .Str("S")
             .I32(1)
             .Str("s")
             .U8(1)
             .I32(2)
             .Box(3, 1)
             .Null()
             .End(),
         "declared"},
        {"reference to a class where a string is declared",
         Bytes()
             .Header()
             .Library()
             .U8(kRecordClassWithMembersAndTypes)
             .I32(1)
             .Str("S")
             .I32(1)
             .Str("s")
             .U8(1)
             .I32(2)
             .Ref(3)
             .Box(3, 1)
             .Null()
             .End(),
         "wrong kind"},
        {"boxed primitive where a class is declared",
         Bytes().Header().Library().Box(1, 5).U8(kRecordMemberPrimitiveTyped).U8(8).I32(1).End(), "boxed"},
        {"class without a name",
         Bytes().Header().Library().U8(kRecordClassWithMembersAndTypes).I32(1).Str("").I32(0).I32(2).End(),
         "without a name"},
    };
    for (const Case& c : cases) {
        DecodeResult r = Decode(c.bytes.b);
        // Non-fatal checks let the remaining cases run after one fails, and the case name tells
        // which it was.
        EXPECT_FALSE(r) << c.name;
        EXPECT_NE(r.error.find(c.why), std::string::npos) << c.name << ": " << r.error;
    }
}

TEST(NrbfReader, LimitsBoundDepthAndCounts) {
    // A chain of 100 boxes by reference, and the same chain nested inline.
    Bytes chain;
    // The records of this chain lie side by side in the stream; depth arises only when the
    // references are followed. Box 1 points to 2, the loop writes boxes 2 to 99 each pointing to
    // the next, and box 100 ends with null.
    chain.Header().Library().Box(1, 0).Ref(2);
    for (int i = 2; i < 100; ++i) chain.BoxAgain(i, 1, i).Ref(i + 1);
    chain.BoxAgain(100, 1, 100).Null().End();
    Bytes nested;
    nested.Header().Library().Box(1, 0);
    // No reference is written here: each box stands where the previous box's "next" is expected,
    // so the records themselves nest 100 deep. The negative ids stay distinct and nothing refers
    // to them.
    for (int i = 2; i <= 100; ++i) nested.BoxAgain(-i, 1, i);
    // One null is enough. "next" is the last member of a box, so filling the innermost one
    // completes all the boxes around it.
    nested.Null().End();

    ReaderLimits deep;
    // Both graphs are 100 deep, between the default limit and this one, so the same bytes must
    // pass here and fail with the default.
    deep.maxDepth = 200;
    // Depth by reference and depth by nesting both have to run into the limit; counting only one
    // of them would let the other through.
    for (const Bytes* b : {&chain, &nested}) {
        EXPECT_TRUE(Decode(b->b, deep)) << Decode(b->b, deep).error;
        DecodeResult r = Decode(b->b);  // default depth 64
        EXPECT_FALSE(r);
        EXPECT_NE(r.error.find("deep"), std::string::npos) << r.error;
    }
    ReaderLimits few;
    // The chain holds 100 boxes, ten times this limit.
    few.maxObjects = 10;
    EXPECT_NE(Decode(chain.b, few).error.find("too many objects"), std::string::npos);
    ReaderLimits small;
    // The header record alone takes 17 bytes, one for the kind and four 32-bit fields, so 10 is
    // too small for any stream with a header.
    small.maxBytes = 10;
    EXPECT_FALSE(Decode(chain.b, small));
}

TEST(NrbfReader, EveryTruncationOfARealFileIsRejected) {
    // A fixed tick count instead of the clock gives the sample the same date on each run, so a cut
    // position in a failure message can be looked up again.
    EncodeResult full = Encode(nrbf_test::BuildSample(638'000'000'000'000'000));
    ASSERT_TRUE(full) << full.error;
    // The uncut bytes must decode first; otherwise the rejections below would prove nothing about
    // the cuts.
    ASSERT_TRUE(Decode(*full.bytes));
    // Runs from the empty stream to one byte short of the full one. Even the longest cut lacks the
    // end of the closing record, so no length in this range may be accepted.
    for (size_t n = 0; n < full.bytes->size(); ++n) {
        // The span looks into the full buffer without copying it, so a read past the cut would
        // still find real bytes and would not crash; the result checks have to catch it.
        std::span<const uint8_t> cut(full.bytes->data(), n);
        DecodeResult r = Decode(cut);
        ASSERT_FALSE(r) << "accepted a stream cut at " << n;
        ASSERT_FALSE(r.error.empty());
    }
}

// Random mutations of a real file: whatever the reader accepts must be a graph the writer can write
// back and that reads again as the same graph.
TEST(NrbfFuzz, MutatedFilesNeverCrashAndAcceptedOnesRoundTrip) {
    EncodeResult seed = Encode(nrbf_test::BuildSample(638'000'000'000'000'000));
    ASSERT_TRUE(seed);
    // The fixed seed makes the run repeatable, so an iteration number in a failure leads back to
    // the same bytes. Adding or removing a draw anywhere in the loop changes the mutations that
    // follow.
    std::mt19937 rng(20240607);
    const uint8_t interesting[] = {0x00, 0x01, 0x02, 0x07, 0x09, 0x0a, 0x0d,
                                   0x0e, 0x0f, 0x10, 0x11, 0x7f, 0x80, 0xff};
    int accepted = 0;
    for (int iter = 0; iter < 3000; ++iter) {
        std::vector<uint8_t> b = *seed.bytes;
        // One to four edits are applied on top of each other. An erase can empty the buffer, and
        // the loop stops then because the position below is taken modulo the size.
        const int edits = 1 + static_cast<int>(rng() % 4);
        for (int e = 0; e < edits && !b.empty(); ++e) {
            // The position is below the current size, so each edit can use it as the index of an
            // existing byte.
            const size_t at = rng() % b.size();
            switch (rng() % 5) {
                case 0:
                    b[at] ^= static_cast<uint8_t>(1u << (rng() % 8));
                    break;
                case 1:
                    b[at] = interesting[rng() % std::size(interesting)];
                    break;
                case 2:
                    // Removes one to eight bytes, clamped to the end: with two bytes left, a
                    // length of five removes two. Everything behind the gap moves up, so the
                    // reader meets later fields out of step.
                    b.erase(b.begin() + static_cast<long>(at),
                            b.begin() + static_cast<long>(std::min(b.size(), at + 1 + rng() % 8)));
                    break;
                case 3:
                    b.insert(b.begin() + static_cast<long>(at), interesting[rng() % std::size(interesting)]);
                    break;
                default: {  // a 32-bit field set to an extreme
                    // Gives either the largest signed 32-bit value or one of the sixteen lowest,
                    // 0x80000000 to 0x8000000f, to strain counts, lengths and ids.
                    const uint32_t v = rng() % 2 ? 0x7fffffffu : 0x80000000u + rng() % 16;
                    // The value goes in low byte first, as in the format, at any offset and not
                    // just where a field begins. The second condition cuts it short near the end
                    // of the buffer.
                    for (int k = 0; k < 4 && at + k < b.size(); ++k)
                        b[at + k] = static_cast<uint8_t>(v >> (8 * k));
                }
            }
        }
        DecodeResult r = Decode(b);
        // Rejection is a normal outcome for a mutated file, but it must come with a message.
        if (!r) {
            ASSERT_FALSE(r.error.empty());
            continue;
        }
        ++accepted;
        // Whatever was accepted must be within the writer's reach; a graph it cannot encode means
        // the reader let through something outside the shared model.
        EncodeResult again = Encode(*r.root);
        ASSERT_TRUE(again) << "iteration " << iter << ": " << again.error;
        DecodeResult back = Decode(*again.bytes);
        ASSERT_TRUE(back) << "iteration " << iter << ": " << back.error;
        // The two decoded graphs are compared, not the mutated bytes with the rewritten ones, so a
        // different encoding of the same graph is fine.
        ASSERT_TRUE(DeepEqual(*r.root, *back.root)) << "iteration " << iter;
    }
    // The count is reported, not asserted. It tells how many iterations got past the reader and
    // into the round-trip checks.
    RecordProperty("accepted", accepted);
    std::printf("%d of 3000 mutations accepted\n", accepted);
}

}  // namespace

namespace {

// Memory is bounded by what the stream can honestly hold: shared references count at each use,
// and declared members before their tables are made.
TEST(NrbfReader, ExpansionIsBoundedByTheStreamsSize) {
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
        const char* error;  // empty: decodes
    };
    // The first case reaches its string 3 x 3 = 9 times. The second needs about 900 references of
    // five bytes each but stands for 27 million uses; the third has just 80 references in its
    // arrays and doubles 40 times, to about 10 to the power 12. Forty levels stay below the
    // default depth of 64, so it is the expansion limit that has to stop it.
    const std::vector<Case> cases = {
        {"a little sharing", SharedReferenceBomb(3, 2), ""},
        {"300 x 300 x 300 shared references", SharedReferenceBomb(300, 3), "expands to more than"},
        {"2 x ... x 2, 40 deep", SharedReferenceBomb(2, 40), "expands to more than"},
        {"8 million empty members", ManyMembers(8'000'000), "decoded size over"},
    };
    for (const Case& c : cases) {
        DecodeResult r = Decode(c.bytes);
        // An empty string marks a stream that must decode, so ordinary sharing is shown to stay
        // within the limit.
        if (*c.error == 0) {
            ASSERT_TRUE(r) << c.what << ": " << r.error;
            // The budget is computed from the size of the stream, so what a file may expand to
            // grows with the file and is not one fixed number.
            EXPECT_LE(r.expandedBytes, ExpansionBudget(c.bytes.size())) << c.what;
            // Nine is the number of uses of the string, while the stream stores it once and holds
            // only seven references: one from the root and three in each array. Counting shared
            // objects once would miss what a walk over every reference costs.
            EXPECT_GT(r.expandedBytes, 9 * sizeof(Value)) << c.what << ": each use counts";
        } else {
            EXPECT_FALSE(r) << c.what;
            EXPECT_NE(r.error.find(c.error), std::string::npos) << c.what << ": " << r.error;
        }
    }
}

}  // namespace
