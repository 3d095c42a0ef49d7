#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Coroutine.h"
#include "engine/Object.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
}  // namespace engine

// The start scene: loads the bundles of the bundle list behind a progress bar, then shows Play
// (and Login for a player who is not logged in). A returning player (with keys) gets the map
// scene, loaded in the background meanwhile; a new player goes straight into the first tier.
class StartPanel final : public engine::Component {
public:
    engine::Ref<engine::Button> btn_Start;
    engine::Ref<engine::Button> btn_Login;
    engine::Ref<engine::GameObject> s_Progress;
    engine::Ref<engine::Image> fill;
    engine::Ref<engine::Image> mask;
    engine::Ref<engine::GameObject> loadingImg;
    engine::Ref<engine::RectTransform> logoTrans;
    float scale = 1;

    const char* TypeName() const override { return "StartPanel"; }
    std::unique_ptr<engine::Component> Clone() const override { return CloneAs(*this); }

    void OnLoginClick();
    void OnPlayClick();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    engine::Coroutine LoadBundles();
    void LoadMainHeld(bool reportProgress, bool thenReveal);
    void Reveal();
    void PopIn(engine::RectTransform* button, float delay, std::function<void()> done);
    void EndLoginWait();
    // After a cloud read: the map scene when the cloud copy has just brought the first keys.
    void AfterCloudRead();

    std::shared_ptr<engine::AsyncOperation> operation_;
    bool playReady_ = false;
    bool mainRequested_ = false;
};
