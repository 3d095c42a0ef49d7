/*
 * Starts the game and carries a level entry from its checks to the loading scene. Init creates the
 * global values and the save manager, repairs the progress record, sets up the services and opens
 * the first scene. EnterGame charges energy, builds the level context, settles the boosts against
 * the saved counts and changes scene last. Audio, analytics and scene changes go through the slots
 * in services_; an empty slot is skipped or replaced by a built-in call. The accessors need Init
 * to have run.
 */
#include "state/GameManager.h"

#include <cstdio>
#include <exception>

#include "MyFramework/AssetBundleMgr.h"
#include "MyFramework/AudioMgr.h"
#include "MyFramework/DebugMgr.h"
#include "MyFramework/SceneMgr.h"
#include "MyFramework/TransitionView.h"
#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/assets/Preferences.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/TaskConfig.h"

namespace {

// The order boosts are taken in at a level entry, with the advertisement-boost index of each.
struct BoostStep {
    // Member pointers let one loop in EnterGame serve all five boosts. The advertisement index is
    // its own numbering, not the row: adBoostIndex 4 picks the first row, AutoFeed.
    bool BoostInfo::*flag;
    BoostType type;
    int adIndex;
    int32_t BoostData::*count;
};
constexpr BoostStep kBoostSteps[] = {
    {&BoostInfo::isAutoFeedOn, BoostType::AutoFeed, 4, &BoostData::autoFeedCount},
    {&BoostInfo::isComboTwistOn, BoostType::ComboTwist, 3, &BoostData::comboTwisterCount},
    {&BoostInfo::isDoublePriceOn, BoostType::DoublePrice, 1, &BoostData::doublePriceCount},
    {&BoostInfo::isInstantCookOn, BoostType::InstantCook, 2, &BoostData::instantCookCount},
    {&BoostInfo::isUltraCookerOn, BoostType::UltraCooker, 0, &BoostData::ultraCookerCount},
};

}  // namespace

// Defined here, where the types held by the unique_ptr members are complete; the header only
// declares them.
GameManager::GameManager() = default;
GameManager::~GameManager() = default;

::SaveManager& GameManager::SaveManager() {
    return *save_;
}
::GlobalValues& GameManager::GlobalValues() {
    return *values_;
}

void GameManager::LoadScene(const std::string& name) {
    if (services_.loadScene)
        services_.loadScene(name);
    else
        SceneMgr::Instance().LoadScene(name);
}

void GameManager::Init() {
    // Debug mode stays as the build, the settings file or the command line set it.
    if (!engine::PlayerPrefs::HasKey("SHOW_DEBUG_INFO")) engine::PlayerPrefs::SetInt("SHOW_DEBUG_INFO", 0);
    // The frame rate is the application's: 60 frames a second, paced or fixed.
    values_ = std::make_unique<::GlobalValues>();
    // The save manager reaches the global values through us, so they must exist first.
    save_ = std::make_unique<::SaveManager>(values_.get());
    // A failed repair is only printed, and start-up goes on with the record as the repair left it.
    try {
        FixedGameData();
    } catch (const std::exception& e) {
        std::printf("存档修复失败  Message:%s\n", e.what());
        std::fflush(stdout);
    } catch (...) {
        std::printf("存档修复失败  Message:unknown failure\n");
        std::fflush(stdout);
    }
    const SettingData& settings = save_->SettingData;
    if (services_.setupAudio)
        services_.setupAudio(settings.isMusicOn, settings.isEffectOn);
    else
        AudioMgr::Instance().SetupAudio(settings.isMusicOn, settings.isEffectOn);
    if (services_.initAdSDK) services_.initAdSDK();
    if (engine::Runtime::TryCurrent()) TransitionView::Create();
    LoadScene("Start");

    // Reset and a further Init raise generation_, so a login still waiting in the scheduler sees a
    // stale number and does nothing: one queued with 1 stops once Reset has made it 2.
    const int generation = ++generation_;
    auto makeLogin = [this, generation] {
        if (generation != generation_) return;
        if (services_.createLogin) services_.createLogin();
        fbManagerReady_ = true;
    };
    if (engine::Runtime* rt = engine::Runtime::TryCurrent())
        rt->scheduler().Delay(nullptr, 0.1, makeLogin);
    else
        makeLogin();
}

void GameManager::LoadSceneWithProgress(const std::string& scene) {
    targetScene_ = scene;
    auto loadProgress = [this] { LoadScene("Progress"); };
    if (services_.showTransition)
        services_.showTransition(loadProgress);
    else
        TransitionView::Show(loadProgress);
}

std::shared_ptr<const engine::Template> GameManager::LoadMapPrefab() {
    return AssetBundleMgr::Instance()
        .GetAssetBundle("prefabs/maps")
        ->LoadTemplate("Map" + std::to_string(GlobalValues().SelectMap));
}

int GameManager::TotalResIndex(int map, int local) {
    return GlobalValues().TotalResIndex(map, local);
}
int GameManager::LocalResIndex(int total) {
    return GlobalValues().LocalResIndex(total);
}

bool GameManager::IsLevelConfigured(int res, int level, int part) {
    auto config = GlobalValues().GetMapConfig(res);
    const LevelConfig* found = config ? config->LevelAt(level) : nullptr;
    return found && part >= 0 && part < static_cast<int>(found->levelParts.size());
}

bool GameManager::CanEnterGame() {
    auto& save = SaveManager();
    // Created even when energy is then refused; EnterGame dereferences boostData without a check
    // and relies on this.
    if (!save.AccountData.boostData) save.AccountData.boostData.emplace();
    if (save.AccountData.boostData->infiniteEnergy > 0) {
        save.EnterUseEnergy = false;
        return true;
    }
    if (save.AccountData.energy <= 0) return false;
    save.EnterUseEnergy = true;
    // The charge is saved at once, so closing the game during the level does not return the
    // energy.
    save.AccountData.energy -= 1;
    save.SaveGameData();
    return true;
}

// Replaces the previous context, so pointers to the old one obtained from GameLogic() end here.
void GameManager::MakeLevelContext(int res, int level, int part) {
    // There is no collector to run or hold back during a level; the level's own objects go with
    // the "Game" scene.
    logic_ = std::make_unique<::GameLogic>(GlobalValues(), SaveManager(), res, level, part);
}

GameManager::EnterResult GameManager::EnterGame(int res, int level, int part, std::optional<BoostInfo> boosts,
                                                int adBoostIndex) {
    using Reason = EnterResult::Reason;
    // A position past the configured levels would play an empty tier; energy would not help.
    if (!IsLevelConfigured(res, level, part)) {
        engine::Log::Warning("level entry refused: restaurant " + std::to_string(res) + " level " +
                             std::to_string(level) + " tier " + std::to_string(part) + " is not configured");
        return {Reason::NotConfigured};
    }
    // This checks and charges in one call, so refusals that must cost nothing come before it and
    // nothing after it refuses.
    if (!CanEnterGame()) return {Reason::NoEnergy};
    MakeLevelContext(res, level, part);
    auto& values = GlobalValues();
    auto& save = SaveManager();
    values.TempDishCount = 0;

    BoostInfo chosen = boosts.value_or(BoostInfo{});
    bool spent = false;
    for (const auto& step : kBoostSteps) {
        // An advertised boost stays on without touching its count: with adBoostIndex 1, a chosen
        // DoublePrice is kept even at a count of 0.
        if (!(chosen.*step.flag) || adBoostIndex == step.adIndex) continue;
        int32_t& count = (*save.AccountData.boostData).*step.count;
        if (count <= 0) {
            // Nothing left to take, so the level starts without this boost rather than being
            // refused.
            chosen.*step.flag = false;
            continue;
        }
        --count;
        spent = true;
        if (services_.useBoost) services_.useBoost(step.type, logic_->CurrentLevel() + 1, part + 1);
        CountBoostTask(step.type);
    }
    // Handed over after the loop, which may have cleared flags for boosts that ran out.
    logic_->SetBoostInfo(chosen, adBoostIndex);
    values.IsPlayedGame = true;

    if (services_.startLevel) services_.startLevel(logic_->CurrentLevel() + 1, part + 1);
    // Maps 0 to 3 report as 1 to 4, so map 2 sends "restaurant3_play"; other maps send nothing.
    if (values.SelectMap >= 0 && values.SelectMap <= 3 && services_.event)
        services_.event("restaurant" + std::to_string(values.SelectMap + 1) + "_play");
    // Boosts taken are saved now: a level left by closing the game must not give them back.
    if (spent) save.SaveGameData();
    LoadSceneWithProgress("Game");
    return {Reason::Entered};
}

// Changes the task data in memory only; EnterGame saves it together with the boost counts. Without
// task data or its configuration nothing is counted.
void GameManager::CountBoostTask(BoostType type) {
    auto& gift = SaveManager().GiftData;
    if (!gift.taskData) return;
    if (auto config = GlobalValues().loader().Load<TaskConfig>("configs/dailyreward", "TaskConfig"))
        gift.taskData->AddBoostProgress(*config, type);
}

void GameManager::TempPlayGame(int res, int level, int part) {
    if (!IsLevelConfigured(res, level, part)) {
        engine::Log::Warning("test play refused: restaurant " + std::to_string(res) + " level " +
                             std::to_string(level) + " tier " + std::to_string(part) + " is not configured");
        return;
    }
    MakeLevelContext(res, level, part);
    logic_->SetBoostInfo(BoostInfo{}, -1);
    logic_->SetTempPlay();
    LoadSceneWithProgress("Game");
}

void GameManager::Reset() {
    ++generation_;
    // The context goes first because it points into the saved records, and the save manager before
    // the global values because it was given a pointer to them.
    logic_.reset();
    save_.reset();
    values_.reset();
    targetScene_.clear();
    fbManagerReady_ = false;
    services_ = {};
}
