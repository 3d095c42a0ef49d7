#pragma once
// The game as it starts up, driven headless: fixed frames, the real scenes and bundles, taps by
// object path and pictures of the screen. HOTPLATE_SCREENSHOT_DIR keeps the pictures. Paths and
// taps are the engine's own (ObjectPath, EventSystem::Tap), the ones `hotplate --script` uses.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "GameComponents.h"
#include "MainRoadComponents.h"
#include "MyFramework/AssetBundleMgr.h"
#include "engine/GameObject.h"
#include "engine/input/EventSystem.h"
#include "engine/input/ObjectPath.h"
#include "engine/render/Renderer.h"
#include "engine/testing/Harness.h"
#include "engine/ui/UiRenderer.h"
#include "level/customers/Character.h"
#include "level/customers/CustomerFood.h"
#include "level/kitchen/CookMechine.h"
#include "level/kitchen/DrinkMechine.h"
#include "level/kitchen/PlateMechine.h"
#include "level/kitchen/PlateMechineMgr.h"
#include "level/kitchen/Selection.h"
#include "level/kitchen/TableMgr.h"
#include "state/GameManager.h"

class E2eRig {
public:
    // How the screen is drawn: every frame as the game does, or only for a picture (a long tier
    // runs much faster without a renderer).
    enum class Drawing { EveryFrame, OnlyForShots };

    // `prepare` runs in the fresh data folder before the game starts (saved files to start from).
    explicit E2eRig(Drawing drawing = Drawing::EveryFrame, const std::function<void()>& prepare = {})
        : renderer(drawing == Drawing::EveryFrame ? engine::Renderer::CreateHeadless(1280, 720) : nullptr),
          ui(renderer ? std::make_unique<engine::UiRenderer>(harness.runtime(), *renderer) : nullptr) {
        GameManager::Instance().Reset();
        AssetBundleMgr::Instance().Clear();
        if (prepare) prepare();
        RegisterGameComponents();
        harness.runtime().onSceneLoaded = [this](const std::string& name) { scenes.push_back(name); };
        StartMainRoad(harness.runtime());
    }
    virtual ~E2eRig() {
        GameManager::Instance().Reset();
        AssetBundleMgr::Instance().Clear();
    }
    E2eRig(const E2eRig&) = delete;
    E2eRig& operator=(const E2eRig&) = delete;

    // The scene loaded last, empty before the first.
    std::string Scene() const { return scenes.empty() ? std::string() : scenes.back(); }

    // Bundles load on a worker thread: allow real time between frames. Gives up only once both
    // that many seconds of game time and of real time have passed, so a slow build (sanitizers,
    // a loaded machine) is not taken for a game that never gets there.
    bool StepUntil(const std::function<bool()>& done, double seconds = 20) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
        const int frames = static_cast<int>(seconds * 60);
        for (int f = 0; f < frames || std::chrono::steady_clock::now() < until; ++f) {
            harness.Step();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }

    // The start screen has loaded the bundles once its Play button settles.
    static constexpr const char* kPlay = "Canvas/StartPanel/buttons/btn_Start";
    bool StepUntilPlaySettles() {
        return StepUntil([] {
            auto* b = engine::ObjectPath::Find(kPlay);
            return b && !engine::ObjectPath::Find("Canvas/StartPanel/s_Progress") &&
                   std::abs(b->rectTransform()->localScale.x - 1.0f) < 1e-3f;
        });
    }

    std::filesystem::path Shot(const std::string& name) {
        namespace fs = std::filesystem;
        const char* dir = std::getenv("HOTPLATE_SCREENSHOT_DIR");
        fs::path path = (dir && *dir ? fs::path(dir) : harness.dataDir()) / (name + ".png");
        std::unique_ptr<engine::Renderer> once;
        std::unique_ptr<engine::UiRenderer> onceUi;
        engine::UiRenderer* drawer = ui.get();
        if (!drawer) {
            once = engine::Renderer::CreateHeadless(1280, 720);
            onceUi = std::make_unique<engine::UiRenderer>(harness.runtime(), *once);
            drawer = onceUi.get();
        }
        drawer->RequestScreenshot(path.string());
        harness.Step();
        EXPECT_TRUE(drawer->lastScreenshotOk()) << path;
        EXPECT_GT(fs::file_size(path), 10'000u) << path << " looks empty";
        return path;
    }

    // The level's customers, and those standing at the counter with their order up.
    static std::vector<Character*> Customers() {
        auto* area = engine::ObjectPath::Find("Canvas/GamePanel/Customers");
        return area ? area->GetComponentsInChildren<Character>() : std::vector<Character*>{};
    }
    static bool IsWaiting(const Character* c) {
        return c->InState({StateID::WaitHappy_State, StateID::WaitNormal_State, StateID::WaitAngry_State});
    }
    static int Waiting() {
        int n = 0;
        for (auto* c : Customers())
            if (IsWaiting(c)) ++n;
        return n;
    }

    // The dishes still open in the orders of the customers at the counter.
    static std::vector<std::shared_ptr<const Food>> Wanted() {
        std::vector<std::shared_ptr<const Food>> out;
        for (Character* c : Customers()) {
            if (!IsWaiting(c)) continue;
            for (const auto& box : c->_customerFoods)
                if (box && !box->IsSetComplete && box->GetFood()) out.push_back(box->GetFood());
        }
        return out;
    }

    template <class T>
    static std::vector<T*> All(engine::GameObject* root) {
        return root->GetComponentsInChildren<T>();
    }

    bool TapObject(engine::GameObject* go) {
        bool hit = events.Tap(go);
        harness.Step();
        return hit;
    }

    // One look at the kitchen and at most one tap, as a player works: serve what is wanted, then
    // finish a dish on a plate, then take cooked food off a machine, then start more.
    void PlayOnce(TableMgr* table) {
        engine::GameObject* root = table->gameObject();
        auto wanted = Wanted();
        auto plates = All<PlateMechine>(root);
        auto same = [](const Food& a, const Food& b) { return PlateMechine::CheckFoods(a, b); };
        for (PlateMechine* p : plates) {
            if (p->GetCurrentState() != StateID::Comlpete_State) continue;
            for (const auto& w : wanted)
                if (same(p->GetCurrentFood(), *w)) {
                    TapObject(p->gameObject());
                    return;
                }
        }
        // A drink that is wanted, straight from its machine.
        for (DrinkMechine* d : All<DrinkMechine>(root)) {
            if (d->GetCurrentState() != StateID::Comlpete_State) continue;
            for (const auto& w : wanted)
                if (w->extendFoods.size() == 1 && w->extendFoods[0] == d->_food) {
                    TapObject(d->gameObject());
                    return;
                }
        }
        auto sels = All<Selection>(root);
        auto cooks = All<CookMechine>(root);
        auto cooked = [&](const std::shared_ptr<const ExtendFood>& f) {
            return std::any_of(cooks.begin(), cooks.end(), [&](CookMechine* c) { return c->_food == f; });
        };
        // A topping that turns a plate into a wanted dish.
        for (PlateMechine* p : plates) {
            if (p->GetCurrentState() != StateID::Comlpete_State) continue;
            const Food& have = p->GetCurrentFood();
            for (const auto& w : wanted) {
                if (w->extendFoods.size() != have.extendFoods.size() + 1) continue;
                for (const auto& f : w->extendFoods) {
                    bool on = std::find(have.extendFoods.begin(), have.extendFoods.end(), f) !=
                              have.extendFoods.end();
                    if (on || cooked(f)) continue;
                    for (Selection* s : sels)
                        if (s->_food == f && s->gameObject()->activeInHierarchy()) {
                            TapObject(s->gameObject());
                            return;
                        }
                }
            }
        }
        for (CookMechine* c : cooks)
            if (c->GetCurrentState() == StateID::Comlpete_State) {
                TapObject(c->gameObject());
                return;
            }
        // Keep as many dishes going as there are open orders.
        int going = 0, emptyPlates = 0, baseOnly = 0;
        for (PlateMechine* p : plates) {
            if (p->GetCurrentState() == StateID::Idle_State) ++emptyPlates;
            if (p->GetCurrentState() == StateID::Comlpete_State) {
                ++going;
                if (p->GetCurrentFood().extendFoods.size() == 1) ++baseOnly;
            }
        }
        for (CookMechine* c : cooks)
            if (c->GetCurrentState() == StateID::Cook_State) ++going;
        if (going >= static_cast<int>(wanted.size()) + 1) return;
        auto* group = root->GetComponentInChildren<PlateMechineMgr>();
        const auto base = group && group->baseFood ? group->baseFood->extendFoods.at(0) : nullptr;
        for (Selection* s : sels) {
            if (!s->gameObject()->activeInHierarchy()) continue;
            if (s->_food == base && !cooked(base) && emptyPlates > 0 && baseOnly == 0) {
                TapObject(s->gameObject());
                return;
            }
            if (cooked(s->_food) && emptyPlates > 0 &&
                std::any_of(cooks.begin(), cooks.end(), [&](CookMechine* c) {
                    return c->_food == s->_food && c->GetCurrentState() == StateID::Idle_State;
                })) {
                TapObject(s->gameObject());
                return;
            }
        }
    }

    engine::testing::Harness harness;
    std::unique_ptr<engine::Renderer> renderer;
    std::unique_ptr<engine::UiRenderer> ui;
    engine::EventSystem events{harness.runtime()};
    std::vector<std::string> scenes;
};
