#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/Paths.h"
#include "engine/assets/AssetCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/EngineComponents.h"
#include "engine/testing/Harness.h"
#include "level/kitchen/KitchenComponents.h"
#include "services/ServiceComponents.h"
#include "state/MainRoadComponents.h"
#include "state/config/ConfigLoader.h"
#include "state/config/ConfigValidator.h"

namespace {

// With every component and configuration type of the game registered, every template, scene and
// configuration asset under assets/ loads without a single broken reference.
TEST(GameAssets, EveryAssetLoadsWithTheGamesTypes) {
    engine::RegisterEngineComponents();
    RegisterMainRoadComponents();
    RegisterServiceComponents();
    RegisterKitchenComponents();
    engine::testing::Harness harness;
    ConfigLoader registersConfigTypes;
    engine::AssetDatabase db(engine::Paths::AssetsPath());
    std::vector<std::string> problems = engine::CheckAllAssets(db);
    std::string all;
    for (auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

}  // namespace
