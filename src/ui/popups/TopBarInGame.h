#pragma once
#include "engine/Object.h"
#include "state/config/RewardTable.h"
#include "ui/popups/TopBar.h"

namespace engine {
class Text;
}

// The level's top bar: every bar starts hidden until a popup asks for them, and the diamond
// figure counts up to the wallet when diamonds are gained.
class TopBarInGame final : public TopBar {
public:
    static constexpr float kCountSeconds = 0.3f;

    // The diamond figure; the first text under the diamond bar when not set.
    engine::Ref<engine::Text> text_Diamond;

    const char* TypeName() const override { return "TopBarInGame"; }

    void OnRegister() override;
    void OnRemove() override;

    void OnGetReward(const RewardTable& rewards, bool canShowAnim);
    void OnRefreshAccount();

private:
    engine::Text* DiamondText();
    engine::tween::TweenHandle counter_;
};
