// Encode and decode of saved records: a progress-sized object-model graph, and the five record
// files with four restaurants of progress, converted to and from the record structs.
// HOTPLATE_BENCH_DUMP=DIR also writes the five files there, to time the runtime's formatter on them
// (the Mono reference program's "bench FILE ITERATIONS").
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <fstream>

#include "engine/serialization/Nrbf.h"
#include "state/save/AccountData.h"
#include "state/save/GameProgressData.h"
#include "state/save/GiftData.h"
#include "state/save/SettingData.h"
#include "state/save/TimeData.h"

namespace {

using namespace engine::serialization;

// The unlock flag follows from the level: levels 0 and 1 give false, 2 and up give true.
Value Unit(int32_t level) {
    return ClassBuilder("UnitData")
        .Field("currLevel", level)
        .Field("currExp", 0)
        .Field("isShowedUnlock", level > 1)
        .Build();
}

// Builds one restaurant in two stages: the builder takes the plain fields and integer lists, then
// the members holding objects or strings are added with their types spelled out.
Value Restaurant(int index) {
    std::vector<Value> foods, machines;
    // Levels cycle through 0 to 3 for the foods and 0 to 2 for the machines, so the records are
    // not all alike.
    for (int i = 0; i < 10; ++i) foods.push_back(Unit(i % 4));
    for (int i = 0; i < 8; ++i) machines.push_back(Unit(i % 3));
    std::vector<Value> boxes;
    for (int b = 0; b < 3; ++b) {
        boxes.push_back(
            ClassBuilder("BoxData")
                .Field("isBoxOpen", b == 0)
                .List("levels", std::optional<std::vector<int32_t>>(std::vector<int32_t>{3, 3, 2, 1}))
                .Build());
    }
    // Each spec is used both for the member's declared type and for the array or list put in it;
    // the two have to agree.
    const TypeSpec unit = TypeSpec::Class("UnitData");
    const TypeSpec box = TypeSpec::Class("BoxData");
    std::vector<int32_t> levels(30, 3);
    // Build hands back a general Value; std::get takes the class pointer out of it so that more
    // members can be added to the same object.
    ClassPtr r = std::get<ClassPtr>(ClassBuilder("RestaurantData")
                                        .Field("currLevelIndex", index * 7)
                                        .List("levels", std::optional<std::vector<int32_t>>(levels))
                                        .Build());
    // Foods and machines are arrays while boxes and level-up foods are lists, two different shapes
    // in the graph. The vectors are moved from and must not be used after this.
    r->Add("foodDataList", TypeSpec::ArrayOf(unit), MakeArray(unit, std::move(foods)))
        .Add("mechineDataList", TypeSpec::ArrayOf(unit), MakeArray(unit, std::move(machines)))
        .Add("boxDataList", ListType(box), MakeList(box, std::move(boxes)))
        .Add("tempLevelUpFoods", ListType(TypeSpec::String()),
             MakeList(TypeSpec::String(), {std::string("Burger"), std::string("Cola")}))
        .Add("isUnlocked", TypeSpec::Primitive(PrimitiveType::Boolean), true);
    return r;
}

// The graph nests as progress, one map, four restaurants, then their units and boxes. The
// restaurants' level indexes are 0, 7, 14 and 21.
Value Progress() {
    std::vector<Value> restaurants;
    for (int i = 0; i < 4; ++i) restaurants.push_back(Restaurant(i));
    const TypeSpec res = TypeSpec::Class("RestaurantData");
    ClassPtr map = MakeClass("MapListData");
    map->Add("currRestaurant", TypeSpec::Primitive(PrimitiveType::Int32), 3)
        .Add("restaurantList", ListType(res), MakeList(res, std::move(restaurants)));
    // std::in_place makes the optional hold an empty vector from the start; a default optional
    // would hold none, and the emplace_back below would have nothing to act on.
    std::optional<std::vector<std::pair<std::string, int32_t>>> lost(std::in_place);
    // The leading i keeps the keys distinct although the second part repeats: "0-0", "1-1", "2-2",
    // "3-0".
    for (int i = 0; i < 20; ++i) lost->emplace_back(std::to_string(i) + "-" + std::to_string(i % 3), i);
    const TypeSpec mapType = TypeSpec::Class("MapListData");
    ClassPtr root = std::get<ClassPtr>(ClassBuilder("GameProgressData")
                                           .Field("currMap", 0)
                                           .Field("keyCount", 41)
                                           .Dictionary("losedLevels", lost)
                                           .Build());
    root->Add("mapList", ListType(mapType), MakeList(mapType, {map}));
    return root;
}

void BM_EncodeGraph(benchmark::State& state) {
    // Built once outside the loop, so only the encoding is timed.
    const Value graph = Progress();
    size_t bytes = 0;
    for (auto _ : state) {
        EncodeResult r = Encode(graph);
        // The graph never changes, so the size from the last iteration stands for all of them when
        // it is multiplied by the iteration count below.
        bytes = r.bytes->size();
        benchmark::DoNotOptimize(r.bytes->data());
    }
    state.counters["bytes"] = static_cast<double>(bytes);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_EncodeGraph);

void BM_DecodeGraph(benchmark::State& state) {
    // The input comes from the project's own encoder, so a change in what Encode writes also
    // changes what this benchmark measures.
    const std::vector<uint8_t> bytes = *Encode(Progress()).bytes;
    for (auto _ : state) {
        DecodeResult r = Decode(bytes);
        benchmark::DoNotOptimize(r.root);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_DecodeGraph);

struct Records {
    AccountData account;
    GameProgressData progress;
    TimeData time;
    SettingData setting;
    GiftData gift;
};

Records Realistic() {
    // A fixed date rather than the clock, so every run encodes the same values.
    const engine::DateTime now = engine::DateTime::FromCivil(2026, 5, 1, 12, 0, 0);
    Records r;
    r.account.coins = std::vector<int32_t>{12500, 800};
    // Goes through two members that are not set here, so it relies on a new AccountData already
    // holding both.
    r.account.boostData->ultraCooker_Limit->startTime = now;
    MapListData map;
    map.currRestaurant = 3;
    for (int i = 0; i < 4; ++i) {
        RestaurantData res;
        res.currLevelIndex = 10 + i;
        res.levels = std::vector<int32_t>(30, 3);
        res.foodDataList = std::vector<UnitData>(10, UnitData{2, 0, true});
        res.mechineDataList = std::vector<UnitData>(8, UnitData{1, 0, false});
        res.boxDataList = std::vector<BoxData>(3, BoxData{true, std::vector<int32_t>{3, 3, 1}});
        res.tempLevelUpFoods = std::vector<std::string>{"Burger"};
        res.isUnlocked = true;
        // Unlike the lists assigned above, this one is appended to directly, which needs a new
        // MapListData to start with a list in place. The same goes for mapList and losedLevels
        // below.
        map.restaurantList->push_back(res);
    }
    r.progress.mapList->push_back(map);
    // Twelve pairs with differing first numbers; i = 4 gives {12, 1}.
    for (int i = 0; i < 12; ++i) r.progress.losedLevels->push_back(Level2{i * 3, i % 3});
    r.time.lastGameTime = now;
    // The parts of the gift record are filled explicitly, and each must be assigned before
    // anything inside it is reached, as with loseGiftData and seasonData.
    r.gift.bankData = BankData{};
    r.gift.loseGiftData = LoseGiftData{};
    for (int i = 0; i < 8; ++i)
        r.gift.loseGiftData->levelLoseDic->emplace_back(std::to_string(i) + "-1", LevelLoseData{});
    r.gift.seasonData = SeasonData{};
    r.gift.seasonData->passFreeClaimList = std::vector<int32_t>{0, 1, 2, 3};
    r.gift.taskData = TaskData{};
    r.gift.streakChallengeData = StreakChallengeData{};
    r.gift.juicyFruitData = JuicyFruitData{};
    return r;
}

// The order is a contract: account, progress, time, setting, gift. BM_DecodeRecords picks the
// files by index and names them by position, so a change here must be made there too.
std::vector<std::vector<uint8_t>> EncodeAll(const Records& r) {
    return {*Encode(r.account.ToNrbf()).bytes, *Encode(r.progress.ToNrbf()).bytes,
            *Encode(r.time.ToNrbf()).bytes, *Encode(r.setting.ToNrbf()).bytes,
            *Encode(r.gift.ToNrbf()).bytes};
}

void BM_EncodeRecords(benchmark::State& state) {
    const Records r = Realistic();
    size_t total = 0;
    for (auto _ : state) {
        auto files = EncodeAll(r);
        // Starts again each iteration, so the counter shows the size of one set of five files and
        // not a running sum.
        total = 0;
        for (const auto& f : files) total += f.size();
        benchmark::DoNotOptimize(files.data());
    }
    state.counters["bytes"] = static_cast<double>(total);
}
BENCHMARK(BM_EncodeRecords);

void BM_DecodeRecords(benchmark::State& state) {
    const auto files = EncodeAll(Realistic());
    // Happens before the timed loop, so writing does not affect the result. The folder must
    // already exist, since std::ofstream does not create one.
    if (const char* dir = std::getenv("HOTPLATE_BENCH_DUMP")) {
        // Matched to the files by position; the progress record at index 1 is written as
        // GameData.save.
        const char* names[] = {"AccountData", "GameData", "TimeData", "SettingData", "GiftData"};
        for (size_t i = 0; i < files.size(); ++i) {
            std::ofstream(std::string(dir) + "/" + names[i] + ".save", std::ios::binary)
                .write(reinterpret_cast<const char*>(files[i].data()),
                       static_cast<std::streamsize>(files[i].size()));
        }
    }
    for (auto _ : state) {
        // A new set each time, so the cost of constructing the five default records is part of the
        // measured time.
        Records r;
        r.account = *AccountData::FromNrbf(*Decode(files[0]).root);
        r.progress = *GameProgressData::FromNrbf(*Decode(files[1]).root);
        r.time = *TimeData::FromNrbf(*Decode(files[2]).root);
        r.setting = *SettingData::FromNrbf(*Decode(files[3]).root);
        r.gift = *GiftData::FromNrbf(*Decode(files[4]).root);
        benchmark::DoNotOptimize(r);
    }
}
BENCHMARK(BM_DecodeRecords);

}  // namespace

BENCHMARK_MAIN();
