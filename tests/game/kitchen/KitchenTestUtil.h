#pragma once
#include <string>
#include <vector>

#include "MyFramework/EventMgr.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/testing/Harness.h"
#include "engine/ui/Image.h"
#include "level/kitchen/CookElementBase.h"
#include "level/kitchen/CookMechine.h"
#include "level/kitchen/KitchenComponents.h"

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

inline void Pause(bool on) { EventMgr::TriggerEvent<bool>(EventType::GAME_PAUSE_COUNTINUE, on); }

}  // namespace kitchentest
