// The per-thread block pool behind the object graph.
#include <gtest/gtest.h>

#include <cstring>
#include <thread>
#include <vector>

#include "engine/serialization/Nrbf.h"

namespace {

using namespace engine::serialization;

struct Block {
    unsigned char* p;
    size_t bytes;
    unsigned char fill;
};

bool Intact(const Block& b) {
    for (size_t i = 0; i < b.bytes; ++i) {
        if (b.p[i] != b.fill) return false;
    }
    return true;
}

// Sizes on and either side of the class edges and past the pooled range; every block must hold its
// whole request without touching another, also once blocks are handed out again.
TEST(NrbfGraphPool, BlocksHoldTheirWholeSizeAcrossReuse) {
    const size_t sizes[] = {1, 8, 15, 16, 17, 31, 32, 33, 96, 1000, 1023, 1024, 1025, 4096};
    for (int round = 0; round < 3; ++round) {
        std::vector<Block> blocks;
        unsigned char fill = 1;
        for (size_t bytes : sizes) {
            for (int copy = 0; copy < 3; ++copy) {
                auto* p = static_cast<unsigned char*>(detail::GraphAllocate(bytes));
                ASSERT_NE(p, nullptr);
                std::memset(p, fill, bytes);
                blocks.push_back({p, bytes, fill++});
            }
        }
        // Free every other block, then take the same sizes again while the rest are live.
        std::vector<Block> again;
        for (size_t i = 0; i < blocks.size(); i += 2) detail::GraphFree(blocks[i].p, blocks[i].bytes);
        for (size_t i = 0; i < blocks.size(); i += 2) {
            auto* p = static_cast<unsigned char*>(detail::GraphAllocate(blocks[i].bytes));
            std::memset(p, 0xEE, blocks[i].bytes);
            again.push_back({p, blocks[i].bytes, 0xEE});
        }
        for (size_t i = 1; i < blocks.size(); i += 2) {
            EXPECT_TRUE(Intact(blocks[i])) << blocks[i].bytes << " bytes, round " << round;
            detail::GraphFree(blocks[i].p, blocks[i].bytes);
        }
        for (const Block& b : again) {
            EXPECT_TRUE(Intact(b)) << b.bytes << " bytes, round " << round;
            detail::GraphFree(b.p, b.bytes);
        }
    }
}

Value SampleGraph() {
    ClassPtr inner = MakeClass("Inner");
    inner->Add("n", TypeSpec::Primitive(PrimitiveType::Int32), int32_t{7});
    ClassPtr outer = MakeClass("Outer");
    outer->Add("inner", TypeSpec::Class("Inner"), inner)
        .Add("items", TypeSpec::ArrayOf(TypeSpec::Primitive(PrimitiveType::Int32)),
             MakeArray(TypeSpec::Primitive(PrimitiveType::Int32), {int32_t{1}, int32_t{2}}))
        .Add("text", TypeSpec::String(), std::string("kept"));
    return outer;
}

// A graph may be built on one thread and dropped on another, and outlive the thread that built it.
TEST(NrbfGraphPool, GraphsCrossThreadsAndOutliveTheirBuilder) {
    Value built;
    std::thread([&] {
        built = SampleGraph();
        Value scratch = SampleGraph();  // freed into this thread's pool before it exits
    }).join();
    EXPECT_TRUE(DeepEqual(built, SampleGraph()));
    std::thread([&] {
        built = Value{};
        Value next = SampleGraph();
        EXPECT_TRUE(DeepEqual(next, SampleGraph()));
    }).join();
    const Value graph = SampleGraph();
    EXPECT_TRUE(DeepEqual(*Decode(*Encode(graph).bytes).root, graph));
}

}  // namespace
