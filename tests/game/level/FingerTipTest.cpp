#include <gtest/gtest.h>

#include "GameComponents.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "game/customers/CustomerTestUtil.h"
#include "ui/level/FingerTip.h"
#include "ui/popups/GuidePopup.h"

namespace {

using customertest::CustomerRig;
using customertest::kBurger;
using customertest::Tier;

// A tier of one burger customer on the kitchen fixture with the hint finger watching it.
class FingerRig {
public:
    FingerRig() : rig(Tier(1, {{kBurger, 1}})) {
        RegisterGameComponents();
        rig.Load(true);
        auto* go = engine::GameObject::Create("FingerTip");
        tip = go->AddComponent<FingerTip>();
        finger = engine::GameObject::Create("Finger", go);
        tip->finger = finger->rectTransform();
        tip->_customerMgr = rig.mgr;
        rig.h.Step();
    }
    void StartTier() {
        rig.StartTier();
        ASSERT_TRUE(rig.h.StepUntil([&] { return !rig.Waiting().empty(); }, 60 * 20));
    }
    bool Shown() const { return finger->activeSelf(); }
    // The finger is on that object, upright or turned for a selection.
    void ExpectOn(engine::GameObject* target, float rotation) const {
        ASSERT_TRUE(Shown());
        EXPECT_NEAR(finger->rectTransform()->position().x, target->rectTransform()->position().x, 1e-3);
        EXPECT_NEAR(finger->rectTransform()->position().y, target->rectTransform()->position().y, 1e-3);
        EXPECT_FLOAT_EQ(finger->rectTransform()->localRotation, rotation);
    }

    CustomerRig rig;
    FingerTip* tip = nullptr;
    engine::GameObject* finger = nullptr;
};

}  // namespace

TEST(FingerTip, ShowsAfterSixIdleSecondsAndEachTapStartsTheWaitAgain) {
    FingerRig f;
    f.StartTier();
    EXPECT_FALSE(f.Shown());
    f.rig.h.StepSeconds(FingerTip::kIdleSeconds + 0.1);
    EXPECT_TRUE(f.Shown());

    EventMgr::TriggerEvent(EventType::RESET_FINGER_TIP);
    EXPECT_FALSE(f.Shown());
    f.rig.h.StepSeconds(FingerTip::kIdleSeconds - 0.2);
    EXPECT_FALSE(f.Shown());
    f.rig.h.StepSeconds(0.3);
    EXPECT_TRUE(f.Shown());

    // A pause hides it and stops the wait; a resume gives the full six seconds.
    kitchentest::Pause(true);
    EXPECT_FALSE(f.Shown());
    f.rig.h.StepSeconds(10);
    EXPECT_FALSE(f.Shown());
    kitchentest::Pause(false);
    f.rig.h.StepSeconds(FingerTip::kIdleSeconds - 0.2);
    EXPECT_FALSE(f.Shown());
    f.rig.h.StepSeconds(0.3);
    EXPECT_TRUE(f.Shown());
}

TEST(FingerTip, WaitsWhileATutorialStepShows) {
    FingerRig f;
    // An overlay on screen (the customer fixture's assets have no overlay template).
    auto* overlay = engine::GameObject::Create("GuidePopup");
    GuidePopup::guide = overlay->AddComponent<GuidePopup>();
    ASSERT_TRUE(GuidePopup::IsShowingGuide());
    f.StartTier();
    f.rig.h.StepSeconds(10);
    EXPECT_FALSE(f.Shown());
    engine::Destroy(overlay);
    f.rig.h.StepSeconds(FingerTip::kIdleSeconds - 0.2);
    EXPECT_FALSE(f.Shown());
    f.rig.h.StepSeconds(0.3);
    EXPECT_TRUE(f.Shown());
}

TEST(FingerTip, WithNobodyWaitingItTriesAgainEveryFrame) {
    FingerRig f;
    f.tip->StartGame();  // the tier's clock runs, but no customer has come yet
    f.rig.h.StepSeconds(FingerTip::kIdleSeconds + 1);
    EXPECT_FALSE(f.Shown());
    EXPECT_FALSE(f.tip->isShowingFinger);
    // The customers start without a new tier start for the finger.
    f.rig.table->StartGame();
    f.rig.mgr->StartGame();
    ASSERT_TRUE(f.rig.h.StepUntil([&] { return !f.rig.Waiting().empty(); }, 60 * 20));
    f.rig.h.Step();
    EXPECT_TRUE(f.Shown());  // no second idle period: the first customer to wait gets it
}

TEST(FingerTip, PointsAtTheNextThingToTapForTheBurger) {
    FingerRig f;
    f.StartTier();
    f.rig.h.StepSeconds(FingerTip::kIdleSeconds + 0.1);
    auto& k = f.rig.k;
    auto refresh = [&] { EventMgr::TriggerEvent(EventType::REFRESH_FINGER_TIP); };

    // No plate has a bun yet: the bun basket, with the finger turned.
    f.ExpectOn(k.Sel("BunBasket")->gameObject(), 90);

    // A bun on a plate lacks its patty, and no grill has one: the patty box.
    k.Plates()->OnGetFood(nullptr, 0, k.Food("Bun"), nullptr);
    refresh();
    f.ExpectOn(k.Sel("PattyBox")->gameObject(), 90);

    // A patty on the grill: the grill, upright.
    k.Grills()->OnGetFood(nullptr, 0, k.Food("Patty"), nullptr);
    refresh();
    MechineBase* cooking = k.Grills()->GetCookingOrCompleteMechine();
    ASSERT_NE(cooking, nullptr);
    f.ExpectOn(cooking->gameObject(), 0);

    // The burger is ready on its plate: the plate.
    PlateMechine* plate = k.Plates()->GetMinOperationMechine(2);
    ASSERT_NE(plate, nullptr);
    k.Plates()->OnGetFood(nullptr, 0, k.Food("Patty"), nullptr);
    ASSERT_EQ(plate->GetCurrentFood().extendFoods.size(), 2u);
    refresh();
    f.ExpectOn(plate->gameObject(), 0);
}
