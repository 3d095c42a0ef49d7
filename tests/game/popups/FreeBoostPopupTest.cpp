/*
 * Follows the free boost popup from its opening to its completion callback. The popup is told its
 * boost type, grants three of that boost when Get is pressed, and opens a reward popup whose claim
 * refreshes the shown count and closes the free boost popup. The tests read the account, the saved
 * files and the labels between these steps, because the grant, the refresh and the completion
 * happen at different moments.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/popups/SmallPopupRig.h"
#include "game/popups/TopBarRig.h"
#include "ui/menus/MenuCalls.h"
#include "ui/popups/FreeBoostPopup.h"
#include "ui/popups/RewardPopup.h"

namespace {

class FreeBoostPopupTest : public popuptest::SmallPopupTest {
protected:
    FreeBoostPopup* Open(BoostType type) {
        // The qualified name is needed because this class's own Open hides the base template. The
        // type is then set by method name, followed by a frame for the popup to settle.
        auto* p = SmallPopupTest::Open<FreeBoostPopup>("FreeBoostPopup", false);
        if (!p) return nullptr;
        EXPECT_TRUE(CallPopupMethod(p->gameObject(), "SetBoostType", type));
        rig.Step();
        return p;
    }
    RewardPopup* Reward() {
        // Looked up afresh on each call, so the result is null before Get is pressed and again
        // once the reward popup has gone.
        engine::GameObject* go = canvas->Find("RewardPopup(Clone)");
        return go ? go->GetComponent<RewardPopup>() : nullptr;
    }
    BoostData& Boosts() {
        // The account's boost data is optional, so it is created on first use and callers can
        // always write a count.
        if (!account().boostData) account().boostData.emplace();
        return *account().boostData;
    }
};

TEST_F(FreeBoostPopupTest, EachBoostShowsItsTextsIconAndCountAndGetsThree) {
    struct Case {
        BoostType type;
        const char* title;
        const char* description;
        // Selects the count that belongs to the row's boost, for both setting it up and checking
        // it.
        int32_t BoostData::*count;
    };
    const Case cases[] = {
        {BoostType::UltraCooker, "Ultra Cooker", "Keep food from burning!", &BoostData::ultraCookerCount},
        {BoostType::InstantCook, "Instant Cook", "Instantly cook!", &BoostData::instantCookCount},
        {BoostType::DoublePrice, "Double Price", "Double the coins you earn!", &BoostData::doublePriceCount},
        {BoostType::ComboTwist, "Combo Twister", "Give you more time to create combos!",
         &BoostData::comboTwisterCount},
        {BoostType::AutoFeed, "Cook Helper", "Serve dishes to customers automatically",
         &BoostData::autoFeedCount},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        Boosts().*c.count = 1;
        FreeBoostPopup* p = Open(c.type);
        ASSERT_NE(p, nullptr);
        EXPECT_EQ(p->text_Title->text, c.title);
        EXPECT_EQ(p->text_Produce->text, c.description);
        EXPECT_EQ(p->text_Count->text, "1");
        // The enum value doubles as the index into icons, so the size is checked before the
        // element is read.
        ASSERT_GT(p->icons.size(), static_cast<size_t>(c.type));
        EXPECT_EQ(p->rewardIcon->sprite, p->icons[static_cast<size_t>(c.type)]);
        rig.harness().StepSeconds(1.2);
        p->OnGetClick();
        // One owned plus three granted makes 4 in the account straight after Get; the label is
        // checked only after the claim.
        EXPECT_EQ(Boosts().*c.count, 4);
        ASSERT_NE(Reward(), nullptr);
        Reward()->OnClaimClick();
        EXPECT_EQ(p->text_Count->text, "4");
        rig.harness().StepSeconds(0.5);
        EXPECT_FALSE(Exists("FreeBoostPopup"));
        EXPECT_FALSE(Exists("RewardPopup"));
    }
}

TEST_F(FreeBoostPopupTest, TheClaimRefreshesClosesAndCompletesLater) {
    Boosts().instantCookCount = 2;
    TopBar* top = popuptest::MakeTopBar<TopBar>(canvas);  // a fly-in would have somewhere to go
    rig.Step();
    FreeBoostPopup* p = Open(BoostType::InstantCook);
    ASSERT_NE(p, nullptr);
    int completed = 0;
    p->SetComplete([&] { ++completed; });
    EXPECT_EQ(p->text_Count->text, "2");
    // The Get button starts at scale 0, hence the 1.2 s wait before it is tapped.
    EXPECT_FLOAT_EQ(p->btn_Get->rectTransform()->localScale.x, 0);
    rig.harness().StepSeconds(1.2);
    ASSERT_TRUE(input.Tap(p->btn_Get->gameObject()));
    rig.Step();
    RewardPopup* reward = Reward();
    ASSERT_NE(reward, nullptr);
    EXPECT_FALSE(reward->canShowTotalReward) << "never flown to the top bar";
    EXPECT_EQ(rig.FromFiles([](SaveManager& s) { return s.AccountData.boostData->instantCookCount; }), 5)
        << "saved as the reward popup opens";
    // The save already holds 2 + 3 = 5, but the label keeps the old count until the reward is
    // claimed.
    EXPECT_EQ(p->text_Count->text, "2");
    p->OnGetClick();  // a second press grants nothing more
    EXPECT_EQ(Boosts().instantCookCount, 5);

    rig.harness().StepSeconds(1.3);
    reward->OnClaimClick();
    EXPECT_EQ(p->text_Count->text, "5");
    EXPECT_TRUE(p->IsClosing());
    // Completion has to fall between 0.25 s and 0.35 s after the claim, when the popup is gone.
    // The extra second further down shows that it is not called twice.
    rig.harness().StepSeconds(0.25);
    EXPECT_EQ(completed, 0);
    rig.harness().StepSeconds(0.1);
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(Exists("FreeBoostPopup"));
    rig.harness().StepSeconds(1);
    EXPECT_EQ(completed, 1);
    engine::Destroy(top->gameObject());
}

TEST_F(FreeBoostPopupTest, AnotherBoostTypeShowsItsIconAndGrantsNothing) {
    // A full copy, so the later comparisons would notice a change to any count and not just to
    // one.
    const BoostData before = Boosts();
    auto* p = SmallPopupTest::Open<FreeBoostPopup>("FreeBoostPopup", false);
    ASSERT_NE(p, nullptr);
    // Read before the type is set, to have the template's own texts to compare with.
    const std::string title = p->text_Title->text;
    const std::string produce = p->text_Produce->text;
    p->SetBoostType(BoostType::Cake);
    rig.Step();
    EXPECT_EQ(p->rewardIcon->sprite, p->icons[static_cast<size_t>(BoostType::Cake)]);
    EXPECT_EQ(p->text_Title->text, title) << "the template's texts stay";
    EXPECT_EQ(p->text_Produce->text, produce);
    EXPECT_EQ(p->text_Count->text, "0");
    int completed = 0;
    p->SetComplete([&] { ++completed; });
    rig.harness().StepSeconds(1.2);
    p->OnGetClick();
    ASSERT_NE(Reward(), nullptr);
    EXPECT_EQ(Boosts(), before);
    Reward()->OnClaimClick();
    rig.harness().StepSeconds(0.5);
    EXPECT_EQ(completed, 1) << "the opener still goes on";
    EXPECT_EQ(Boosts(), before);
}

}  // namespace
