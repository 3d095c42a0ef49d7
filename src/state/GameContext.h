#pragma once
#include <memory>
#include <optional>
#include <vector>

namespace engine {
class Clock;
class Random;
struct DateTime;
}  // namespace engine
class GameLogic;
class GlobalValues;
class SaveManager;
struct LevelPart;
struct MapListConfig;
struct TaskConfig;

// What the level, its customers and the record rules read of the running game. Current() is the
// game manager's (members null where it has none) unless a test put its own in place with an
// Override. Without a clock or random source the runtime's are used, else the system's.
struct GameContext {
    GameLogic* logic = nullptr;
    SaveManager* save = nullptr;
    GlobalValues* values = nullptr;
    // The player's progress level; read from the global values when not given (lazily: the record
    // rules that work it out read this context too).
    std::optional<int> progressLevel = std::nullopt;
    engine::Clock* clock = nullptr;
    engine::Random* random = nullptr;

    using MapListConfigs = std::vector<std::shared_ptr<const MapListConfig>>;

    static GameContext Current();
    // The clock and random source of Current(), without building the rest of it.
    static engine::DateTime CurrentTime();
    static engine::Random& CurrentRandom();

    int ProgressLevel() const;
    // Both the saved records and the running game's values exist.
    bool HasGame() const { return save && values; }
    // The progress level the record rules go by: 0 without a game.
    int GameProgressLevel() const { return HasGame() ? ProgressLevel() : 0; }
    // The tier being played; null without a configured one.
    const LevelPart* Tier() const;
    // The current restaurant of the current map, counted within the map; 0 without a game.
    int CurrentResIndex() const;
    // The configured maps; null without a game.
    const MapListConfigs* MapLists() const;
    // The daily-task configuration, read anew at each use; null when missing.
    std::shared_ptr<const ::TaskConfig> TaskConfig() const;
    engine::DateTime Now() const;
    engine::Random& Random() const;

    class Override;
};

// Puts a context in place of the running game's until it goes out of scope; overrides nest.
//   GameContext::Override game(GameContext{.logic = &ctx, .progressLevel = 3});
//   game->progressLevel = 17;
class GameContext::Override {
public:
    explicit Override(const GameContext& context = GameContext());
    ~Override();
    Override(const Override&) = delete;
    Override& operator=(const Override&) = delete;
    GameContext& operator*() { return context_; }
    GameContext* operator->() { return &context_; }

private:
    GameContext context_;
    Override* previous_;
};
