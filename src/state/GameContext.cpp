/*
 * Gathers the running game's logic, save and global values into one context, and supplies its time
 * and random source. The innermost live Override wins over the real game; without one, Current()
 * takes what GameManager has and leaves the rest unset. Time and random numbers follow a similar
 * ladder: the context's own, then the current Runtime's, then a fallback.
 */
#include "state/GameContext.h"

#include "engine/Clock.h"
#include "engine/Random.h"
#include "engine/Runtime.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"

namespace {
// The innermost live Override. Each one remembers its predecessor, so nested ones must be
// destroyed in reverse order of creation.
GameContext::Override* g_override = nullptr;
}

GameContext::Override::Override(const GameContext& context) : context_(context), previous_(g_override) {
    g_override = this;
}

GameContext::Override::~Override() {
    g_override = previous_;
}

GameContext GameContext::Current() {
    if (g_override) return **g_override;
    GameContext c;
    if (!GameManager::HasInstance()) return c;
    auto& gm = GameManager::Instance();
    c.logic = gm.GameLogic();
    if (gm.HasSaveManager()) c.save = &gm.SaveManager();
    if (gm.HasGlobalValues()) c.values = &gm.GlobalValues();
    return c;
}

int GameContext::ProgressLevel() const {
    if (progressLevel) return *progressLevel;
    return values ? values->GetCurrentLevel() : 0;
}

const LevelPart* GameContext::Tier() const {
    return logic && logic->LevelConfig ? &*logic->LevelConfig : nullptr;
}

int GameContext::CurrentResIndex() const {
    if (!HasGame()) return 0;
    return save->GameData.GetCurrentResIndex(values->MapLists);
}

const GameContext::MapListConfigs* GameContext::MapLists() const {
    return HasGame() ? &values->MapLists : nullptr;
}

std::shared_ptr<const TaskConfig> GameContext::TaskConfig() const {
    if (!HasGame()) return nullptr;
    return values->loader().Load<::TaskConfig>("configs/dailyreward", "TaskConfig");
}

namespace {
engine::DateTime RuntimeTime() {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) return runtime->clock().Now();
    return engine::SystemClock().Now();
}

engine::Random& RuntimeRandom() {
    if (engine::Runtime* runtime = engine::Runtime::TryCurrent()) return runtime->random();
    // Kept static so that calls without a Runtime continue one sequence instead of starting a new
    // one each time.
    static engine::Random fallback;
    return fallback;
}
}  // namespace

engine::DateTime GameContext::Now() const {
    return clock ? clock->Now() : RuntimeTime();
}

engine::Random& GameContext::Random() const {
    return random ? *random : RuntimeRandom();
}

// Asks the override directly, so no whole context is built just to read the time.
engine::DateTime GameContext::CurrentTime() {
    return g_override ? (*g_override)->Now() : RuntimeTime();
}

engine::Random& GameContext::CurrentRandom() {
    return g_override ? (*g_override)->Random() : RuntimeRandom();
}
