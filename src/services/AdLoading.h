#pragma once
#include "engine/Component.h"
#include "engine/Object.h"

class iCabkll;

namespace engine {
class GameObject;
class RectTransform;
}  // namespace engine

// The overlay of the rewarded-advertisement pattern, from the popup template "AdLoading": a
// spinner that blocks the screen while the advertisement opens (gone after 10 s at the latest),
// or a tip that no advertisement is ready, which lets pointers through, fades and rises away.
// At most one exists at a time.
class AdLoading final : public engine::Component {
public:
    static constexpr float kSpinnerSeconds = 10;
    static inline engine::Ref<engine::GameObject> loadingObj;
    static inline bool isShowTip = false;

    engine::Ref<engine::RectTransform> tipBar;
    engine::Ref<engine::GameObject> load;
    float startTime = 0;

    const char* TypeName() const override { return "AdLoading"; }

    static void ShowLoadAnim(engine::GameObject* parent);
    static void ShowLoadingTip(engine::GameObject* parent);
    static void Close();
    // The rewarded pattern's opening: the spinner and the advertisement when one is ready (its
    // callbacks go to listener), else the tip and a log line. True when the advertisement shows.
    static bool ShowRewarded(iCabkll* listener, engine::GameObject* parent);
    static bool IsShowing() { return static_cast<bool>(loadingObj); }

protected:
    void Start() override;
    void Update() override;

private:
    static void Show(engine::GameObject* parent, bool tip);
};
