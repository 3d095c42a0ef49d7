#include <gtest/gtest.h>

#include <iostream>

#include "engine/Paths.h"
#include "engine/assets/AssetCheck.h"
#include "engine/assets/AssetsFixture.h"

using namespace engine;

namespace {

std::string Join(const std::vector<std::string>& v) {
    std::string s;
    for (auto& e : v) s += e + "\n";
    return s;
}

// Every template, scene and configuration asset of the game's data loads without a broken
// reference, as far as the engine's types reach: files that use the game's own component or
// configuration types are left to the same check in the game's tests, which registers them.
TEST(AssetsAll, EveryAssetUnderAssetsLoads) {
    RegisterEngineComponents();
    engine::testing::Harness harness;
    AssetDatabase db(Paths::AssetsPath());
    std::vector<std::string> skipped;
    auto problems = CheckAllAssets(db, {.skipUnknownTypes = true, .skipped = &skipped});
    EXPECT_TRUE(problems.empty()) << Join(problems);
    if (!skipped.empty()) std::cout << "left to the game's check:\n" << Join(skipped);
}

// The check itself finds faults: run over the fixtures, it reports each broken file and no good one.
TEST_F(AssetsFixture, AssetsCheckReportsEveryBrokenFile) {
    auto problems = CheckAllAssets(db);
    std::string all = Join(problems);
    for (const char* broken :
         {"broken/MissingChild.json", "broken/MissingSprite.json", "broken/MissingMethod.json",
          "broken/UnknownComponent.json", "broken/SelfInclude.json", "broken/BadOverride.json",
          "configs/food/BadMenu.json", "scenes/Start.json: missing scene"})
        EXPECT_NE(all.find(broken), std::string::npos) << broken << "\n" << all;
    for (const char* fine : {"popups/Popup.json", "widgets/Button.json", "scenes/Next.json", "common/icon"})
        EXPECT_EQ(all.find(fine), std::string::npos) << fine << "\n" << all;

    // Skipping unknown types leaves out the file with an unknown component, and nothing else.
    std::vector<std::string> skipped;
    auto lenient = CheckAllAssets(db, {.skipUnknownTypes = true, .skipped = &skipped});
    EXPECT_EQ(lenient.size() + 1, problems.size());
    ASSERT_EQ(skipped.size(), 1u);
    EXPECT_NE(skipped[0].find("broken/UnknownComponent.json"), std::string::npos);
}

}  // namespace
