#pragma once
#include <functional>

#include "engine/Math.h"
#include "engine/Object.h"
#include "services/iCabkll.h"
#include "state/BoostInfo.h"
#include "state/config/MapConfig.h"
#include "ui/menus/BoostItem.h"
#include "ui/popups/PopupBase.h"

namespace engine {
class Button;
class GameObject;
class Image;
class RectTransform;
class SkeletonGraphic;
class Text;
}  // namespace engine

// The start dialog of a tier lost before: the tier's goal, service and limit, the boost cells, and
// two ways in: Play, or an advertisement that spins the roulette for one free timed boost.
//   PlayPopup* p = PlayPopup::CreatePopup(parent);
//   p->InitLevel(res, level, part, config, boosts);   // before its first frame
class PlayPopup final : public PopupBase, public iCabkll {
public:
    engine::Ref<engine::Text> text_Title;
    engine::Ref<engine::Image> icon_Target;
    engine::Ref<engine::Text> text_Target;
    engine::Ref<engine::Image> icon_Server;
    engine::Ref<engine::Image> icon_Limit;
    engine::Ref<engine::Button> btn_Play;
    engine::Ref<engine::Button> btn_PlayAd;
    BoostItems _boostItems;
    engine::Ref<engine::SkeletonGraphic> boostAnim;

    LevelConfig _levelConfig;
    int currRes = 0;
    int currLevel = 0;
    int currPart = 0;
    BoostInfo selectedBoosts;

    const char* TypeName() const override { return "PlayPopup"; }

    // Null (logged) when the template is missing.
    static PlayPopup* CreatePopup(engine::GameObject* parent);
    // Puts the popup in as the level list's way into a lost tier.
    static void InstallAsLevelListOpener();

    void InitLevel(int resIndex, int levelIndex, int partIndex, const LevelConfig& config,
                   const BoostInfo& info);
    void InitBoost();

    void OnRegister() override;
    void InitView() override;
    void OnRemove() override;
    void OnCloseClick() override;

    void OnPlayClick();
    void OnPlayAdClick();
    void HideSelf();
    void ShowView();
    void OnAdComplete();
    void ButtonAnim(engine::RectTransform* button, std::function<void()> onComplete = nullptr);

    void onCloseCallBack() override;
    void onCompleteCallBack() override;

    // For tests: the roulette is running (input blocked until the scene changes).
    bool IsSpinning() const { return spinning_; }

private:
    void OpenEnergyPopup();
    void EnterWithDrawn(int drawn);
    void PutDrumBack();

    bool spinning_ = false;
    engine::Ref<engine::GameObject> drumParent_;
    engine::Vector3 drumPos_{};
    engine::Vector3 drumScale_{1, 1, 1};
    int drumSibling_ = 0;
    EventMgr::Subscriptions subs_;
};
