// Booking a won tier into the saved records.
#include <array>

#include "engine/Log.h"
#include "state/GameLogic.h"
#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/RecordAnalytics.h"
#include "state/SaveManager.h"

namespace {

// Grows a list of tier counters with zeros until it has an entry at `index`.
int32_t& CounterAt(std::optional<std::vector<int32_t>>& list, size_t index) {
    // The list is never shortened and its old counts stay: index 4 on a list of two entries gives
    // five, the new ones 0. The reference goes stale once the list grows again.
    if (!list) list.emplace();
    if (list->size() <= index) list->resize(index + 1, 0);
    return (*list)[index];
}

}  // namespace

// Finds the counter for a position that runs through the base levels first and then through each
// box in turn. With 10 base levels and boxes of 3 and 4 levels, position 14 leaves b = 4, the
// first box takes off 3, and the result is entry 1 of the second box. A negative position or one
// past the last box gives null. The pointer leads into the record's own lists, so nothing may grow
// them while it is in use.
int32_t* GlobalValues::TierCounter(RestaurantData& record, const MapConfig& config, int pos) {
    if (pos < 0) return nullptr;
    const size_t base = config.configs.size();
    if (static_cast<size_t>(pos) < base) return &CounterAt(record.levels, static_cast<size_t>(pos));
    size_t b = static_cast<size_t>(pos) - base;
    if (config.boxes.empty()) return nullptr;
    if (!record.boxDataList) record.boxDataList.emplace();
    if (record.boxDataList->size() < config.boxes.size()) record.boxDataList->resize(config.boxes.size());
    for (size_t i = 0; i < config.boxes.size(); ++i) {
        const size_t count = config.boxes[i].configs.size();
        BoxData& box = (*record.boxDataList)[i];
        // The box's list is brought to its configured length even when the position lies in a
        // later box. The test keeps count - 1 from wrapping round for a box without levels.
        if (count > 0) CounterAt(box.levels, count - 1);
        if (b < count) return &(*box.levels)[b];
        b -= count;
    }
    return nullptr;
}

int GlobalValues::GetBankDiamonds(int totalRes, int tier) {
    static constexpr std::array<std::array<int, 3>, 3> kDiamonds{{{4, 5, 8}, {5, 8, 10}, {8, 10, 12}}};
    if (totalRes < 0 || tier < 0 || tier > 2) return 0;
    // Restaurants from index 2 on share the last row: restaurant 7 with tier 1 reads row 2, column
    // 1, and gives 10.
    return kDiamonds[static_cast<size_t>(std::min(totalRes, 2))][static_cast<size_t>(tier)];
}

void GlobalValues::SetWinGameData(int foodCoins, int doubleCoins, int comboCoins, int exp, bool hasKey) {
    GameManager& gm = GameManager::Instance();
    if (!gm.GameLogic() || !gm.HasSaveManager()) {
        engine::Log::Warning("won tier not booked: no level was entered");
        return;
    }
    SetWinGameData(gm.SaveManager(), *gm.GameLogic(), foodCoins, doubleCoins, comboCoins, exp, hasKey);
}

void GlobalValues::SetWinGameData(SaveManager& save, const GameLogic& logic, int foodCoins, int doubleCoins,
                                  int comboCoins, int exp, bool hasKey) {
    LoseGameData.reset();
    const LevelIndex& index = logic.Index;
    RecordAnalytics::FinishLevel(logic.CurrentLevel() + 1, index.partIndex + 1);

    const int totalCoins = foodCoins + comboCoins + doubleCoins;
    ::WinGameData win;
    win.isShowReward = false;
    win.foodCoins = foodCoins;
    win.comboCoins = comboCoins;
    win.doubleCoins = doubleCoins;
    win.exp = exp;
    win.hasKey = hasKey;
    win.totalGetCoins = totalCoins;
    win.lastPlayedLevel = index;
    // Such a win is kept in WinGameData but leaves the saved records untouched, so this test has
    // to stay ahead of the first change to them.
    if (logic.IsTempPlay) {
        WinGameData = win;
        return;
    }

    GiftData& gift = save.GiftData;
    const int t = index.partIndex + 1;
    if (t <= 3 && gift.seasonData) {
        gift.seasonData->passExp += t;
        tempExp = t;
    }
    if (gift.streakChallengeData) gift.streakChallengeData->AddWinCount();
    if (save.EnterUseEnergy) save.AccountData.energy += 1;
    if (gift.deliciousPackData) gift.deliciousPackData->playedCount += 1;

    if (gift.taskData && gift.taskData->GetCurrentIndex() == 0) {
        if (auto tasks = loader().Load<TaskConfig>("configs/dailyreward", "TaskConfig")) {
            gift.taskData->AddEventProgress(*tasks, TaskType::PassLevel);
            if (hasKey && t <= 3) gift.taskData->AddEventProgress(*tasks, TaskType::CollectKey);
        }
    }
    if (gift.bankData) gift.bankData->collectedDiamonds += GetBankDiamonds(index.resIndex, index.partIndex);

    AccountData& account = save.AccountData;
    account.SetCoinsValue(SelectMap, account.GetCoins(SelectMap) + totalCoins);
    account.exp += exp;
    GameProgressData& progress = save.GameData;
    // Counted before the tier counter is known; a replay takes it back below. When the counter
    // goes from 3 to 4 the two steps cancel out.
    if (hasKey) progress.keyCount += 1;

    // The tier counter and the frontier. A restaurant without a record gets one, and a win in a
    // restaurant that is not the current one is counted too (its frontier stays): dropping it, as
    // a strict reading would, loses a won tier for good when the player replays an earlier
    // restaurant whose level list was saved shorter than its levels.
    const int local = LocalResIndex(index.resIndex);
    const bool current = index.mapIndex == progress.currMap && local == progress.GetCurrentResIndex(MapLists);
    RestaurantData& record = save.GetRestaurantData(index.mapIndex, local);
    std::shared_ptr<const MapConfig> config = logic.config ? logic.config : GetMapConfig(index.resIndex);
    // Stays null without a configuration or with a position outside it. The coins, exp and key
    // booked above are kept then; the counter and the frontier are skipped.
    int32_t* counter = config ? TierCounter(record, *config, index.levelIndex) : nullptr;
    if (counter) {
        *counter += 1;
        // A replay of a completed level pays no key.
        if (*counter > 3 && win.hasKey) {
            win.hasKey = false;
            progress.keyCount -= 1;
        }
        // Only a win at the frontier moves it: with currLevelIndex 5, winning level 5 makes it 6,
        // while another win at level 3 leaves it.
        if (current && index.levelIndex == record.currLevelIndex)
            record.currLevelIndex = index.levelIndex + 1;
    } else {
        engine::Log::Warning("won tier at an unknown position: restaurant " + std::to_string(index.resIndex) +
                             " level " + std::to_string(index.levelIndex));
    }

    // Stored after the key correction, so that it agrees with the saved keyCount.
    WinGameData = win;
    save.SaveGameData();
}

int GameManager::GetTargetExp() {
    return GetTargetExp(HasSaveManager() ? SaveManager().AccountData.userLevel : 1);
}
