// Writes the saves of a player who has opened all four restaurants of the first map, for the
// whole-process runs of bench/headless_run.py that visit each of them.
//   make_bench_saves DIR
#include <cstdio>
#include <vector>

#include "engine/Paths.h"
#include "state/SaveManager.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: make_bench_saves DIR\n", stderr);
        return 2;
    }
    engine::Paths::SetPersistentDataPath(argv[1]);
    SaveManager save;
    // Every tutorial seen, so no help holds a level back.
    auto& t = save.TimeData;
    for (bool* seen : {&t.GameGuide1,      &t.GameGuide2,        &t.GameGuide3,
                       &t.GameGuide4,      &t.GameGuide5,        &t.GameGuide6,
                       &t.GameGuide7,      &t.GameGuide8,        &t.GameGuide9,
                       &t.GameGuide10,     &t.GameGuide11,       &t.GameGuide12,
                       &t.GuideBankPopup,  &t.GuideLoseTimeOver, &t.GuideLoseCustomerOver,
                       &t.GuideMoreChance, &t.levelGuide1,       &t.levelGuide2,
                       &t.levelGuide3,     &t.levelGuide4,       &t.levelGuide5,
                       &t.levelGuide6,     &t.levelGuide7})
        *seen = true;
    save.AccountData.energy = 5;
    save.GameData.keyCount = 5;  // a returning player, with no key box full to open over the map
    for (int r = 0; r < 4; ++r) {
        RestaurantData& res = save.GetRestaurantData(0, r);
        res.isUnlocked = true;
        res.currLevelIndex = 1;
        res.levels = std::vector<int32_t>{3};
    }
    save.GameData.mapList->at(0).currRestaurant = 3;
    return save.SaveGameData() ? 0 : 1;
}
