#pragma once
#include <memory>
#include <string>

class GameLogic;
class SaveManager;
class GlobalValues;
struct LevelPart;
struct TaskConfig;

// What the customers read of the running game: the level context, the saved records and the
// player's progress level. Tests put their own in forTests.
struct CustomerContext {
    GameLogic* logic = nullptr;
    SaveManager* save = nullptr;
    GlobalValues* values = nullptr;
    int progressLevel = 0;

    // Effective levels in the level: the saved one, or 1 for a temporary upgrade of level 0.
    int FoodLevel(const std::string& foodName) const;
    int MechineLevel(const std::string& mechineName) const;
    // The tier being played; null without a configured one.
    const LevelPart* Tier() const;
    // The daily tasks' configuration, read through the global values; null without them.
    std::shared_ptr<const ::TaskConfig> TaskConfig() const;

    static CustomerContext* forTests;
    // forTests when set, else the game manager's (members null where it has none).
    static CustomerContext Current();
};
