/*
 * Puts one overlay on screen through static calls and lets the created component take itself away
 * again. Show records the wanted kind in isShowTip and the popup in loadingObj; Start reads the
 * kind to pick spinner or tip. The tip ends with its tween, the spinner through Close or the time
 * limit in Update.
 */
#include "services/AdLoading.h"

#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/RectTransform.h"
#include "engine/Time.h"
#include "engine/motion/Shortcuts.h"
#include "engine/ui/Graphic.h"
#include "services/SDKApiToolClass.h"

namespace tw = engine::tween;

void AdLoading::Show(engine::GameObject* parent, bool tip) {
    // A destroyed overlay still answers until the end of its frame.
    if (loadingObj && !loadingObj->IsDestroyed()) return;
    // Set before the popup exists because Start reads it. The return above leaves it alone while
    // an overlay stands, so that one keeps its kind.
    isShowTip = tip;
    engine::GameObject* go = Util::CreatePopup("AdLoading", parent);
    if (!go) {
        engine::Log::Error("AdLoading: no popup template");
        return;
    }
    loadingObj = go;
}

void AdLoading::ShowLoadAnim(engine::GameObject* parent) {
    Show(parent, false);
}
void AdLoading::ShowLoadingTip(engine::GameObject* parent) {
    Show(parent, true);
}

bool AdLoading::ShowRewarded(iCabkll* listener, engine::GameObject* parent) {
    SDKApiToolClass& sdk = SDKApiToolClass::getInstance();
    if (!sdk.isRewardedAds()) {
        ShowLoadingTip(parent);
        engine::Log::Info("未加载到激励视频");
        return false;
    }
    ShowLoadAnim(parent);
    sdk.showRewardedAds(listener);
    return true;
}

void AdLoading::Close() {
    if (engine::GameObject* go = loadingObj.Get()) engine::Destroy(go);
    loadingObj = nullptr;
}

void AdLoading::Start() {
    if (engine::RectTransform* tip = tipBar.Get()) tip->gameObject()->SetActive(isShowTip);
    if (engine::GameObject* spinner = load.Get()) spinner->SetActive(!isShowTip);
    startTime = engine::Time::time();
    if (!isShowTip) return;

    if (auto* cover = gameObject()->GetComponent<engine::Graphic>()) {
        cover->SetAlpha(0);
        cover->raycastTarget = false;
    }
    engine::RectTransform* tip = tipBar.Get();
    if (!tip) return;
    // The fade waits 0.3 s and runs 0.5 s, so it ends together with the 0.8 s rise below.
    for (engine::Graphic* g : tip->gameObject()->GetComponentsInChildren<engine::Graphic>())
        tw::DOFade(g, 0, 0.5f).SetDelay(0.3f);
    engine::Ref<engine::GameObject> self = gameObject();
    tw::DOAnchorPosY(tip, 170, 0.8f).SetEase(tw::Ease::OutSine).OnComplete([self] {
        // By now loadingObj may name a newer overlay, which must stay.
        if (self && loadingObj == self.Get()) Close();
    });
}

void AdLoading::Update() {
    if (isShowTip || loadingObj != gameObject()) return;
    // Started at 3.0, the spinner goes in the first frame at 13.0 or later.
    if (engine::Time::time() - startTime >= kSpinnerSeconds) Close();
}
