#pragma once
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/input/EventSystem.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "level/kitchen/CookElementBase.h"
#include "level/kitchen/CookMechine.h"
#include "level/kitchen/DrinkMechine.h"
#include "level/kitchen/KitchenComponents.h"
#include "level/kitchen/MechineMgr.h"
#include "level/kitchen/PlateMechineMgr.h"
#include "level/kitchen/Selection.h"
#include "level/kitchen/TableMgr.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/ConfigLoader.h"
#include "state/save/UnitData.h"

namespace kitchentest {

// Records the hooks a machine calls on its element.
struct TraceElement : CookElementBase {
    std::vector<std::string>* trace = nullptr;
    void Log(const char* s) {
        if (trace) trace->push_back(s);
    }
    void OnLocked() override { Log("Locked"); }
    void OnIdle() override { Log("Idle"); }
    void OnCook() override { Log("Cook"); }
    void OnComplete() override { Log("Complete"); }
    void OnOvercooked() override { Log("Overcooked"); }
    void OnSetUltraCooker(bool on) override {
        Log(on ? "Ultra+" : "Ultra-");
        CookElementBase::OnSetUltraCooker(on);
    }
    void RefreUltraCookerView(bool) override { Log("RefreshView"); }
};

// One cooking machine with a progress bar, an instant-cook effect and a trace of its element.
struct CookRig {
    engine::GameObject* go = nullptr;
    CookMechine* mechine = nullptr;
    TraceElement* element = nullptr;
    engine::Image* bar = nullptr;
    engine::Image* fillImg = nullptr;
    engine::GameObject* instant = nullptr;
    std::vector<std::string> trace;

    explicit CookRig(int level, bool locked = false) {
        RegisterKitchenComponents();
        go = engine::GameObject::Create("Grill");
        element = go->AddComponent<TraceElement>();
        element->trace = &trace;
        mechine = go->AddComponent<CookMechine>();
        auto* barGo = engine::GameObject::Create("progress", go);
        bar = barGo->AddComponent<engine::Image>();
        fillImg = engine::GameObject::Create("fill", barGo)->AddComponent<engine::Image>();
        instant = engine::GameObject::Create("instant", go);
        mechine->progress = engine::Ref<engine::Image>(bar);
        mechine->fill = engine::Ref<engine::Image>(fillImg);
        mechine->instantAnim = engine::Ref<engine::GameObject>(instant);
        mechine->InitMechine(level, 12, locked);
    }
    StateID state() const { return mechine->GetCurrentState(); }
    bool barShown() const { return bar->gameObject()->activeSelf(); }
};

// A test listener without an owner; each gets its own name so they stay distinct.
template <class... A, class F>
CallBack<A...> Listen(F&& fn) {
    static int n = 0;
    static std::vector<std::string> names;
    names.push_back("test" + std::to_string(n++));
    return CallBack<A...>(static_cast<engine::Object*>(nullptr), names.back().c_str(), std::forward<F>(fn));
}

inline void Pause(bool on) {
    EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, on);
}

// The small test kitchen of tests/fixtures/kitchen ("Table"): a line of three grills (patties,
// one tap per grill, burnt food thrown away by taps), a line of two coffee machines (one tap for
// the line, brewing from the tier start), six plates starting from a bun, and the selections
// BunBasket (to the plates), PattyBox (to the grills), CheeseSlice (a one-use portion, to the
// plates) and TomatoBowl (unlocks at level 5). Dishes: BunOnly {Bun}, Burger {Bun, Patty},
// CheeseBurger {Bun, Patty, Cheese}, CoffeeCup {Coffee}. Usable members by line level 0/1/2:
// grills 1/2/3, coffee machines 1/2/2, plates 2/4/6.
//
// The fixture owns a level context and makes it the game context's;
// set levels, boosts and the level number before Load, which instantiates the table and runs
// TableMgr::Init as the level panel does. Step a frame before StartGame so the components start.
//   engine::testing::Harness h;
//   kitchentest::KitchenFixture k;
//   k.SetLevel("Grill", 2);
//   TableMgr* table = k.Load();
//   h.Step();
//   table->StartGame();
class KitchenFixture {
public:
    explicit KitchenFixture(int currentLevel = 0) : db(HOTPLATE_SOURCE_DIR "/tests/fixtures/kitchen") {
        RegisterKitchenComponents();
        ConfigLoader::RegisterTypes();
        ctx.FoodConfig = db.LoadConfig<FoodConfig>("configs/FoodConfig");
        ctx.MechineConfig = db.LoadConfig<MechineConfig>("configs/MechineConfig");
        if (!ctx.FoodConfig || !ctx.MechineConfig)
            throw std::runtime_error("kitchen fixture configs do not load");
        ctx.LevelIndex = currentLevel;
        ctx.FoodDatas.clear();
        ctx.MechineDatas.clear();
        ctx.TempLevelUpFoods.clear();
        ctx.TempLevelUpMechines.clear();
        ctx.BoostInfo = {};
        for (const auto& f : ctx.FoodConfig->foods) ctx.FoodDatas[f->foodName] = &units[f->foodName];
        for (const auto& m : ctx.MechineConfig->mechines)
            ctx.MechineDatas[m->assetName] = &units[m->assetName];
    }
    KitchenFixture(const KitchenFixture&) = delete;
    KitchenFixture& operator=(const KitchenFixture&) = delete;

    // Saved level of a food ("Bun") or machine line ("Grill", "CoffeeMachine", "Plates").
    void SetLevel(const std::string& name, int level) { units[name].currLevel = level; }

    // Instantiates a table template of the fixture and initialises it.
    TableMgr* Load(const std::string& name = "Table", engine::GameObject* parent = nullptr) {
        std::string error;
        auto tpl = db.LoadTemplate(name, &error);
        if (!tpl) throw std::runtime_error("kitchen fixture: " + error);
        root = tpl->Instantiate(parent);
        table = root->GetComponent<TableMgr>();
        table->Init();
        ctx.CurrentTable = engine::Ref<TableMgr>(table);
        return table;
    }

    // A component on the object at a path under the loaded table ("Oven", "CheeseMaker/Slice0").
    template <class T>
    T* Get(const std::string& path) const {
        engine::GameObject* go = root ? root->Find(path) : nullptr;
        return go ? go->GetComponent<T>() : nullptr;
    }

    MechineMgr* Grills() const { return Group("Grills"); }
    MechineMgr* Coffees() const { return Group("Coffees"); }
    PlateMechineMgr* Plates() const { return static_cast<PlateMechineMgr*>(Group("Plates")); }
    CookMechine* Grill(int i) const { return static_cast<CookMechine*>(Grills()->_mechines.at(i)); }
    DrinkMechine* Coffee(int i) const { return static_cast<DrinkMechine*>(Coffees()->_mechines.at(i)); }
    PlateMechine* Plate(int i) const { return Plates()->_plateMechines.at(i); }
    Selection* Sel(const std::string& name) const {
        engine::GameObject* go = root->Find(name);
        return go ? go->GetComponent<Selection>() : nullptr;
    }
    // The configuration's own food and dish objects (foods compare by identity).
    std::shared_ptr<const ExtendFood> Food(const std::string& name) const {
        for (const auto& f : ctx.FoodConfig->foods)
            if (f->foodName == name) return f;
        return nullptr;
    }
    std::shared_ptr<const ::Food> Dish(const std::string& name) const {
        for (const auto& d : ctx.FoodConfig->totalFoods)
            if (d->foodName == name) return d;
        return nullptr;
    }

    engine::AssetDatabase db;
    GlobalValues values;
    SaveManager save{&values};
    GameLogic ctx{values, save, 0, 0, 0};
    std::map<std::string, UnitData> units;
    engine::GameObject* root = nullptr;
    TableMgr* table = nullptr;

private:
    MechineMgr* Group(const std::string& name) const {
        engine::GameObject* go = root ? root->Find(name) : nullptr;
        return go ? go->GetComponent<MechineMgr>() : nullptr;
    }
    GameContext::Override game_{GameContext{.logic = &ctx}};
};

// A canvas with pointer input for tapping a loaded table as a player does; load the table with
// canvas() as its parent. Tap presses and releases, then steps one frame.
class KitchenTaps {
public:
    explicit KitchenTaps(engine::testing::Harness& h) : h_(h), events_(h.runtime()) {
        canvas_ = engine::GameObject::Create("Canvas");
        canvas_->AddComponent<engine::Canvas>();
        canvas_->rectTransform()->StretchToParent();
    }
    engine::GameObject* canvas() const { return canvas_; }
    bool Tap(engine::GameObject* go) {
        bool hit = go && events_.Tap(go);
        h_.Step();
        return hit;
    }

private:
    engine::testing::Harness& h_;
    engine::EventSystem events_;
    engine::GameObject* canvas_ = nullptr;
};

}  // namespace kitchentest
