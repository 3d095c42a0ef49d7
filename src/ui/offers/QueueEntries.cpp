/*
 * Decides from the saved records and the flags of the visit which popups the map screen has to
 * open. A check returns nothing when its popup is not due; otherwise it describes the popup, often
 * after marking the record, so running a check is not a pure query. The checks also depend on each
 * other: ShowDaily writes isShowedDaily, and the bank, delicious pack, happy shopping, dinner peak
 * and key pack checks after it read that flag. Some checks save at once, while others only change
 * the record in memory.
 */
#include "ui/offers/QueueEntries.h"

#include <array>
#include <chrono>

#include "engine/Log.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/RecordClock.h"
#include "ui/menus/MenuCalls.h"

namespace {

using Open = std::optional<QueueOpen>;
using std::nullopt;

GameManager& Gm() {
    return GameManager::Instance();
}
SaveManager& Save() {
    return Gm().SaveManager();
}
GiftData& Gift() {
    return Save().GiftData;
}
TimeData& Times() {
    return Save().TimeData;
}

constexpr int64_t kTicksPerDay = engine::DateTime::kTicksPerDay;

// The whole days of the span since `t`, truncated towards zero.
int64_t WholeDaysSince(engine::DateTime t) {
    // Integer division drops the started day: 2 days and 23 hours give 2, so a limit of 3 needs 72
    // full hours.
    return RecordClock::Since(t).count() / kTicksPerDay;
}
double TotalDaysSince(engine::DateTime t) {
    return static_cast<double>(RecordClock::Since(t).count()) / static_cast<double>(kTicksPerDay);
}

Open Popup(std::string name) {
    QueueOpen o;
    o.popup = std::move(name);
    return o;
}

Open ShowReturnReward(QueueVisit&) {
    // The check leaves lastGameTime alone, so the popup stays due until something else stamps the
    // time, as the claim in ReturnRewardPopup does.
    if (WholeDaysSince(Times().lastGameTime) < 3) return nullopt;
    return Popup("ReturnRewardPopup");
}

Open ShowDaily(QueueVisit& v) {
    // Assigned on both outcomes, so a true left from an earlier visit is cleared before the later
    // checks read it.
    v.isShowedDaily = v.level >= 4 && WholeDaysSince(Times().lastDailyTime) >= 1;
    if (!v.isShowedDaily) return nullopt;
    Open o = Popup("DailyPopup");
    o->ownSetter = true;
    return o;
}

Open ShowStreakChallenge(QueueVisit& v) {
    auto& streak = Gift().streakChallengeData;
    // isFirstShow set means the popup has already been shown; it is marked below before opening,
    // so the same record opens it once.
    if (!streak || v.level < 33 || streak->isFirstShow) return nullopt;
    streak->isFirstShow = true;
    return Popup("StreakChallengePopup");
}

Open ShowStreakStop(QueueVisit&) {
    auto& streak = Gift().streakChallengeData;
    if (!streak || !streak->isQuitStreak) return nullopt;
    // The flag is used up here, so one ended streak is reported once; ShowStreakReward treats
    // isAcchived the same way.
    streak->isQuitStreak = false;
    return Popup("StreakStopPopup");
}

Open ShowStreakReward(QueueVisit&) {
    auto& streak = Gift().streakChallengeData;
    if (!streak || !streak->isAcchived) return nullopt;
    streak->isAcchived = false;
    return Popup(streak->IsFinnalAcchive() ? "StreakLastRewardPopup" : "StreakRewardPopup");
}

Open ShowSurpriseSliver(QueueVisit&) {
    GameLogic* logic = Gm().GameLogic();
    // When WinGameData is missing the flag stays set, so the pack is not lost but waits for a
    // later check.
    if (!logic || !logic->showSliverPack || !Gm().GlobalValues().WinGameData) return nullopt;
    logic->showSliverPack = false;
    return Popup("SurpriseSliverPopup");
}

Open ShowFreeCoin(QueueVisit& v) {
    if (v.level < 6) return nullopt;
    GiftData& gift = Gift();
    const bool first = !gift.isShowedFreeCoin;
    // The first showing ignores the balance. After that the coins of the selected map decide: 599
    // opens the popup, 600 does not.
    if (!first && Save().AccountData.GetCoins(Gm().GlobalValues().SelectMap) >= 600) return nullopt;
    if (first) gift.isShowedFreeCoin = true;
    return Popup("FreeCoinPopup");
}

Open ShowLoseGift(QueueVisit& v) {
    if (v.level < 7) return nullopt;
    GiftData& gift = Gift();
    // The record is created and saved at the first check from level 7 on, even if CanShowGift then
    // finds nothing to show.
    if (!gift.loseGiftData) {
        gift.loseGiftData.emplace();
        Save().SaveGameData();
    }
    std::string key;
    if (!gift.loseGiftData->CanShowGift(key)) return nullopt;
    QueueOpen o;
    o.popup = "LoseGiftPopup";
    // The key is captured by value because setup runs after this function has returned and its
    // local string is gone.
    o.setup = [key](engine::GameObject* popup) { CallPopupMethod(popup, "SetKey", key); };
    return o;
}

Open ShowSurpriseGold(QueueVisit& v) {
    auto& gold = Gift().surpriseGoldData;
    if (v.level < 7 || !gold || gold->isRewarded) return nullopt;
    // A record gets at most two showings: one at the first check, and one when 36000 seconds (10
    // hours) have passed since startTime. If the first check itself comes after 11 hours, it takes
    // the first branch, and the next check gives the second showing.
    if (!gold->isFirstShowed) {
        gold->isFirstShowed = true;
    } else if (RecordClock::WholeSecondsSince(gold->startTime) >= 36000 && !gold->isShowedPopup) {
        gold->isShowedPopup = true;
    } else {
        return nullopt;
    }
    Save().SaveGameData();
    return Popup("SurpriseGoldPopup");
}

Open ShowBank(QueueVisit& v) {
    if (v.level < 5) return nullopt;
    GiftData& gift = Gift();
    if (!gift.bankData) {
        gift.bankData.emplace();
        Save().SaveGameData();
    }
    // The record exists by now, so the pointer is not null. Going through CheckedBank also brings
    // a bad stage back into range before the bank's values are asked for.
    BankData& bank = *CheckedBank();
    // After more than 129600 seconds (36 hours) the period starts again from now; the collected
    // diamonds and the stage are not touched here.
    if (RecordClock::WholeSecondsSince(bank.startTime) > 129600) {
        bank.startTime = RecordClock::Now();
        Save().SaveGameData();
    }
    // At the middle mark the bank can be taken (the popup is ready there), so it is due there too.
    if (bank.GetTotalValue() == 0 || bank.collectedDiamonds < bank.GetMiddleValue()) return nullopt;
    // A daily visit opens a bank that has reached the middle mark straight away, without the guide
    // and without using up one of the counted showings below.
    if (v.isShowedDaily) return Popup("BankPopup");
    if (!Times().GuideBankPopup && bank.progressIndex == 0 && bank.collectedDiamonds >= 20) {
        QueueOpen o;
        o.popup = "BankPopup";
        o.bankGuide = true;
        return o;
    }
    // Outside daily visits a game must have been played and gameTimes must be a multiple of 3.
    // showedTimes 0, 1 and 2 pass and each opening adds one, so at 3 this path stops.
    if (Gm().GlobalValues().IsPlayedGame && bank.gameTimes % 3 == 0 && bank.showedTimes <= 2) {
        ++bank.showedTimes;
        Save().SaveGameData();
        return Popup("BankPopup");
    }
    return nullopt;
}

Open ShowFreeDiamonds(QueueVisit& v) {
    // The level must be exactly 11; a player whose first check comes at level 12 does not get this
    // popup here.
    if (v.level != 11 || Times().ShowFreeDiamond) return nullopt;
    Times().ShowFreeDiamond = true;
    return Popup("FreeDiamondPopup");
}

Open ShowNewcommer(QueueVisit& v) {
    if (v.level < 7) return nullopt;
    GiftData& gift = Gift();
    // An existing offer is renewed only if nothing was bought and 7 days have passed since it
    // started; at 6.9 days it stays as it is. Without a record isBought is not consulted, so the
    // first offer comes in either case.
    if (gift.newcommerData && (gift.isBought || TotalDaysSince(gift.newcommerData->startTime) < 7))
        return nullopt;
    gift.newcommerData = NewcommerData{};
    Save().SaveGameData();
    QueueOpen o;
    o.popup = "NewcommerPopup";
    o.reveal = QueueOpen::Reveal::Newcommer;
    return o;
}

Open ShowOnlyGift(QueueVisit& v) {
    if (v.level < 15 || Gift().isShowedOnlyGift) return nullopt;
    Gift().isShowedOnlyGift = true;
    return Popup("OnlyGiftPopup");
}

Open ShowSpecialGift(QueueVisit& v) {
    // The record's existence is itself the mark that the offer was made, so clearing it would make
    // the popup due again. ShowJuicyFruit works the same way.
    if (v.level < 15 || Gift().specialGiftData) return nullopt;
    Gift().specialGiftData = SpecialGiftData{};
    Save().SaveGameData();
    QueueOpen o;
    o.popup = "SpecialGiftPopup";
    o.reveal = QueueOpen::Reveal::SpecialGift;
    return o;
}

Open ShowDeliciousPack(QueueVisit& v) {
    auto& pack = Gift().deliciousPackData;
    if (!pack) return nullopt;
    const bool can = pack->CanShowPopup();  // asked on a daily visit too: it moves the record on
    if (!can && !v.isShowedDaily) return nullopt;
    return Popup("DeliciousPackPopup");
}

Open ShowJuicyFruit(QueueVisit& v) {
    if (v.level < 19 || Gift().juicyFruitData) return nullopt;
    Gift().juicyFruitData = JuicyFruitData{};
    Save().SaveGameData();
    return Popup("JuicyFruitPopup");
}

Open ShowRate(QueueVisit& v) {
    // Asks at user levels divisible by 3, such as 6 but not 7, and only while the level-up flag is
    // still set.
    if (Save().AccountData.userLevel % 3 != 0 || !v.isShowLevelUp || Save().SettingData.isRated)
        return nullopt;
    // This writes through the reference into the panel's own flag, so the question is not repeated
    // until the flag is set again.
    v.isShowLevelUp = false;
    return Popup("RatePopup");
}

Open ShowHappyShopping(QueueVisit& v) {
    if (v.level < 45) return nullopt;
    auto& shop = Gift().happyShoppingData;
    if (!shop) {
        shop = HappyShoppingData{};
        return Popup("HappyShoppingPopup");
    }
    if (!v.isShowedDaily) return nullopt;
    // Renewal comes before the IsAllRewarded test: a finished round older than three days is
    // replaced and opens, while a finished round still inside them stays closed.
    if (TotalDaysSince(shop->startTime) >= 3) shop = HappyShoppingData{};
    if (shop->IsAllRewarded()) return nullopt;
    return Popup("HappyShoppingPopup");
}

Open ShowDinnerPeak(QueueVisit& v) {
    if (v.level < 42) return nullopt;
    auto& peak = Gift().dinnerPeakData;
    if (!peak) {
        peak = DinnerPeakData{};
        return Popup("DinnerPeakPopup");
    }
    if (peak->IsTimeOver() || peak->IsAllRewarded()) return nullopt;
    // The daily flag is tested first, so acchiveGoals is called only on other visits.
    if (!v.isShowedDaily && !peak->acchiveGoals()) return nullopt;
    return Popup("DinnerPeakPopup");
}

Open ShowTask(QueueVisit&) {
    auto& task = Gift().taskData;
    if (!task || !task->IsCurrentComplete()) return nullopt;
    return Popup("DailyTaskPopup");
}

Open ShowKeyPack(QueueVisit& v) {
    // Outside daily visits the pack opens once, from level 5. A daily visit opens it regardless of
    // FirstShowKeyPack and leaves that mark unset, so the single plain showing can still follow.
    if ((!v.isShowedDaily && Times().FirstShowKeyPack) || v.level < 5) return nullopt;
    if (!v.isShowedDaily) Times().FirstShowKeyPack = true;
    if (!Gift().keyRewardData) {
        Gift().keyRewardData = KeyRewardData{};
        Save().SaveGameData();
    }
    return Popup("KeyPackPopup");
}

// The array order is the queue order. ShowDaily has to stay ahead of the entries that read
// isShowedDaily, or they would see the value of an earlier visit.
constexpr std::array<QueueEntry, 21> kEntries{{
    {"ShowReturnReward", &ShowReturnReward},
    {"ShowDaily", &ShowDaily},
    {"ShowStreakChallenge", &ShowStreakChallenge},
    {"ShowStreakStop", &ShowStreakStop},
    {"ShowStreakReward", &ShowStreakReward},
    {"ShowSurpriseSliver", &ShowSurpriseSliver},
    {"ShowFreeCoin", &ShowFreeCoin},
    {"ShowLoseGift", &ShowLoseGift},
    {"ShowSurpriseGold", &ShowSurpriseGold},
    {"ShowBank", &ShowBank},
    {"ShowFreeDiamonds", &ShowFreeDiamonds},
    {"ShowNewcommer", &ShowNewcommer},
    {"ShowOnlyGift", &ShowOnlyGift},
    {"ShowSpecialGift", &ShowSpecialGift},
    {"ShowDeliciousPack", &ShowDeliciousPack},
    {"ShowJuicyFruit", &ShowJuicyFruit},
    {"ShowRate", &ShowRate},
    {"ShowHappyShopping", &ShowHappyShopping},
    {"ShowDinnerPeak", &ShowDinnerPeak},
    {"ShowTask", &ShowTask},
    {"ShowKeyPack", &ShowKeyPack},
}};

}  // namespace

std::span<const QueueEntry> QueueEntries() {
    return kEntries;
}

const QueueEntry* FindQueueEntry(const std::string& name) {
    for (const QueueEntry& e : kEntries)
        if (name == e.name) return &e;
    return nullptr;
}

BankData* CheckedBank() {
    auto& bank = Gift().bankData;
    if (!bank) return nullptr;
    // Stages 0 to 5 are accepted. A value such as 6 is replaced in the record itself, so later
    // reads find a valid stage and do not warn again; saving is left to the callers.
    if (bank->progressIndex < 0 || bank->progressIndex > 5) {
        engine::Log::Warning("piggy bank: saved stage " + std::to_string(bank->progressIndex) +
                             " read as a new bank's");
        bank->progressIndex = BankData{}.progressIndex;
    }
    return &*bank;
}
