#pragma once
#include <memory>

#include "engine/Component.h"
#include "engine/Object.h"
#include "platform/ads/AdPresenter.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// The desktop's full-screen advertisement: covers the game, counts down, then offers a close
// button. Closing early forfeits a reward; the view going away with its scene counts as a close.
class AdView final : public engine::Component {
public:
    std::shared_ptr<platform::AdSession> session;
    engine::Ref<engine::Text> countdown;
    engine::Ref<engine::Button> closeButton;

    const char* TypeName() const override { return "AdView"; }
    // Builds the view over the current screen.
    static AdView* Show(std::shared_ptr<platform::AdSession> session);
    void OnCloseClick();

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void Refresh();
};

// Puts each advertisement of the simulated network into an AdView.
class AdViewPresenter final : public platform::AdPresenter {
public:
    bool Present(std::shared_ptr<platform::AdSession> session) override;
};
