/*
 * Checks the popup queue of the map screen at two depths. Some tests prepare saved records and ask
 * a single queue entry what it would open; others open the map panel and let the queue run. The
 * shared fixture replaces the panel's static opener with a recorder that notes each name and keeps
 * the completion, and the queue goes on once a test calls that completion. Records have to be in
 * place before an entry is asked or the panel is opened. Reading the save again from disk tells
 * saved changes from those made only in memory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "MyFramework/DebugMgr.h"
#include "MyFramework/Util.h"
#include "engine/GameObject.h"
#include "engine/assets/AssetDatabase.h"
#include "game/menus/MenuRig.h"
#include "state/GameLogic.h"
#include "state/save/RecordClock.h"
#include "ui/offers/QueueEntries.h"

namespace {

constexpr int64_t kDay = 86400;

// The entries one at a time over prepared records, and the whole queue on the map screen with a
// recording opener in place of the popups.
class Queue : public ::testing::Test, public MenuRig {
public:
    // The opener is a static of MainPanel that captures this fixture, so the destructor has to
    // take it back; a later call would otherwise reach a destroyed object.
    Queue() {
        MainPanel::openQueued = [this](const std::string& name, std::function<void()> done) {
            opened.push_back(name);
            // The name is recorded before this test, so closeAt counts from 1: with closeAt = 2
            // the second popup is noted and its completion dropped. The default 0 never matches,
            // because the size is at least 1 here.
            if (closeAt == static_cast<int>(opened.size())) return true;  // closed: no completion
            pending.push_back(std::move(done));
            return true;
        };
    }
    ~Queue() override { MainPanel::openQueued = nullptr; }

    // Counts back from the harness clock, not the machine's, so a row can hit a limit to the
    // second.
    engine::DateTime Ago(int64_t seconds) {
        return harness.clock().Now().AddSeconds(-static_cast<double>(seconds));
    }

    // One entry's answer: its template, "guide" for the piggy-bank tutorial, "" when not due.
    std::string Ask(const char* entry, int level, bool daily = false, bool levelUp = false) {
        const QueueEntry* e = FindQueueEntry(entry);
        EXPECT_NE(e, nullptr) << entry;
        // EXPECT_NE does not leave the function, so an unknown entry needs an answer of its own;
        // "?" differs from "", which means not due.
        if (!e) return "?";
        // The flags live in the fixture and are overwritten from the arguments at each call. The
        // visit refers to them rather than holding copies, so after Ask a test can read what the
        // entry did to them, as the rate test does with isShowLevelUp.
        isShowedDaily = daily;
        isShowLevelUp = levelUp;
        QueueVisit visit{level, 0, isShowedDaily, isShowLevelUp};
        auto open = e->check(visit);
        if (!open) return "";
        return open->bankGuide ? "guide" : open->popup;
    }
    // Completes the popups as they open until the queue ends.
    void CompleteAll() {
        // Runs 40 steps of 0.1 s, about 4 s, and completes at most one popup in a step, the oldest
        // first. The fixed count keeps a queue that does not end from hanging the test.
        for (int guard = 0; guard < 40; ++guard) {
            harness.StepSeconds(0.1);
            if (pending.empty()) continue;
            // Moved out and erased before the call, since a completion may open the next popup at
            // once. That appends to pending and could move the elements while one of them is
            // running.
            auto done = std::move(pending.front());
            pending.erase(pending.begin());
            done();
        }
    }

    bool isShowedDaily = false;
    bool isShowLevelUp = false;
    std::vector<std::string> opened;
    // Completions not yet called, in the order their popups opened. One dropped through closeAt
    // appears in `opened` but not here.
    std::vector<std::function<void()>> pending;
    int closeAt = 0;
};

TEST_F(Queue, EntriesAtTheirBoundaries) {
    struct Row {
        const char* what;
        const char* entry;
        int level;
        std::function<void(Queue&)> set;
        const char* opens;
        bool daily = false;
        bool levelUp = false;
    };
    // Times are seconds back from now: 3 * 86400 - 3600 = 255600 s is 2 days 23 hours and no
    // return yet, while 259200 s is one. Rows with an empty set function lean on an untouched
    // save, so the daily entry is due at level 4 because no earlier daily is recorded. Of the
    // three levels tried for free diamonds only 11 opens the popup, and there only while its flag
    // is unset.
    const Row rows[] = {
        {"away 2 d 23 h", "ShowReturnReward", 0,
         [](Queue& q) { q.save().TimeData.lastGameTime = q.Ago(3 * kDay - 3600); }, ""},
        {"away 3 d", "ShowReturnReward", 0,
         [](Queue& q) { q.save().TimeData.lastGameTime = q.Ago(3 * kDay); }, "ReturnRewardPopup"},
        {"daily at level 3", "ShowDaily", 3, [](Queue&) {}, ""},
        {"daily at level 4", "ShowDaily", 4, [](Queue&) {}, "DailyPopup"},
        {"daily a day later", "ShowDaily", 4,
         [](Queue& q) { q.save().TimeData.lastDailyTime = q.Ago(kDay - 1); }, ""},
        {"free diamonds at 10", "ShowFreeDiamonds", 10, [](Queue&) {}, ""},
        {"free diamonds at 11", "ShowFreeDiamonds", 11, [](Queue&) {}, "FreeDiamondPopup"},
        {"free diamonds again", "ShowFreeDiamonds", 11,
         [](Queue& q) { q.save().TimeData.ShowFreeDiamond = true; }, ""},
        {"free diamonds at 12", "ShowFreeDiamonds", 12, [](Queue&) {}, ""},
        {"first free coins", "ShowFreeCoin", 6, [](Queue&) {}, "FreeCoinPopup"},
        {"free coins at 599", "ShowFreeCoin", 6,
         [](Queue& q) {
             // Once isShowedFreeCoin is set the coins decide, and the limit itself is outside: 599
             // opens the popup, 600 does not. The row before leaves the flag unset and opens
             // without preparing any coins.
             q.save().GiftData.isShowedFreeCoin = true;
             q.save().AccountData.GetCoins(0);
             q.save().AccountData.SetCoinsValue(0, 599);
         },
         "FreeCoinPopup"},
        {"free coins at 600", "ShowFreeCoin", 6,
         [](Queue& q) {
             q.save().GiftData.isShowedFreeCoin = true;
             q.save().AccountData.GetCoins(0);
             q.save().AccountData.SetCoinsValue(0, 600);
         },
         ""},
        {"free coins at level 5", "ShowFreeCoin", 5, [](Queue&) {}, ""},
        {"rate at a level-up to 6", "ShowRate", 6, [](Queue& q) { q.save().AccountData.userLevel = 6; },
         "RatePopup", false, true},
        {"rate at a level-up to 5", "ShowRate", 6, [](Queue& q) { q.save().AccountData.userLevel = 5; }, "",
         false, true},
        {"rate at 6 without a level-up", "ShowRate", 6, [](Queue& q) { q.save().AccountData.userLevel = 6; },
         ""},
        {"rate after rating", "ShowRate", 6,
         [](Queue& q) {
             // The rate rows pass level 6 throughout and vary the saved userLevel, so it is the
             // saved value that counts, and only on a visit with a level-up. Both conditions hold
             // here, which leaves isRated as the one thing that closes the entry.
             q.save().AccountData.userLevel = 6;
             q.save().SettingData.isRated = true;
         },
         "", false, true},
        {"streak reward at 17", "ShowStreakReward", 40,
         [](Queue& q) {
             q.save().GiftData.streakChallengeData.emplace();
             q.save().GiftData.streakChallengeData->isAcchived = true;
             // 17 picks the template of the last reward and 16 the ordinary one. isAcchived is set
             // in both rows, so the count alone makes the difference.
             q.save().GiftData.streakChallengeData->currentCount = 17;
         },
         "StreakLastRewardPopup"},
        {"streak reward at 16", "ShowStreakReward", 40,
         [](Queue& q) {
             q.save().GiftData.streakChallengeData.emplace();
             q.save().GiftData.streakChallengeData->isAcchived = true;
             q.save().GiftData.streakChallengeData->currentCount = 16;
         },
         "StreakRewardPopup"},
        {"bank at 19 of 20", "ShowBank", 8,
         [](Queue& q) {
             q.save().GiftData.bankData.emplace();
             // One short of the 20 that a new record has to collect.
             q.save().GiftData.bankData->collectedDiamonds = 19;
         },
         ""},
        {"bank at 20 of 20: the tutorial", "ShowBank", 8,
         [](Queue& q) {
             q.save().GiftData.bankData.emplace();
             q.save().GiftData.bankData->collectedDiamonds = 20;
         },
         "guide"},
        {"bank at 20 on a daily visit", "ShowBank", 8,
         [](Queue& q) {
             q.save().GiftData.bankData.emplace();
             // The same 20 diamonds as in the row before, but with the daily flag set, and then
             // the popup opens instead of the tutorial.
             q.save().GiftData.bankData->collectedDiamonds = 20;
         },
         "BankPopup", true},
        {"bank below level 5", "ShowBank", 4,
         [](Queue& q) {
             q.save().GiftData.bankData.emplace();
             // 25 is more than the 20 needed and the visit is a daily one, so only level 4 holds
             // the popup back.
             q.save().GiftData.bankData->collectedDiamonds = 25;
         },
         "", true},
        {"finished bank", "ShowBank", 8,
         [](Queue& q) {
             q.save().GiftData.bankData.emplace();
             // Index 5 reads as finished, and then even 2000 diamonds on a daily visit open
             // nothing. An index further out is treated differently:
             // SavedIndicesPastTheTableReadAsNew has 9 put back to 0.
             q.save().GiftData.bankData->progressIndex = 5;
             q.save().GiftData.bankData->collectedDiamonds = 2000;
         },
         "", true},
        {"gold box after 35999 s", "ShowSurpriseGold", 8,
         [](Queue& q) {
             q.save().GiftData.surpriseGoldData.emplace();
             q.save().GiftData.surpriseGoldData->isFirstShowed = true;
             // The wait is 36000 s, 10 hours, with the limit included: one second less opens
             // nothing. isFirstShowed has to be set for the wait to matter, because a record
             // without it opens at once.
             q.save().GiftData.surpriseGoldData->startTime = q.Ago(35999);
         },
         ""},
        {"gold box after 36000 s", "ShowSurpriseGold", 8,
         [](Queue& q) {
             q.save().GiftData.surpriseGoldData.emplace();
             q.save().GiftData.surpriseGoldData->isFirstShowed = true;
             q.save().GiftData.surpriseGoldData->startTime = q.Ago(36000);
         },
         "SurpriseGoldPopup"},
        {"gold box the first time", "ShowSurpriseGold", 8,
         [](Queue& q) { q.save().GiftData.surpriseGoldData.emplace(); }, "SurpriseGoldPopup"},
        {"newcomer without a record", "ShowNewcommer", 7, [](Queue&) {}, "NewcommerPopup"},
        {"newcomer after 7 days", "ShowNewcommer", 7,
         [](Queue& q) {
             q.save().GiftData.newcommerData.emplace();
             // 604740 s, a minute short of seven full days, and the offer already stays away.
             // Without a record the same level 7 opens it.
             q.save().GiftData.newcommerData->startTime = q.Ago(7 * kDay - 60);
         },
         ""},
        {"special gift at 15", "ShowSpecialGift", 15, [](Queue&) {}, "SpecialGiftPopup"},
        {"juicy fruit at 18", "ShowJuicyFruit", 18, [](Queue&) {}, ""},
        {"key pack the first time", "ShowKeyPack", 5, [](Queue&) {}, "KeyPackPopup"},
        {"key pack shown before", "ShowKeyPack", 5,
         [](Queue& q) { q.save().TimeData.FirstShowKeyPack = true; }, ""},
        {"key pack shown before, daily", "ShowKeyPack", 5,
         [](Queue& q) { q.save().TimeData.FirstShowKeyPack = true; }, "KeyPackPopup", true},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        // Restart has to come before set. A flag left by an earlier row, such as FirstShowKeyPack,
        // would change a later answer, and a restart after set would discard what the row
        // prepared.
        Restart();
        r.set(*this);
        EXPECT_EQ(Ask(r.entry, r.level, r.daily, r.levelUp), r.opens);
    }
}

// Looks at what the entries leave behind rather than at what they open, so the answers of Ask are
// dropped.
TEST_F(Queue, EntriesSetTheirFlagsAndSaveWhereTheyShould) {
    // The daily entry sets the visit's flag either way.
    isShowedDaily = true;
    Ask("ShowDaily", 3);
    EXPECT_FALSE(isShowedDaily);
    // Rate clears the level-up.
    save().AccountData.userLevel = 9;
    // Ask first puts true into isShowLevelUp, so the false found below comes from the entry
    // itself.
    Ask("ShowRate", 9, false, true);
    EXPECT_FALSE(isShowLevelUp);

    // Created and saved at once: piggy bank, lose gift, newcomer, special gift, juicy fruit, key reward.
    for (auto [entry, level] : {std::pair{"ShowBank", 5},
                                {"ShowLoseGift", 7},
                                {"ShowNewcommer", 7},
                                {"ShowSpecialGift", 15},
                                {"ShowJuicyFruit", 19},
                                {"ShowKeyPack", 5}})
        Ask(entry, level);
    // A record can be created and saved without a popup: the new piggy bank is still empty at
    // level 5, opens nothing and is on disk all the same.
    const GiftData disk = Reread().GiftData;
    EXPECT_TRUE(disk.bankData);
    EXPECT_TRUE(disk.loseGiftData);
    EXPECT_TRUE(disk.newcommerData);
    EXPECT_TRUE(disk.specialGiftData);
    EXPECT_TRUE(disk.juicyFruitData);
    EXPECT_TRUE(disk.keyRewardData);
    EXPECT_TRUE(Reread().TimeData.FirstShowKeyPack);  // saved with the key record

    // Created in memory only: happy shopping, dinner peak; flags wait for the next save.
    Ask("ShowHappyShopping", 45);
    Ask("ShowDinnerPeak", 42);
    Ask("ShowOnlyGift", 15);
    Ask("ShowFreeDiamonds", 11);
    EXPECT_TRUE(save().GiftData.happyShoppingData);
    EXPECT_TRUE(save().GiftData.dinnerPeakData);
    const SaveManager later = Reread();
    EXPECT_FALSE(later.GiftData.happyShoppingData);
    EXPECT_FALSE(later.GiftData.dinnerPeakData);
    EXPECT_FALSE(later.GiftData.isShowedOnlyGift);
    EXPECT_FALSE(later.TimeData.ShowFreeDiamond);
}

TEST_F(Queue, TheBankOutsideDailyVisitsOpensThreeTimesPerRecord) {
    values().IsPlayedGame = true;
    // Marks the tutorial as seen. Without it a full bank outside a daily visit answers "guide", as
    // in the boundary rows.
    save().TimeData.GuideBankPopup = true;
    save().GiftData.bankData.emplace();
    // Refers into the record held by the save, so changes made here are what the next Ask reads.
    // The reference holds only as long as bankData is not emplaced or reset again.
    BankData& bank = *save().GiftData.bankData;
    bank.collectedDiamonds = 25;
    bank.gameTimes = 1;
    EXPECT_EQ(Ask("ShowBank", 8), "");  // not on a multiple of 3
    std::vector<std::string> seen;
    for (int visit = 0; visit < 4; ++visit) {
        // gameTimes runs through 0, 3, 6 and 9, all multiples of 3. The fourth visit still opens
        // nothing, because showedTimes has reached 3 by then.
        bank.gameTimes = 3 * visit;
        seen.push_back(Ask("ShowBank", 8));
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"BankPopup", "BankPopup", "BankPopup", ""}));
    EXPECT_EQ(Reread().GiftData.bankData->showedTimes, 3);
    // A window older than 36 hours starts again now.
    bank.startTime = Ago(129601);
    Ask("ShowBank", 8);
    EXPECT_EQ(Reread().GiftData.bankData->startTime, RecordClock::Now());
}

TEST_F(Queue, SavedIndicesPastTheTableReadAsNew) {
    save().GiftData.bankData.emplace();
    // The entry puts the index back to 0, so 20 diamonds are enough again and the answer is the
    // tutorial, as for a new record. The log keeps the number that was replaced.
    save().GiftData.bankData->progressIndex = 9;
    save().GiftData.bankData->collectedDiamonds = 20;
    EXPECT_EQ(Ask("ShowBank", 8), "guide");
    EXPECT_EQ(save().GiftData.bankData->progressIndex, 0);
    EXPECT_TRUE(Logged("saved stage 9"));
}

TEST_F(Queue, TheMapRunsTheEntriesInOrderAndEndsInTheRestaurant) {
    // Four days away make the return gift due. Level 6 is past the daily's level 4 and is the
    // level of the first free coins, and the key pack has not been shown yet, so four popups are
    // expected, in queue order.
    save().TimeData.lastGameTime = Ago(4 * kDay);
    SetProgressLevel(6);
    ASSERT_NE(Open(), nullptr);
    CompleteAll();
    // The new piggy bank is still empty; the key pack shows for its first time.
    EXPECT_EQ(opened,
              (std::vector<std::string>{"ReturnRewardPopup", "DailyPopup", "FreeCoinPopup", "KeyPackPopup"}));
    EXPECT_TRUE(Reread().GiftData.bankData);
    // The restaurant comes once, at the end of the queue, and its index is compared with the one
    // the save holds as current.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], save().GameData.GetCurrentResIndex());
}

TEST_F(Queue, APopupClosedWithoutItsCompletionEndsTheVisit) {
    save().TimeData.lastGameTime = Ago(4 * kDay);
    SetProgressLevel(6);
    // The second opening is the daily popup. Its completion is not kept, so CompleteAll has
    // nothing more to call and its remaining steps pass idle. The queue must not move on by
    // itself: neither FreeCoinPopup nor the restaurant may follow.
    closeAt = 2;
    ASSERT_NE(Open(), nullptr);
    CompleteAll();
    EXPECT_EQ(opened, (std::vector<std::string>{"ReturnRewardPopup", "DailyPopup"}));
    EXPECT_TRUE(shown.empty());
}

TEST_F(Queue, AMissingTemplateIsLoggedAndTheQueueGoesOn) {
    // Takes the recorder away, so the panel has to look for real popup templates.
    MainPanel::openQueued = nullptr;
    save().TimeData.lastGameTime = Ago(4 * kDay);
    ASSERT_NE(Open(false), nullptr);
    // A build without any popup templates.
    const std::filesystem::path empty = harness.dataDir() / "no-popups";
    std::filesystem::create_directories(empty);
    engine::AssetDatabase none(empty);
    // Util is handed the address of a local, so it has to be set back to null before `none` is
    // destroyed at the end of the test.
    Util::SetAssets(&none);
    harness.StepSeconds(1);
    Util::SetAssets(nullptr);
    EXPECT_TRUE(Logged("no popup \"ReturnRewardPopup\""));
    EXPECT_EQ(shown.size(), 1u);  // the queue still reached the restaurant
}

TEST_F(Queue, TheEndFollowsTheLastResult) {
    struct Row {
        const char* what;
        std::function<void(Queue&)> set;
        std::vector<int> shown;
        int defaults;
    };
    // ShowLevel is called directly, which tests the end of the queue alone. A fresh start shows
    // restaurant 0 and a loss the one in lastPlayRes, here 2. A game played without a result shows
    // no restaurant and counts one return to the default bars instead.
    const Row rows[] = {
        {"a fresh start", [](Queue&) {}, {0}, 0},
        {"played, no result", [](Queue& q) { q.values().IsPlayedGame = true; }, {}, 1},
        {"a loss",
         [](Queue& q) {
             q.values().IsPlayedGame = true;
             q.values().LoseGameData.emplace();
             q.values().LoseGameData->lastPlayRes = 2;
         },
         {2},
         0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.what);
        Restart();
        r.set(*this);
        MainPanel* panel = Open();
        ASSERT_NE(panel, nullptr);
        harness.StepSeconds(0.1);
        // Opening the panel and stepping it may already have added to both, so they are emptied
        // right before the call under test.
        shown.clear();
        defaults = 0;
        panel->ShowLevel();
        EXPECT_EQ(shown, r.shown);
        EXPECT_EQ(defaults, r.defaults);
        CloseScene();
    }
}

TEST_F(Queue, TheSeasonEntryRunsFirstAndAnEmptyQueueWaitsForTheDate) {
    // A static that outlives the test, hence the reset on the last line.
    DebugMgr::isDebugMode = true;  // the warning goes to the log only then
    MainPanel* panel = Open(false);
    ASSERT_NE(panel, nullptr);
    panel->orderList.push_back([panel](int l, int p) { panel->ShowGoldPass(l, p); });
    // As long as this is true, a queue that has run empty waits instead of ending: the season
    // popup is opened and completed, yet no restaurant is shown.
    panel->isRequestNetTime = true;
    harness.StepSeconds(1);
    CompleteAll();
    ASSERT_FALSE(opened.empty());
    EXPECT_EQ(opened.front(), "Season");
    EXPECT_TRUE(Logged("Close GoldPass"));
    EXPECT_TRUE(shown.empty());  // still waiting for the date
    // The request ends with the season pass due again.
    opened.clear();
    panel->orderList.push_back([panel](int l, int p) { panel->ShowGoldPass(l, p); });
    panel->isRequestNetTime = false;
    // With the request over, the added entry runs within three frames. `opened` holding one name
    // shows that the earlier entries are not run a second time, and the restaurant still waits for
    // the season popup's completion.
    harness.Step(3);
    EXPECT_EQ(opened, std::vector<std::string>{"Season"});
    EXPECT_TRUE(shown.empty());
    CompleteAll();
    EXPECT_EQ(shown.size(), 1u);
    DebugMgr::isDebugMode = false;
}

}  // namespace
