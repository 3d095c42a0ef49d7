#pragma once
#include <memory>

#include "MyFramework/EventMgr.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "state/BoostInfo.h"
#include "ui/level/HudBoostIntro.h"

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The boosts in force, one slot each on the display: the chosen ones fly in before the tier
// starts, the ones added in the pause popup fly in and are switched on for the kitchen and the
// combo bar.
class GameBoostContent final : public HudBoostIntro {
public:
    engine::Ref<engine::GameObject> ultraObj, doublePriceObj, instantCookObj, comboTwistObj, autoFeedObj;
    engine::Ref<engine::RectTransform> startRect;  // icons fly under it

    void CheckShowBoost(std::function<void()> onComplete) override;
    void OnAddBoosts(BoostInfo addInfo);
    // Where the index-th of count icons starts, in canvas space: two camera units apart, centred.
    static engine::Vector3 GetStartPos(int index, int count);
    void ShowBoostItem(engine::GameObject* item, engine::Vector3 startPos);

    const char* TypeName() const override { return "GameBoostContent"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

protected:
    void Start() override;

private:
    EventMgr::Subscriptions subs_;
};
