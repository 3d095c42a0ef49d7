#pragma once
#include <memory>

#include "MyFramework/EventMgr.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine
class CustomerMgr;
class TableMgr;
struct ExtendFood;
struct Food;

// Helps an idle player: after 6 s without a tap on the kitchen during a running tier, a finger
// points at the next thing to tap for the customer who has waited longest; the next tap hides it.
// Silent while the tutorial overlay shows.
class FingerTip final : public engine::Component {
public:
    static constexpr float kIdleSeconds = 6;

    engine::Ref<engine::RectTransform> finger;
    engine::Ref<CustomerMgr> _customerMgr;
    engine::Ref<TableMgr> _currTable;
    bool isStartTimer = false;
    float timer = 10;
    bool isShowingFinger = false;

    void StartGame();
    void ResetTimer();
    void PauseGame(bool isPause);
    void RefreshFinger();
    void ShowFinger();

    const char* TypeName() const override { return "FingerTip"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }
    void RemapRefs(const engine::RefMap& map) override {
        finger.Remap(map);
        _customerMgr.Remap(map);
        _currTable.Remap(map);
    }

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    bool FindPlate(const Food& food);
    bool FindIngredient(const ExtendFood* food);
    void PointAt(engine::GameObject* target, bool turned);
    EventMgr::Subscriptions subs_;
};
