/*
 * Exercises the rewarded-ad button and the loading overlay on a simulated clock with a scripted ad
 * service. ButtonRig builds the button's objects in code, and its test drives one cycle of load,
 * show, close and cool-down, stepping a frame after a service answer before it looks at the
 * widgets. The overlay tests instead create the overlay from its template and find its parts by
 * name. AdmobSDK and AdLoading are reached through a singleton and static calls, so their state is
 * not tied to one object, and the overlay fixture closes what it opened.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/services/ServicesRig.h"
#include "services/AdButton.h"
#include "services/AdLoading.h"
#include "services/AdmobSDK.h"
#include "services/ServiceComponents.h"

namespace {

TEST(AdButton, CoolDownTextTruncatesTowardZero) {
    // The 29.7 and 0.99 rows tell truncation from rounding, which would give "30s" and "1s" there.
    const std::pair<float, const char*> cases[] = {
        {30.0f, "30s"}, {29.7f, "29s"}, {1.0f, "1s"}, {0.99f, "0s"}, {0.0f, "0s"}};
    for (auto [s, text] : cases) EXPECT_EQ(AdButton::CoolDownText(s), text) << s;
}

// A rewarded button as the pages build it: the cover with the seconds, and two labels.
struct ButtonRig : ServicesRig {
    // The ad service is brought up before the button exists. The four AdButton fields can only be
    // filled after AddComponent, and the closing Step is the first frame that runs with them set.
    ButtonRig() {
        SDKApiToolClass_init();
        auto* go = engine::GameObject::Create("btn_Ad");
        go->AddComponent<engine::Image>();
        button = go->AddComponent<engine::Button>();
        mask = engine::GameObject::Create("TimerMask", go);
        text = engine::GameObject::Create("Timer", mask)->AddComponent<engine::Text>();
        loadingLabel = engine::GameObject::Create("Loading", go);
        defaultLabel = engine::GameObject::Create("Watch", go);
        ad = go->AddComponent<AdButton>();
        ad->timerMask = mask;
        ad->text_Timer = text;
        ad->timerText = loadingLabel;
        ad->defaultText = defaultLabel;
        Step();
    }
    // Starting the SDK is not enough: the service has to answer, and a frame has to pass for that
    // answer to be taken in.
    void SDKApiToolClass_init() {
        AdmobSDK::getInstance().initAdSDK();
        ads.FinishInitialize();
        Step();
    }
    // Plain pointers into the scene the constructor built; the rig deletes none of them.
    engine::Button* button;
    engine::GameObject* mask;
    engine::Text* text;
    engine::GameObject* loadingLabel;
    engine::GameObject* defaultLabel;
    AdButton* ad;
};

TEST(AdButton, CountsDownWholeSecondsAndIsUsableOnlyAfterwards) {
    ButtonRig rig;
    EXPECT_FALSE(rig.mask->activeSelf());
    EXPECT_TRUE(rig.button->IsInteractable());
    EXPECT_TRUE(rig.loadingLabel->activeSelf()) << "the first advertisement is still loading";
    EXPECT_FALSE(rig.defaultLabel->activeSelf());

    rig.ads.FinishLoad(0);
    rig.Step();
    EXPECT_FALSE(rig.loadingLabel->activeSelf());
    EXPECT_TRUE(rig.defaultLabel->activeSelf());

    // The cast names the raw-pointer overload. No receiver is needed, since only the cool-down is
    // looked at here.
    AdmobSDK::getInstance().showRewardedAds(static_cast<iCabkll*>(nullptr));
    rig.Step();
    EXPECT_TRUE(rig.mask->activeSelf());
    // The cool-down starts at 30 s and one frame has already passed, so slightly less than 30
    // remains and truncates to 29.
    EXPECT_EQ(rig.text->text, "29s");
    EXPECT_FALSE(rig.button->IsInteractable());
    rig.ads.Close(0);
    rig.harness().StepSeconds(1);
    EXPECT_EQ(rig.text->text, "28s");
    EXPECT_TRUE(rig.loadingLabel->activeSelf()) << "the next one loads after the close";
    // About 29.5 s have now passed since the show. The half second left reads "0s", yet the button
    // must stay blocked: the label reaching zero is not the end of the cool-down.
    rig.harness().StepSeconds(28.5);
    EXPECT_EQ(rig.text->text, "0s");
    EXPECT_FALSE(rig.button->IsInteractable());
    // This half second plus the single frame stepped after the show takes the total just past 30
    // s.
    rig.harness().StepSeconds(0.5);
    EXPECT_FALSE(rig.mask->activeSelf());
    EXPECT_TRUE(rig.button->IsInteractable());
}

// The overlay from the game's own template.
class AdButtonOverlay : public ::testing::Test {
protected:
    // The service components are registered before a template is loaded. Util receives the address
    // of a member, so the destructor has to take it back before assets is destroyed.
    AdButtonOverlay() : assets(std::filesystem::path(HOTPLATE_SOURCE_DIR) / "assets") {
        RegisterServiceComponents();
        Util::SetAssets(&assets);
        parent = engine::GameObject::Create("Popup");
    }
    // The frame after Close lets the overlay go while the harness and assets still exist, since
    // members are destroyed only after this body.
    ~AdButtonOverlay() override {
        AdLoading::Close();
        h.Step();
        Util::SetAssets(nullptr);
    }
    // Looks the overlay up by its instance name; null when none is open under the parent.
    engine::GameObject* Overlay() { return parent->Find("AdLoading(Clone)"); }

    engine::testing::Harness h;
    engine::AssetDatabase assets;
    engine::GameObject* parent;
};

TEST_F(AdButtonOverlay, TemplateLoads) {
    std::string error;
    EXPECT_TRUE(assets.LoadTemplate("prefabs/popups/AdLoading", &error)) << error;
}

TEST_F(AdButtonOverlay, SpinnerBlocksUntilTenSecondsAndIgnoresATipMeanwhile) {
    AdLoading::ShowLoadAnim(parent);
    h.Step();
    engine::GameObject* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_TRUE(overlay->Find("Load")->activeSelf());
    EXPECT_FALSE(overlay->Find("TipBar")->activeSelf());
    EXPECT_TRUE(overlay->GetComponent<engine::Image>()->raycastTarget);

    AdLoading::ShowLoadingTip(parent);
    h.Step();
    // One child means that the second request created no overlay beside the first.
    EXPECT_EQ(parent->childCount(), 1u);
    EXPECT_FALSE(overlay->Find("TipBar")->activeSelf()) << "asking for the tip changed nothing";

    // Together with the two single frames this stays just under 10 s; the next 0.3 s brings it to
    // about 10.1 s.
    h.StepSeconds(9.8);
    EXPECT_TRUE(AdLoading::IsShowing());
    h.StepSeconds(0.3);
    EXPECT_FALSE(AdLoading::IsShowing());
    EXPECT_EQ(Overlay(), nullptr);
}

TEST_F(AdButtonOverlay, TipLetsPointersThroughFadesRisesAndCloses) {
    AdLoading::ShowLoadingTip(parent);
    h.Step();
    engine::GameObject* overlay = Overlay();
    ASSERT_NE(overlay, nullptr);
    auto* cover = overlay->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(cover->color.a, 0);
    EXPECT_FALSE(cover->raycastTarget);
    engine::GameObject* tip = overlay->Find("TipBar");
    EXPECT_TRUE(tip->activeSelf());
    EXPECT_FALSE(overlay->Find("Load")->activeSelf());
    auto* tipImage = tip->GetComponent<engine::Image>();
    const float startAlpha = tipImage->color.a;
    const float startY = tip->rectTransform()->anchoredPosition.y;
    // The raw tip pointer cannot be used after the overlay closes. The Ref turns false when its
    // object is destroyed, so it can still be tested at the end.
    engine::Ref<engine::GameObject> tipRef = tip;

    h.StepSeconds(0.25);
    EXPECT_FLOAT_EQ(tipImage->color.a, startAlpha) << "the fade waits 0.3 s";
    // About 0.55 s in, both the fade and the rise are under way, so alpha and height must lie
    // strictly between their start and end values.
    h.StepSeconds(0.3);
    EXPECT_LT(tipImage->color.a, startAlpha);
    EXPECT_GT(tipImage->color.a, 0);
    const float y = tip->rectTransform()->anchoredPosition.y;
    EXPECT_GT(y, startY);
    EXPECT_LT(y, 170);
    h.StepSeconds(0.3);
    EXPECT_FALSE(AdLoading::IsShowing());
    EXPECT_FALSE(tipRef) << "gone once the rise ended";
}

}  // namespace
