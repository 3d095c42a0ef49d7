#pragma once
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "MyFramework/AssetBundleMgr.h"
#include "MyFramework/EventMgr.h"
#include "engine/Paths.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/testing/Harness.h"
#include "game/kitchen/KitchenTestUtil.h"
#include "level/customers/Character.h"
#include "level/customers/CustomerComponents.h"
#include "level/customers/CustomerFood.h"
#include "level/customers/CustomerMgr.h"
#include "state/GameContext.h"

namespace customertest {

using kitchentest::Listen;

// What the customers announced on the bus.
struct Bus {
    int coins = 0, dishes = 0, likes = 0, leaves = 0, overs = 0, comboCalls = 0;
    std::vector<int> shownToCome;
    int combo = 1;  // the combo count handed back to every served customer

    Bus() {
        EventMgr::AddEventListener(EventType::GAME_GET_COINS, Listen<int>([this](int c) { coins += c; }));
        EventMgr::AddEventListener(EventType::GAME_GET_DISH,
                                   Listen<engine::GameObject*, std::function<void(int)>>(
                                       [this](engine::GameObject*, const std::function<void(int)>& cb) {
                                           ++dishes;
                                           if (cb) {
                                               ++comboCalls;
                                               cb(combo);
                                           }
                                       }));
        EventMgr::AddEventListener(EventType::GAME_GET_LIKE, Listen<>([this] { ++likes; }));
        EventMgr::AddEventListener(EventType::GAME_LEAVE, Listen<engine::RectTransform*>(
                                                              [this](engine::RectTransform*) { ++leaves; }));
        EventMgr::AddEventListener(EventType::GAMEOVER_CUSTOMER, Listen<>([this] { ++overs; }));
        EventMgr::AddEventListener(EventType::GAME_CURRENT_CUSTOMER,
                                   Listen<int>([this](int n) { shownToCome.push_back(n); }));
    }
};

// Starts every rig with a bus free of earlier cases.
struct CleanBus {
    CleanBus() { EventMgr::Clear(); }
};

// A tier on the kitchen fixture with the customers of tests/fixtures/customers: the kitchen's
// level context with a tier set on it, the game context pointing at it, and the fixture's
// "Level" piece (a customer manager with three places and three looks).
// What a rig plays: the configured level number, the player's progress level, the level's place
// in its restaurant's list and the tier.
struct RigOptions {
    int currentLevel = 3;
    int progressLevel = 5;
    int position = 3;
    int part = 1;
};

class CustomerRig {
public:
    explicit CustomerRig(LevelPart tier, RigOptions o = {}) : previousAssets_(engine::Paths::AssetsPath()) {
        RegisterCustomerComponents();
        engine::Paths::SetAssetsPath(std::filesystem::path(HOTPLATE_SOURCE_DIR) / "tests/fixtures");
        AssetBundleMgr::Instance().Clear();
        k.ctx.LevelConfig = std::move(tier);
        k.ctx.LevelIndex = o.currentLevel;
        k.ctx.Index = {0, 0, o.position, o.part};
        // Guided tiers stay out of the way unless a test asks for them.
        k.save.TimeData.GameGuide1 = k.save.TimeData.GameGuide2 = k.save.TimeData.GameGuide3 = true;
        k.save.TimeData.GameGuide4 = k.save.TimeData.GameGuide5 = k.save.TimeData.GameGuide7 = true;
        game->logic = &k.ctx;
        game->save = &k.save;
        game->values = &k.values;
        game->progressLevel = o.progressLevel;
        Character::GoalIcon = nullptr;
    }
    ~CustomerRig() {
        engine::Time::SetTimeScale(1);
        engine::Paths::SetAssetsPath(previousAssets_);
        AssetBundleMgr::Instance().Clear();
    }
    CustomerRig(const CustomerRig&) = delete;
    CustomerRig& operator=(const CustomerRig&) = delete;

    // Loads the customer piece (and the kitchen table when asked); the manager starts (and works
    // out its orders) in the next frame.
    CustomerMgr* Load(bool withTable = true) {
        if (withTable) table = k.Load();
        std::string error;
        auto tpl = engine::AssetDatabase::Default().LoadTemplate("customers/Level", &error);
        if (!tpl) throw std::runtime_error("customer fixture: " + error);
        level = tpl->Instantiate();
        mgr = level->Find("Customers")->GetComponent<CustomerMgr>();
        h.Step();
        return mgr;
    }
    void StartTier() {
        if (table) table->StartGame();
        EventMgr::TriggerEvent(EventType::START_GAME);
    }
    // Serves a dish as a tap on a finished plate would.
    void Serve(const std::string& dish, bool automatic = false) {
        EventMgr::TriggerEvent<FSMSystem*, std::shared_ptr<const Food>, engine::GameObject*>(
            automatic ? EventType::AUTO_SEND_FOOD_TO_CUSTOMER : EventType::SEND_FOOD_TO_CUSTOMER, nullptr,
            k.Dish(dish), nullptr);
    }
    std::vector<Character*> Customers() const { return mgr ? mgr->Customers() : std::vector<Character*>{}; }
    std::vector<Character*> Waiting() const {
        std::vector<Character*> out;
        for (Character* c : Customers())
            if (c->InState({StateID::WaitHappy_State, StateID::WaitNormal_State, StateID::WaitAngry_State}))
                out.push_back(c);
        return out;
    }
    // The dish names of a customer's unfinished boxes.
    static std::vector<std::string> Wants(const Character& c) {
        std::vector<std::string> out;
        for (const auto& b : c._customerFoods)
            if (b && !b->IsSetComplete && b->GetFood()) out.push_back(b->GetFood()->foodName);
        return out;
    }

    CleanBus clean;
    engine::testing::Harness h{7};
    kitchentest::KitchenFixture k;
    GameContext::Override game;  // inside the kitchen fixture's
    Bus bus;
    TableMgr* table = nullptr;
    engine::GameObject* level = nullptr;
    CustomerMgr* mgr = nullptr;

private:
    std::filesystem::path previousAssets_;
};

// Dish indices of the kitchen fixture.
inline constexpr int kBunOnly = 0, kBurger = 1, kCheeseBurger = 2, kCoffeeCup = 3;

inline LevelPart Tier(int customers, std::vector<DishInfo> dishes, LevelTarget goal = {}) {
    LevelPart p;
    p.customerCount = customers;
    p.dishes = std::move(dishes);
    p.winTarget = goal;
    return p;
}

}  // namespace customertest
