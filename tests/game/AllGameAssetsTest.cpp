#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/Paths.h"
#include "engine/assets/AssetCheck.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/testing/Harness.h"
#include "game/content/ContentCheck.h"
#include "state/config/ConfigLoader.h"
#include "state/config/ConfigValidator.h"

namespace {

// With every component and configuration type of the game registered, every template, scene and
// configuration asset under assets/ loads without a single broken reference.
TEST(GameAssets, EveryAssetLoadsWithTheGamesTypes) {
    RegisterGameComponents();
    engine::testing::Harness harness;
    ConfigLoader registersConfigTypes;
    engine::AssetDatabase db(engine::Paths::AssetsPath());
    std::vector<std::string> problems = engine::CheckAllAssets(db);
    std::string all;
    for (auto& p : problems) all += p + "\n";
    EXPECT_TRUE(problems.empty()) << all;
}

// The content check: what loading alone does not prove. Each case lists every fault it finds.
std::string Lines(const std::vector<std::string>& problems) {
    std::string all;
    for (auto& p : problems) all += p + "\n";
    return all;
}

struct GameContent : ::testing::Test {
    void SetUp() override { RegisterGameComponents(); }
    engine::testing::Harness harness;
    ConfigLoader loader;
    engine::AssetDatabase db{engine::Paths::AssetsPath()};
};

TEST_F(GameContent, ConfigurationsAreSoundAndNameExistingSprites) {
    EXPECT_TRUE(ValidateConfigContent(loader).empty()) << Lines(ValidateConfigContent(loader));
    auto problems = content::ConfigSpriteProblems(db, loader);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(GameContent, EveryClipTheCodePlaysIsInItsClipFile) {
    auto problems = content::ClipProblems(db);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(GameContent, EverySoundTheCodePlaysExists) {
    auto problems = content::SoundProblems(db, engine::Paths::AssetsPath().parent_path() / "src");
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

TEST_F(GameContent, EveryLocalizedKeyIsInAllFourTables) {
    auto problems = content::TextTableProblems(db, loader);
    EXPECT_TRUE(problems.empty()) << Lines(problems);
}

}  // namespace
