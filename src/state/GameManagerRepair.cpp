#include "state/GameManagerRepair.h"

#include "state/GameManager.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/save/GameProgressData.h"
#include "state/save/RecordLists.h"

void RepairProgress(GameProgressData& data, GlobalValues& values) {
    if (!data.mapList || data.mapList->empty()) return;
    for (int m = 0; m <= data.currMap; ++m) {
        // A progress past the configured maps stops at the last one instead of failing.
        if (m >= values.MapCount()) return;
        const auto& configured = *values.MapLists[static_cast<size_t>(m)];
        MapListData& entry = GrowToIndex(data.mapList, static_cast<size_t>(m));
        if (m > 0 && entry.currRestaurant == 0) return;
        auto& restaurants = GrowToSize(entry.restaurantList, 0);
        const size_t count = configured.restaurants.size();
        for (size_t k = 0; k < count; ++k) {
            if (k >= restaurants.size()) return;
            restaurants[k].isUnlocked = true;
        }
        if (count == 0) return;
        auto last = values.GetMapConfig(values.TotalResIndex(m, static_cast<int>(count) - 1));
        // The keys may have gone past the target (a replay, an old save): open on reaching it.
        if (m == data.currMap && m + 1 < values.MapCount() && last && data.keyCount >= last->totalKeyCount) {
            data.currMap = m + 1;
            values.SetSelectMap(m + 1);
            MapListData& next = GrowToIndex(data.mapList, static_cast<size_t>(m) + 1);
            GrowToIndex(next.restaurantList, 0).isUnlocked = true;
            return;
        }
    }
}

void GameManager::FixedGameData() {
    RepairProgress(SaveManager().GameData, GlobalValues());
}
