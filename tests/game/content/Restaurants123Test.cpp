#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "GameComponents.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/testing/Harness.h"
#include "game/content/ContentCheck.h"
#include "level/kitchen/CookMechine.h"
#include "level/kitchen/DrinkMechine.h"
#include "level/kitchen/PlateMaker.h"
#include "level/kitchen/PlateMechine.h"
#include "level/kitchen/Selection.h"
#include "level/kitchen/TableMgr.h"
#include "level/kitchen/TempFood.h"
#include "state/GameContext.h"
#include "state/GameLogic.h"
#include "state/GlobalValues.h"
#include "state/SaveManager.h"
#include "state/config/ConfigLoader.h"
#include "state/config/ConfigValidator.h"
#include "state/save/UnitData.h"

// The shipped content of the hot dog stand, the bakery and the noodle house, and of the houses
// of the second map: what the validator does not check but the game relies on.
namespace {

std::filesystem::path GameAssets() {
    return std::filesystem::path(HOTPLATE_SOURCE_DIR) / "assets";
}

// A restaurant's levels in play order: base levels, then each box's.
std::vector<const LevelConfig*> PlayOrder(const MapConfig& map) {
    std::vector<const LevelConfig*> out;
    for (int p = 0; const LevelConfig* c = map.LevelAt(p); ++p) out.push_back(c);
    return out;
}

int DishCoins(const FoodConfig& foods, int dish) {
    int coins = 0;
    for (const auto& f : foods.totalFoods[static_cast<size_t>(dish)]->extendFoods)
        coins += f->upgradeInfo.at(0).rewardCoins;
    return coins;
}

class Restaurants123 : public ::testing::Test {
protected:
    ConfigLoader loader{GameAssets()};

    std::shared_ptr<const MapConfig> Map(int r) {
        return loader.Load<MapConfig>("configs/map", "Map" + std::to_string(r));
    }
    std::shared_ptr<const FoodConfig> Foods(int r) {
        return loader.Load<FoodConfig>("configs/foods/config" + std::to_string(r), "FoodConfig");
    }
    std::shared_ptr<const MechineConfig> Mechines(int r) {
        return loader.Load<MechineConfig>("configs/mechines/config" + std::to_string(r), "MechineConfig");
    }
};

TEST_F(Restaurants123, TheValidatorFindsNothing) {
    for (const auto& p : ValidateConfigContent(loader)) ADD_FAILURE() << p;
}

// The side buttons, events and tutorials open at progress levels up to 45: each must be the
// number of a level that map 0 lets the player reach.
TEST_F(Restaurants123, MapZeroReachesEveryProgressGate) {
    auto list = loader.Load<MapListConfig>("configs/map", "MapItem0");
    ASSERT_TRUE(list);
    ASSERT_EQ(list->restaurants.size(), 4u) << "map 0 holds the four playable restaurants";
    std::set<int> numbers;
    for (int r = 0; r < 4; ++r) {
        auto map = Map(r);
        ASSERT_TRUE(map) << "Map" << r;
        for (const LevelConfig* c : PlayOrder(*map)) numbers.insert(c->levelIndex);
    }
    EXPECT_GE(numbers.size(), 60u);
    for (int gate : {3, 4, 5, 7, 9, 10, 11, 14, 15, 22, 23, 24, 26, 32, 33, 36, 40, 41, 42, 45})
        EXPECT_TRUE(numbers.count(gate)) << "no level numbered " << gate << " on map 0";
}

// The level list puts the restaurant box at position totalKeyCount minus the first level's
// number, which holds only when every level pays exactly one key.
TEST_F(Restaurants123, EveryLevelPaysOneKey) {
    for (int r = 1; r <= 3; ++r) {
        auto map = Map(r);
        ASSERT_TRUE(map) << "Map" << r;
        auto levels = PlayOrder(*map);
        ASSERT_FALSE(levels.empty());
        for (const LevelConfig* c : levels) {
            int keys = 0;
            for (const auto& part : c->levelParts) keys += part.reward.hasKey ? 1 : 0;
            EXPECT_EQ(keys, 1) << "restaurant " << r << " level " << c->levelIndex;
        }
        EXPECT_EQ(map->totalKeyCount - levels.front()->levelIndex, static_cast<int>(levels.size()))
            << "restaurant " << r;
    }
}

// A tier the player cannot win however well they cook is a content fault: too few dishes for
// the customers, more than three dishes per order, or a goal above what the tier can bring.
TEST_F(Restaurants123, EveryTierCanBeWon) {
    for (int r = 1; r <= 3; ++r) {
        auto map = Map(r);
        auto foods = Foods(r);
        ASSERT_TRUE(map && foods) << "restaurant " << r;
        for (const LevelConfig* c : PlayOrder(*map)) {
            for (size_t t = 0; t < c->levelParts.size(); ++t) {
                const LevelPart& part = c->levelParts[t];
                const std::string where = "restaurant " + std::to_string(r) + " level " +
                                          std::to_string(c->levelIndex) + " tier " + std::to_string(t);
                int pool = 0, coins = 0;
                for (const auto& d : part.dishes) {
                    pool += d.count;
                    coins += d.count * DishCoins(*foods, d.foodIndex);
                }
                const LevelTarget& goal = part.winTarget;
                if (part.customerCount > 0) {
                    EXPECT_GE(pool, part.customerCount) << where << ": a customer without a dish";
                    EXPECT_LE(pool, 3 * part.customerCount) << where << ": orders above three dishes";
                    EXPECT_LE(goal.coin, coins) << where;
                    EXPECT_LE(goal.dishCount, pool) << where;
                    EXPECT_LE(goal.likesCount, part.customerCount) << where;
                } else {
                    // Customers the countdown leaves time for.
                    EXPECT_GE((2 * goal.timeLimit - 10) / 7, 1) << where;
                }
            }
        }
    }
}

// Customer counts and dishes per customer grow along each restaurant, and each restaurant
// opens busier than the one before it.
TEST_F(Restaurants123, DifficultyRises) {
    struct Load {
        double customers = 0, dishesPerCustomer = 0;
    };
    auto load = [](const std::vector<const LevelConfig*>& levels, size_t from, size_t to) {
        Load l;
        int tiers = 0;
        for (size_t i = from; i < to; ++i)
            for (const auto& part : levels[i]->levelParts) {
                if (part.customerCount <= 0) continue;
                int pool = 0;
                for (const auto& d : part.dishes) pool += d.count;
                l.customers += part.customerCount;
                l.dishesPerCustomer += static_cast<double>(pool) / part.customerCount;
                ++tiers;
            }
        if (tiers) l.customers /= tiers, l.dishesPerCustomer /= tiers;
        return l;
    };
    double previousOpening = 0;
    for (int r = 1; r <= 3; ++r) {
        auto map = Map(r);
        ASSERT_TRUE(map);
        auto levels = PlayOrder(*map);
        ASSERT_GE(levels.size(), 8u);
        Load first = load(levels, 0, 4), last = load(levels, levels.size() - 4, levels.size());
        EXPECT_GT(last.customers, first.customers) << "restaurant " << r;
        EXPECT_GT(last.dishesPerCustomer, first.dishesPerCustomer) << "restaurant " << r;
        EXPECT_GT(first.customers, previousOpening) << "restaurant " << r;
        previousOpening = first.customers;
    }
}

// Upgrades can be bought while the restaurant is played: unlock levels rise with the upgrade
// level and lie within the restaurant's own levels, and each step costs more than the one before.
TEST_F(Restaurants123, UpgradesCanBeBoughtInOrder) {
    struct Step {
        int cost, unlock;
    };
    for (int r = 1; r <= 3; ++r) {
        auto map = Map(r);
        auto foods = Foods(r);
        auto mechines = Mechines(r);
        ASSERT_TRUE(map && foods && mechines) << "restaurant " << r;
        const int lastLevel = PlayOrder(*map).back()->levelIndex;
        std::map<std::string, std::vector<Step>> lines;
        for (const auto& f : foods->foods)
            for (const auto& u : f->upgradeInfo)
                lines["food " + f->foodName].push_back({u.costCoins, u.unlockLevel.levelIndex});
        for (const auto& m : mechines->mechines)
            for (const auto& u : m->levelUpInfo)
                lines["machine " + m->mechineName].push_back({u.costCoins, u.unlockLevel.levelIndex});
        for (const auto& [name, steps] : lines) {
            for (size_t i = 1; i < steps.size(); ++i) {
                EXPECT_GT(steps[i].cost, steps[i - 1].cost) << "restaurant " << r << " " << name;
                EXPECT_GE(steps[i].unlock, steps[i - 1].unlock) << "restaurant " << r << " " << name;
                EXPECT_LE(steps[i].unlock, lastLevel) << "restaurant " << r << " " << name;
            }
        }
    }
}

// A box pays each kind of reward once (the reward popup keys them by kind).
TEST_F(Restaurants123, BoxRewardsNameEachKindOnce) {
    for (int r = 1; r <= 3; ++r) {
        auto map = Map(r);
        ASSERT_TRUE(map);
        for (size_t b = 0; b <= map->boxes.size(); ++b) {
            auto rewards = loader.Load<LevelBoxRewardConfig>("configs/levelboxreward/res" + std::to_string(r),
                                                             "Reward" + std::to_string(b));
            ASSERT_TRUE(rewards) << "res" << r << "/Reward" << b;
            EXPECT_FALSE(rewards->rewards.empty()) << "res" << r << "/Reward" << b;
            std::set<RewardType> kinds;
            for (const auto& reward : rewards->rewards) {
                EXPECT_TRUE(kinds.insert(reward.type).second) << "res" << r << "/Reward" << b;
                EXPECT_GT(reward.num, 0) << "res" << r << "/Reward" << b;
            }
        }
    }
}

// The second map shows its houses as coming soon: all of them lie past the playable four.
TEST_F(Restaurants123, SecondMapHousesAreComingSoon) {
    GlobalValues values(std::make_shared<ConfigLoader>(GameAssets()));
    ASSERT_EQ(values.MapCount(), 2);
    ASSERT_GT(values.RestaurantCount(1), 0);
    for (int local = 0; local < values.RestaurantCount(1); ++local)
        EXPECT_FALSE(GlobalValues::IsActiveRestaurant(values.TotalResIndex(1, local))) << "house " << local;
    for (int local = 0; local < values.RestaurantCount(0); ++local)
        EXPECT_TRUE(GlobalValues::IsActiveRestaurant(values.TotalResIndex(0, local)))
            << "restaurant " << local;
}

// A restaurant's table as a level of its last configured number sets it up (every line and
// ingredient open, machines at level 0), with instant cook on so that nothing waits.
class KitchenOf {
public:
    explicit KitchenOf(int r) : db(GameAssets()) {
        RegisterGameComponents();
        ConfigLoader::RegisterTypes();
        const std::string rs = std::to_string(r);
        ctx.FoodConfig = db.LoadConfig<FoodConfig>("configs/foods/config" + rs + "/FoodConfig");
        ctx.MechineConfig = db.LoadConfig<MechineConfig>("configs/mechines/config" + rs + "/MechineConfig");
        auto map = db.LoadConfig<MapConfig>("configs/map/Map" + rs);
        if (!ctx.FoodConfig || !ctx.MechineConfig || !map) return;
        ctx.LevelIndex = PlayOrder(*map).back()->levelIndex;
        ctx.BoostInfo.isInstantCookOn = true;
        for (const auto& f : ctx.FoodConfig->foods) ctx.FoodDatas[f->foodName] = &units[f->foodName];
        for (const auto& m : ctx.MechineConfig->mechines)
            ctx.MechineDatas[m->assetName] = &units[m->assetName];
        std::string error;
        auto tpl = db.LoadTemplate("prefabs/rusterant/Table" + rs, &error);
        if (!tpl) {
            loadError = error;
            return;
        }
        root = tpl->Instantiate(nullptr);
        table = root->GetComponent<TableMgr>();
        if (!table) return;
        table->Init();
        ctx.CurrentTable = engine::Ref<TableMgr>(table);
    }
    KitchenOf(const KitchenOf&) = delete;
    KitchenOf& operator=(const KitchenOf&) = delete;

    template <class T>
    std::vector<T*> All() const {
        std::vector<T*> out;
        Collect(root, out);
        return out;
    }

    // Hands one ingredient on the way a player would: a cooked one goes from its selection into
    // its machines and is taken off the finished one; a plain one is tapped on its selection; a
    // plate maker's own food is made by starting the maker; a drink is ready on its machine.
    bool Provide(engine::testing::Harness& h, const std::shared_ptr<const ExtendFood>& food) {
        Selection* sel = nullptr;
        for (Selection* s : All<Selection>())
            if (s->_food == food && s->gameObject()->activeInHierarchy()) sel = s;
        std::vector<CookMechine*> cooks;
        for (CookMechine* c : All<CookMechine>())
            if (c->_food == food && c->GetCurrentState() != StateID::Lock_Mechine) cooks.push_back(c);
        if (sel) {
            sel->OnClick();
            h.Step(2);
            for (CookMechine* c : cooks)
                if (c->GetCurrentState() == StateID::Comlpete_State) {
                    c->OnClick();
                    h.Step();
                    return true;
                }
            return cooks.empty();
        }
        for (PlateMaker* m : All<PlateMaker>())
            if (m->baseFood && m->baseFood->extendFoods.size() == 1 && m->baseFood->extendFoods[0] == food &&
                m->GetCurrentState() == StateID::Idle_State) {
                m->ChangeState(StateID::Cook_State);
                h.Step(2);
                return true;
            }
        // A drink brews by itself from the tier start.
        for (DrinkMechine* d : All<DrinkMechine>())
            if (d->_food == food && d->GetCurrentState() == StateID::Comlpete_State) return true;
        return false;
    }

    // A plate, box, ready dish or finished drink that holds exactly this dish.
    bool Holds(const Food& dish) const {
        for (PlateMechine* p : All<PlateMechine>())
            if (p->GetCurrentState() == StateID::Comlpete_State &&
                PlateMechine::CheckFoods(p->GetCurrentFood(), dish))
                return true;
        for (TempFood* t : All<TempFood>())
            if (t->gameObject()->activeSelf() && t->_food && PlateMechine::CheckFoods(*t->_food, dish))
                return true;
        for (DrinkMechine* d : All<DrinkMechine>()) {
            Food drink;
            drink.extendFoods = {d->_food};
            if (d->GetCurrentState() == StateID::Comlpete_State && PlateMechine::CheckFoods(drink, dish))
                return true;
        }
        return false;
    }

    void ClearPlates() {
        for (PlateMechine* p : All<PlateMechine>())
            if (p->GetCurrentState() == StateID::Comlpete_State) p->ChangeState(StateID::Idle_State);
        for (TempFood* t : All<TempFood>()) t->gameObject()->SetActive(false);
    }

    engine::AssetDatabase db;
    GlobalValues values{std::make_shared<ConfigLoader>(GameAssets())};
    SaveManager save{&values};
    GameLogic ctx{values, save, 0, 0, 0};
    std::map<std::string, UnitData> units;
    engine::GameObject* root = nullptr;
    TableMgr* table = nullptr;
    std::string loadError;

private:
    template <class T>
    static void Collect(engine::GameObject* go, std::vector<T*>& out) {
        if (!go) return;
        if (T* c = go->GetComponent<T>()) out.push_back(c);
        for (size_t i = 0; i < go->childCount(); ++i) Collect(go->GetChild(i), out);
    }
    GameContext::Override game_{GameContext{.logic = &ctx}};
};

// Every dish a customer can order is made on the restaurant's table by taps alone: each
// ingredient has a way onto the table and lands where the dish grows.
TEST(Restaurants123Kitchen, EveryDishIsMadeOnTheTable) {
    for (int r = 1; r <= 3; ++r) {
        engine::testing::Harness h;
        KitchenOf k(r);
        ASSERT_TRUE(k.table) << "Table" << r << ": " << k.loadError;
        h.Step();
        k.table->StartGame();
        h.Step(2);
        for (const auto& dish : k.ctx.FoodConfig->totalFoods) {
            const std::string where = "restaurant " + std::to_string(r) + " dish " + dish->foodName;
            for (const auto& food : dish->extendFoods)
                EXPECT_TRUE(k.Provide(h, food)) << where << ": no way to " << food->foodName;
            h.Step(2);
            EXPECT_TRUE(k.Holds(*dish)) << where << " is nowhere on the table";
            k.ClearPlates();
            h.Step();
        }
    }
}

}  // namespace
