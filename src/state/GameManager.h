#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "MyFramework/SingletonBase.h"
#include "state/BoostInfo.h"
#include "state/BoostType.h"

namespace engine {
class Template;
}
class GameLogic;
class GlobalValues;
class SaveManager;

// The one owner of the running game's state: the saved records, the values of the running
// game and the level context. Started once by the first scene; lives until the process ends.
class GameManager : public SingletonBase<GameManager> {
public:
    // The calls the main road makes into audio, the platform services and scene changes. Each
    // defaults to a no-op (scenes: the runtime's plain load) until the owning layer fills it in;
    // tests record them.
    struct Services {
        std::function<void(bool music, bool effect)> setupAudio;
        std::function<void()> initAdSDK;
        std::function<void()> createLogin;  // the social-login manager, 0.1 s after start-up
        std::function<void(BoostType, int level, int tier)> useBoost;
        std::function<void(int level, int tier)> startLevel;
        std::function<void(const std::string&)> event;
        std::function<void(const std::string&)> loadScene;
        // Covers the screen, then runs the action.
        std::function<void(std::function<void()>)> showTransition;
        // The start screen's social login and cloud copy; without them the player is never
        // logged in and a login does nothing.
        std::function<bool()> isLoggedIn;
        std::function<void(std::function<void(const std::string& userId)> onSuccess)> login;
        std::function<void(const std::string& userId, std::function<void()> done)> readCloud;
        std::function<void()> uploadSave;
        // The logged-in player's id, empty when nobody is logged in.
        std::function<std::string()> userId;
        std::function<void(int diamonds)> lastDiamond;
        // A refused level entry offers energy (the energy popup, once the menus have it).
        std::function<void()> openEnergyPopup;
    };

    GameManager();
    ~GameManager();

    // The start-up sequence; once per process (again only after Reset).
    void Init();

    ::SaveManager& SaveManager();
    ::GlobalValues& GlobalValues();
    bool HasSaveManager() const { return save_ != nullptr; }
    bool HasGlobalValues() const { return values_ != nullptr; }
    // The level context of the last level entered; null before the first entry.
    ::GameLogic* GameLogic() { return logic_.get(); }
    const std::string& TargetScene() const { return targetScene_; }
    // The social login is made 0.1 s after start-up; nothing may need it before.
    bool HasFbManager() const { return fbManagerReady_; }
    Services& services() { return services_; }

    // Changes scene behind the transition and the loading scene "Progress".
    void LoadSceneWithProgress(const std::string& scene);

    // The selected map's template ("Map" + SelectMap from "prefabs/maps"); null when missing.
    std::shared_ptr<const engine::Template> LoadMapPrefab();

    int TotalResIndex(int map, int local);
    int LocalResIndex(int total);
    static int GetTargetExp(int userLevel) {
        return userLevel <= 10 ? 10 * userLevel + 240 : 115 * userLevel + 200;
    }
    // The experience the current player level needs (defined with the win record).
    int GetTargetExp();

    // Whether the level position and tier are configured for the restaurant (over all maps).
    bool IsLevelConfigured(int res, int level, int part);
    // Charges one energy unless infinite energy runs; false without energy.
    bool CanEnterGame();
    // What a level entry did; true only when it entered, so callers that only ask "did it go"
    // read it as before. Only NoEnergy is for the energy popup.
    struct EnterResult {
        enum class Reason { Entered, NoEnergy, NotConfigured };
        Reason reason = Reason::Entered;
        explicit operator bool() const { return reason == Reason::Entered; }
        bool noEnergy() const { return reason == Reason::NoEnergy; }
    };
    // Enters a level: energy, level context, boosts (an advertisement boost costs nothing),
    // analytics, then "Game" behind the loading scene. Refused, with nothing changed, without
    // energy or for a level that is not configured.
    EnterResult EnterGame(int res, int level, int part, std::optional<BoostInfo> boosts = std::nullopt,
                          int adBoostIndex = -1);
    // Debug: plays a tier without energy, boosts or analytics; its win is not recorded.
    void TempPlayGame(int res, int level, int part);

    // The start-up repair of the progress record.
    void FixedGameData();

    // Drops all state, so the game can start again (in a fresh data folder) in the same process.
    void Reset();

    // The daily boost task counts a boost taken from the saved counts or used in a level.
    void CountBoostTask(BoostType type);

private:
    void MakeLevelContext(int res, int level, int part);
    void LoadScene(const std::string& name);

    std::unique_ptr<::GlobalValues> values_;
    std::unique_ptr<::SaveManager> save_;
    std::string targetScene_;
    std::unique_ptr<::GameLogic> logic_;
    bool fbManagerReady_ = false;
    int generation_ = 0;  // outdated delayed start-up calls see a newer one
    Services services_;
};
