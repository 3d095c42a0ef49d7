/*
 * Checks customer looks from their JSON to a moving figure. The first two tests hand documents
 * straight to CustomerSkin::Parse, to see that the game's own looks convert and that damaged ones
 * are refused with a location. The last one spawns a customer through the rig, which reads the
 * test fixtures instead, and follows its clip, face and bar as the wait goes on.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/motion/SkeletonGraphic.h"
#include "engine/ui/Image.h"
#include "game/customers/CustomerTestUtil.h"

using namespace customertest;
using Json = nlohmann::json;

namespace {

// A file that can't be opened leaves nothing to read, and Json::parse throws on that, so a missing
// look fails the test instead of passing as an empty document.
Json ReadJson(const std::string& path) {
    std::ifstream in(path);
    return Json::parse(in);
}

}  // namespace

TEST(CustomerSkin, TheArtPipelinesLooksConvertWithEveryMood) {
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        const std::string file = std::string(HOTPLATE_SOURCE_DIR) +
                                 "/assets/prefabs/rusterant/customers/customer" + std::to_string(i) +
                                 ".anim.json";
        auto skin = CustomerSkin::Parse(ReadJson(file), "customer" + std::to_string(i), {});
        // This has to be an ASSERT because the lines below dereference the data.
        ASSERT_TRUE(skin && skin->data);
        for (const char* clip : {"walking", "walking2", "idle", "sad", "angry", "win"})
            EXPECT_TRUE(skin->data->FindClip(clip)) << clip;
        auto parts = skin->data->parts();
        EXPECT_NE(std::find(parts.begin(), parts.end(), "body/head/face"), parts.end());
    }
}

TEST(CustomerSkin, ABrokenLookNamesWhereItIsWrong) {
    const Json good =
        ReadJson(std::string(HOTPLATE_SOURCE_DIR) + "/tests/fixtures/customers/walker0.anim.json");
    struct Case {
        const char* name;
        std::function<void(Json&)> breakIt;
        // Text that must occur somewhere in the error message, mostly the path of the bad value.
        // For example, part 1 naming "face" as its parent must report "/parts/1/parent", since a
        // parent has to be listed before its children.
        const char* where;
    };
    const Case cases[] = {
        {"another format", [](Json& j) { j["format"] = "other/2"; }, "/format"},
        {"a parent that comes later", [](Json& j) { j["parts"][1]["parent"] = "face"; }, "/parts/1/parent"},
        {"a track on no part", [](Json& j) { j["clips"]["idle"]["tracks"]["tail"] = Json::object(); },
         "/clips/idle/tracks/tail"},
        {"a size that is no pair", [](Json& j) { j["parts"][0]["size"] = "big"; }, "/parts/0/size"},
        {"an unknown ease",
         [](Json& j) { j["clips"]["walking"]["tracks"]["body"]["position"][0]["ease"] = "Wobbly"; }, "ease"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Damaging a copy leaves each case with exactly one error.
        Json doc = good;
        c.breakIt(doc);
        // Only a std::runtime_error counts as a proper refusal. Any other exception type passes
        // the catch and fails the test.
        try {
            CustomerSkin::Parse(doc, "broken", {});
            ADD_FAILURE() << "accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_NE(std::string(e.what()).find(c.where), std::string::npos) << e.what();
        }
    }
}

TEST(CustomerSkin, ASpawnedCustomerIsBuiltFromItsLookAndPlaysItsMoods) {
    CustomerRig rig(Tier(1, {{kBunOnly, 1}}));
    CustomerMgr* m = rig.Load(false);
    // Counted before anyone spawns, as the baseline for the last check: a spawned customer takes
    // its look out of this list, so 3 becomes 2.
    ASSERT_EQ(m->characterAnims.size(), 3u);
    rig.StartTier();
    ASSERT_TRUE(rig.h.StepUntil([&] { return !rig.Customers().empty(); }, 600));
    Character* who = rig.Customers()[0];
    engine::GameObject* figure = who->anim->gameObject();
    engine::GameObject* face = figure->Find("body/head/face");
    ASSERT_TRUE(face);
    EXPECT_EQ(face->rectTransform()->sizeDelta.x, 30);
    EXPECT_EQ(figure->Find("body/head")->rectTransform()->anchoredPosition.y, 80);
    // The clip and the face are read only after the customer reports itself initialised.
    ASSERT_TRUE(rig.h.StepUntil([&] { return who->IsInited; }, 10));
    ASSERT_TRUE(who->anim->GetCurrent(0));
    EXPECT_EQ(who->anim->GetCurrent(0)->Name(), "walking");
    EXPECT_EQ(face->GetComponent<engine::Image>()->sprite->name, "face_happy");
    const float y0 = figure->Find("body")->rectTransform()->anchoredPosition.y;
    rig.h.StepSeconds(0.25);
    EXPECT_GT(figure->Find("body")->rectTransform()->anchoredPosition.y, y0);  // the walk bobs
    ASSERT_TRUE(rig.h.StepUntil([&] { return who->CurrentState() == StateID::WaitHappy_State; }, 600));
    // Jumps within the wait instead of playing it out: a WaitTime of 20 would put currTime at 6.
    // Two frames later clip, face and bar sprite must have changed together.
    who->currTime = who->WaitTime * 0.3f;
    rig.h.Step(2);
    EXPECT_EQ(who->anim->GetCurrent(0)->Name(), "sad");
    EXPECT_EQ(face->GetComponent<engine::Image>()->sprite->name, "face_sad");
    EXPECT_EQ(who->fill->sprite, who->yellow_f);
    EXPECT_EQ(m->characterAnims.size(), 2u);  // the look is in use
}
