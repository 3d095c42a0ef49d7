/*
 * Opens the real bank popup over a bank record written into the save, then checks its widgets and
 * what its click handlers leave behind. The record has to be in place before the popup is created,
 * which Show does in that order. Table tests call Restart() for each row, so no row sees the popup
 * or canvas of the one before. The payout is checked on a save read back from disk, not just in
 * memory.
 */
#include <gtest/gtest.h>

#include <string>

#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuRig.h"
#include "state/save/RecordClock.h"
#include "ui/offers/BankPopup.h"

namespace {

class Bank : public ::testing::Test, public MenuRig {
public:
    // A restart clears the scene, the canvas with it.
    engine::GameObject* Canvas() {
        // The Ref tests false once its object is destroyed, so the first call after a restart
        // makes a new canvas instead of returning a dead one.
        if (!canvas) canvas = engine::GameObject::Create("Canvas");
        return canvas.Get();
    }

    // emplace() replaces the whole record, so fields other than these two go back to their
    // defaults. Returns null when the popup or its component could not be made, which callers
    // check with ASSERT_NE.
    BankPopup* Show(int stage, int collected) {
        save().GiftData.bankData.emplace();
        save().GiftData.bankData->progressIndex = stage;
        save().GiftData.bankData->collectedDiamonds = collected;
        engine::GameObject* go = Util::CreatePopup("BankPopup", Canvas());
        popup = go ? go->GetComponent<BankPopup>() : nullptr;
        harness.StepSeconds(1);
        return popup;
    }
    // Looks on the object itself first, then on its first child, so it takes a label or a parent
    // whose caption comes first. "(none)" turns a missing object into a readable mismatch instead
    // of a crash.
    static std::string TextOf(engine::GameObject* go, const char* child = nullptr) {
        engine::GameObject* at = child ? go->Find(child) : go;
        if (!at) return "(none)";
        auto* t = at->GetComponent<engine::Text>();
        if (!t && !at->children().empty()) t = at->GetChild(0)->GetComponent<engine::Text>();
        return t ? t->text : "(none)";
    }
    BankData& Record() { return *save().GiftData.bankData; }

    engine::Ref<engine::GameObject> canvas;
    BankPopup* popup = nullptr;
};

// At stage 0 the bank opens at 20 and stops counting at 30: 19 pays nothing, 20 pays 20, and 45
// pays 30 with 15 shown as lost. Exactly 30 is already full, with "0" lost.
TEST_F(Bank, TheThreeStatesAndWhatTakingPays) {
    struct Row {
        int stage, collected;
        bool ready, full;
        int pays;
        const char* lost;
    };
    for (Row r :
         {Row{0, 19, false, false, 0, ""}, Row{0, 20, true, false, 20, ""}, Row{0, 30, true, true, 30, "0"},
          Row{0, 45, true, true, 30, "15"}, Row{3, 900, true, false, 900, ""}}) {
        SCOPED_TRACE(std::to_string(r.stage) + "/" + std::to_string(r.collected));
        Restart();
        ASSERT_NE(Show(r.stage, r.collected), nullptr);
        EXPECT_EQ(popup->rewardDiamonds, r.pays);
        EXPECT_EQ(popup->pig_full->activeSelf(), r.ready);
        EXPECT_EQ(popup->pig_null->activeSelf(), !r.ready);
        EXPECT_EQ(popup->icon_Full->activeSelf(), r.ready);
        EXPECT_EQ(popup->diamondLost->activeSelf(), r.full);
        EXPECT_EQ(popup->iconLost->activeSelf(), r.full);
        if (r.full) {
            EXPECT_EQ(TextOf(popup->diamondLost.Get(), "Text_Num"), r.lost);
        }
        // Below the opening amount the label still shows what was collected: 19 reads "19"
        // although it would pay 0.
        EXPECT_EQ(TextOf(popup->diamondGet.Get()), std::to_string(r.full ? r.pays : r.collected));
        EXPECT_EQ(popup->btn_Buy->interactable, r.ready);
        auto* buy = popup->btn_Buy->gameObject();
        EXPECT_EQ(buy->GetComponent<engine::Image>()->sprite, r.ready ? popup->greenBtn : popup->greyBtn);
        const auto* caption = buy->GetChild(0)->GetComponent<engine::Text>();
        EXPECT_NEAR(caption->outlineColor.g, (r.ready ? 147 : 93) / 255.0f, 1e-4f);
        EXPECT_EQ(caption->text, r.stage == 0 ? "Free" : "Open: Gold");
        EXPECT_FLOAT_EQ(popup->fill->fillAmount,
                        static_cast<float>(r.collected) / static_cast<float>(Record().GetTotalValue()));
        EXPECT_FLOAT_EQ(popup->text_middle->gameObject()->parent()->rectTransform()->anchoredPosition.x,
                        r.stage == 3 ? 91.3f : 50.0f);
    }
}

TEST_F(Bank, TakingMovesTheStageOnBeforeTheGrantIsSaved) {
    struct Row {
        int stage, collected, pays;
        bool bought;
    };
    for (Row r : {Row{0, 45, 30, false}, Row{3, 900, 900, true}, Row{4, 1300, 1300, true}}) {
        SCOPED_TRACE(r.stage);
        Restart();
        ASSERT_NE(Show(r.stage, r.collected), nullptr);
        const int diamonds = save().AccountData.diamonds;
        bool continued = false;
        popup->SetComplete([&] { continued = true; });
        hidden = 0;
        popup->OnBuyClick();
        // The second click comes before any frame has run, so the popup has to refuse it itself;
        // hidden stays at 1 and the diamonds rise once.
        popup->OnBuyClick();
        EXPECT_EQ(hidden, 1);
        const SaveManager disk = Reread();
        EXPECT_EQ(disk.AccountData.diamonds, diamonds + r.pays);
        EXPECT_EQ(disk.GiftData.bankData->progressIndex, r.stage + 1);
        EXPECT_EQ(disk.GiftData.bankData->collectedDiamonds, 0);
        // Stage 0 is free and leaves isBought unset, while stages 3 and 4 count as purchases.
        EXPECT_EQ(save().GiftData.isBought, r.bought);
        harness.Step(2);
        EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/BankPopup(Clone)"), nullptr);
        EXPECT_FALSE(continued);  // the queue goes on once the reward is claimed
    }
    EXPECT_EQ(Record().GetTotalValue(), 0);  // the last stage taken: the bank is done
}

// The countdown runs for 36 hours, so a start six hours ago leaves 30:00:00. The start is then put
// one second short of 36 hours back, and one more second brings it to zero: the start moves to now
// and the 25 diamonds stay.
TEST_F(Bank, TheCountdownShowsWholeHoursAndStartsAgainAtZero) {
    save().GiftData.bankData.emplace();
    save().GiftData.bankData->startTime = RecordClock::Now().AddSeconds(-6 * 3600);
    engine::GameObject* go = Util::CreatePopup("BankPopup", Canvas());
    popup = go->GetComponent<BankPopup>();
    harness.Step(2);
    EXPECT_EQ(popup->text_Timer->text, "30:00:00");
    Record().startTime = RecordClock::Now().AddSeconds(-36 * 3600 + 1);
    Record().collectedDiamonds = 25;
    harness.clock().AdvanceSeconds(1);
    harness.Step();
    EXPECT_EQ(popup->text_Timer->text, "36:00:00");
    EXPECT_EQ(Record().startTime, RecordClock::Now());
    EXPECT_EQ(Record().collectedDiamonds, 25);
}

TEST_F(Bank, ClosingContinuesTheQueueOrResetsTheBars) {
    ASSERT_NE(Show(0, 5), nullptr);
    bool continued = false;
    popup->SetComplete([&] { continued = true; });
    defaults = 0;
    popup->OnCloseClick();
    EXPECT_TRUE(continued);
    EXPECT_EQ(defaults, 0);
    harness.Step(2);
    EXPECT_EQ(engine::GameObject::FindInScenes("Canvas/BankPopup(Clone)"), nullptr);

    // This popup gets no completion, so closing it raises defaults instead. Opening the help first
    // must not get in the way of that.
    ASSERT_NE(Show(0, 5), nullptr);
    popup->OnHelpClick();
    popup->OnCloseClick();
    EXPECT_EQ(defaults, 1);
}

}  // namespace
