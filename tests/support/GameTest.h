#pragma once
#include <gtest/gtest.h>

#include <filesystem>

#include "MyFramework/AssetBundleMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/Paths.h"
#include "state/GameContext.h"
#include "state/GameManager.h"

namespace testsupport {

// The base of game tests: each case starts and ends with an empty bus, the asset folder it found,
// no loaded bundles and no running game, and reads a game context of its own (blank until the
// case fills it in through `game`), never one left over from another case.
class GameTest : public ::testing::Test {
protected:
    GameTest() : previousAssets_(engine::Paths::AssetsPath()) { Reset(); }
    ~GameTest() override {
        Reset();
        engine::Paths::SetAssetsPath(previousAssets_);
    }

    GameContext::Override game;

private:
    static void Reset() {
        EventMgr::Clear();
        AssetBundleMgr::Instance().Clear();
        if (GameManager::HasInstance()) GameManager::Instance().Reset();
    }
    std::filesystem::path previousAssets_;
};

}  // namespace testsupport
