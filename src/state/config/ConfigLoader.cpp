/*
 * Turns JSON configuration assets into shared, read-only config objects. RegisterTypes hands one
 * parse function per config type to the global type registry, and LoadErased asks an AssetDatabase
 * for an asset by path and type. The parsers walk the JSON through Node, which also raises the
 * errors about wrong content. Foods given by name need two passes, handled by FoodTable: their
 * slots hold null while the asset is read and are resolved at the end. A failure leaves a
 * registered parser as an AssetError and leaves LoadErased as null with lastError_ set.
 */
#include "state/config/ConfigLoader.h"

#include <fstream>
#include <initializer_list>
#include <mutex>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <stdexcept>
#include <unordered_map>

#include "engine/Log.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ConfigAssets.h"
#include "engine/assets/JsonReader.h"

using nlohmann::json;

namespace {

using Node = engine::JsonNode;

Node Root(const json& j, const std::string& where, const char* type) {
    Node n(j, where);
    if (!j.is_object()) n.Fail("expected an object");
    // The type tag may be missing, but a tag that is there has to name the expected type: a file
    // tagged Food is refused where a FoodConfig is wanted. The JSON kind is tested before get,
    // which would throw an error of its own on a non-string.
    if (auto it = j.find("type"); it != j.end() && (!it->is_string() || it->get<std::string>() != type))
        n.Fail(std::string("not a ") + type);
    return n;
}

Level ReadLevel(const Node& n) {
    n.Object({"levelIndex"});
    return Level{n.Int("levelIndex")};
}

AccountReward ReadReward(const Node& n) {
    n.Object({"type", "num"});
    AccountReward r;
    // "type" here is the reward kind, an integer, not the asset type tag.
    if (const json* t = n.Find("type"); t && !t->is_number_integer())
        n.At("type").Fail("expected an integer");
    r.type = n.Enum<RewardType>("type", static_cast<int>(RewardType::AutoFeed));
    r.num = n.Int("num");
    return r;
}

std::vector<AccountReward> ReadRewards(const Node& n, const char* key) {
    std::vector<AccountReward> out;
    n.Each(key, [&](const Node& e) { out.push_back(ReadReward(e)); });
    return out;
}

LevelPart ReadPart(const Node& n) {
    n.Object({"winTarget", "customerCount", "reward", "dishes", "defaultFoods"});
    LevelPart p;
    // Find goes before At, so a part without winTarget keeps the values a new LevelPart starts
    // with; reward below works the same way.
    if (n.Find("winTarget")) {
        Node t = n.At("winTarget");
        t.Object({"coin", "dishCount", "leaveCount", "timeLimit", "overCookedCount", "likesCount",
                  "discardCount"});
        // Filled by position: the order here has to follow the order of the members in the target
        // struct. Since they are read as plain integers, two swapped entries would compile and
        // quietly exchange their limits.
        p.winTarget = {t.Int("coin"),        t.Int("dishCount"),       t.Int("leaveCount"),
                       t.Int("timeLimit"),   t.Int("overCookedCount"), t.Int("likesCount"),
                       t.Int("discardCount")};
    }
    p.customerCount = n.Int("customerCount");
    if (n.Find("reward")) {
        Node r = n.At("reward");
        r.Object({"hasKey", "extraCoin"});
        p.reward = {r.Bool("hasKey"), r.Int("extraCoin")};
    }
    n.Each("dishes", [&](const Node& d) {
        d.Object({"foodIndex", "count"});
        p.dishes.emplace_back(d.Int("foodIndex"), d.Int("count"));
    });
    n.Each("defaultFoods", [&](const Node& d) {
        d.Object({"defaultFoods"});
        DefaultFoods df;
        d.Each("defaultFoods", [&](const Node& f) {
            if (!f.json().is_string()) f.Fail("expected a dish name");
            df.defaultFoods.push_back(f.json().get<std::string>());
        });
        p.defaultFoods.push_back(std::move(df));
    });
    return p;
}

LevelConfig ReadLevelConfig(const Node& n) {
    n.Object({"levelIndex", "levelParts", "isRepeat"});
    LevelConfig c;
    c.levelIndex = n.Int("levelIndex");
    c.isRepeat = n.Bool("isRepeat");
    if (n.Find("levelParts")) {
        // Drops any parts a new LevelConfig starts with, so the read ones replace them instead of
        // following them. Without the key those initial parts stay.
        c.levelParts.clear();
        n.Each("levelParts", [&](const Node& p) { c.levelParts.push_back(ReadPart(p)); });
    }
    return c;
}

std::vector<LevelConfig> ReadLevels(const Node& n) {
    std::vector<LevelConfig> out;
    n.Each("configs", [&](const Node& c) { out.push_back(ReadLevelConfig(c)); });
    return out;
}

ExtendFood ReadFood(const Node& n) {
    n.Object({"foodName", "upgradeInfo"});
    ExtendFood f;
    f.foodName = n.String("foodName");
    if (f.foodName.empty()) n.Fail("a food needs a foodName");
    n.Each("upgradeInfo", [&](const Node& u) {
        u.Object({"costCoins", "rewardExp", "rewardCoins", "unlockLevel", "icon"});
        FoodUpgrade up;
        up.costCoins = u.Int("costCoins");
        up.rewardExp = u.Int("rewardExp");
        up.rewardCoins = u.Int("rewardCoins");
        if (u.Find("unlockLevel")) up.unlockLevel = ReadLevel(u.At("unlockLevel"));
        up.icon = u.String("icon");
        f.upgradeInfo.push_back(std::move(up));
    });
    return f;
}

MechineInfo ReadMechine(const Node& n, const std::string& assetName) {
    n.Object({"assetName", "mechineName", "levelUpInfo"});
    MechineInfo m;
    m.mechineName = n.String("mechineName");
    // The name is chosen in three steps: the assetName field, else the name handed in by the
    // caller, else mechineName. A machine written in place with mechineName oven and no assetName
    // thus gets oven for both.
    m.assetName = n.String("assetName", assetName.empty() ? m.mechineName : assetName);
    if (m.assetName.empty()) n.Fail("a machine needs a mechineName");
    n.Each("levelUpInfo", [&](const Node& u) {
        u.Object({"costCoins", "rewardExp", "seconds", "count", "unlockLevel", "icon"});
        MechineLevelUp up;
        up.costCoins = u.Int("costCoins");
        up.rewardExp = u.Int("rewardExp");
        up.seconds = u.Int("seconds");
        up.count = u.Int("count");
        if (u.Find("unlockLevel")) up.unlockLevel = ReadLevel(u.At("unlockLevel"));
        up.icon = u.String("icon");
        m.levelUpInfo.push_back(std::move(up));
    });
    return m;
}

std::string LastPart(const std::string& path) {
    // Works without a slash too: rfind then gives npos, and npos + 1 wraps to 0, so the whole path
    // is returned; a/b/oven gives oven.
    return path.substr(path.rfind('/') + 1);
}

// The foods of one food configuration: one object per name. A food is written in place, or named:
// a name is a food written elsewhere in the same asset, else the sibling ExtendFood asset.
class FoodTable {
public:
    explicit FoodTable(engine::ConfigContext& ctx) : ctx_(ctx) {}

    std::shared_ptr<const ExtendFood> Define(const Node& n) {
        auto f = std::make_shared<const ExtendFood>(ReadFood(n));
        // emplace leaves the first entry in place and reports false for a repeated name, which is
        // an error even if both foods are alike.
        if (!byName_.emplace(f->foodName, f).second) n.Fail("food \"" + f->foodName + "\" is defined twice");
        return f;
    }
    // Named foods are resolved once the whole asset is read; Use leaves a slot to fill.
    void Use(const Node& n, std::vector<std::shared_ptr<const ExtendFood>>& list) {
        if (n.json().is_object()) {
            list.push_back(Define(n));
            return;
        }
        if (!n.json().is_string()) n.Fail("expected a food name or a food");
        // List and index are stored instead of the address of the slot, because later foods may
        // make the vector move its elements. The vector object itself has to stay where it is
        // until ResolveAll.
        pending_.push_back({n.json().get<std::string>(), n.path(), &list, list.size()});
        list.push_back(nullptr);
    }
    void ResolveAll() {
        for (const auto& p : pending_) (*p.list)[p.index] = Resolve(p.name, p.path);
    }

private:
    std::shared_ptr<const ExtendFood> Resolve(const std::string& name, const std::string& path) {
        // A food of this asset wins over a sibling asset with the same name. This holds for foods
        // defined further down as well, because the lookup waits until reading is over.
        if (auto it = byName_.find(name); it != byName_.end()) return it->second;
        try {
            auto f = ctx_.Load<ExtendFood>(name);
            // Kept so that a second use of the name gets the same object without another load.
            // Define has no more calls by now, so the entry cannot set off its duplicate test.
            byName_.emplace(name, f);
            return f;
        } catch (const std::exception&) {
            throw std::runtime_error(path + ": no food named \"" + name + "\"");
        }
    }
    struct Pending {
        std::string name, path;
        std::vector<std::shared_ptr<const ExtendFood>>* list;
        size_t index;
    };
    engine::ConfigContext& ctx_;
    std::vector<Pending> pending_;
    std::unordered_map<std::string, std::shared_ptr<const ExtendFood>> byName_;
};

}  // namespace

std::shared_ptr<const MapListConfig> ParseMapListConfig(const json& j, const std::string& where,
                                                        engine::ConfigContext& ctx) {
    (void)ctx;
    Node n = Root(j, where, "MapListConfig");
    n.Object({"restaurants"});
    auto c = std::make_shared<MapListConfig>();
    n.Each("restaurants", [&](const Node& r) {
        // get would turn 2.5 into 2 or true into 1 without complaint, so the kind is tested first.
        if (!r.json().is_number_integer()) r.Fail("expected an integer");
        c->restaurants.push_back(r.json().get<int>());
    });
    return c;
}

std::shared_ptr<const MapConfig> ParseMapConfig(const json& j, const std::string& where,
                                                engine::ConfigContext& ctx) {
    (void)ctx;
    Node n = Root(j, where, "MapConfig");
    n.Object({"rusteruantName", "paitionTime", "totalKeyCount", "bg", "configs", "boxes"});
    auto c = std::make_shared<MapConfig>();
    c->rusteruantName = n.String("rusteruantName");
    c->paitionTime = n.Float("paitionTime");
    c->totalKeyCount = n.Int("totalKeyCount");
    c->bg = n.String("bg");
    // The order of these levels and of the boxes below matters to saved games: TierCounter counts
    // a position through configs and then through the boxes, so inserting a level in the middle of
    // a list makes the saved counters after it belong to other levels.
    c->configs = ReadLevels(n);
    n.Each("boxes", [&](const Node& b) {
        b.Object({"totalKeyCount", "configs"});
        c->boxes.push_back({b.Int("totalKeyCount"), ReadLevels(b)});
    });
    return c;
}

std::shared_ptr<const ExtendFood> ParseExtendFood(const json& j, const std::string& where,
                                                  engine::ConfigContext&) {
    return std::make_shared<const ExtendFood>(ReadFood(Root(j, where, "ExtendFood")));
}

std::shared_ptr<const FoodConfig> ParseFoodConfig(const json& j, const std::string& where,
                                                  engine::ConfigContext& ctx) {
    Node n = Root(j, where, "FoodConfig");
    n.Object({"foods", "totalFoods"});
    // One table serves both lists, so a dish can name a food written under foods, and the reverse,
    // whichever comes first in the asset.
    FoodTable table(ctx);
    auto c = std::make_shared<FoodConfig>();
    n.Each("foods", [&](const Node& e) { table.Use(e, c->foods); });
    // Dishes are held by pointer, so their food lists stay put while more dishes are read.
    std::vector<std::shared_ptr<Food>> dishes;
    n.Each("totalFoods", [&](const Node& e) {
        auto d = std::make_shared<Food>();
        if (e.json().is_string()) {
            // A sibling Food asset; its foods are that asset's own (sibling ExtendFood assets).
            try {
                c->totalFoods.push_back(ctx.Load<Food>(e.json().get<std::string>()));
            } catch (const std::exception& ex) {
                e.Fail(ex.what());
            }
            return;
        }
        e.Object({"foodName", "extendFoods"});
        d->foodName = e.String("foodName");
        e.Each("extendFoods", [&](const Node& f) { table.Use(f, d->extendFoods); });
        c->totalFoods.push_back(d);
    });
    // Fills the null slots through the stored list addresses; returning without it would hand out
    // lists with null foods. It comes after both lists because a name may refer to a food defined
    // at the end.
    table.ResolveAll();
    return c;
}

std::shared_ptr<const Food> ParseFood(const json& j, const std::string& where, engine::ConfigContext& ctx) {
    Node n = Root(j, where, "Food");
    n.Object({"foodName", "extendFoods"});
    FoodTable table(ctx);
    auto d = std::make_shared<Food>();
    d->foodName = n.String("foodName");
    n.Each("extendFoods", [&](const Node& f) { table.Use(f, d->extendFoods); });
    table.ResolveAll();
    return d;
}

std::shared_ptr<const MechineInfo> ParseMechineInfo(const json& j, const std::string& where,
                                                    engine::ConfigContext& ctx) {
    return std::make_shared<const MechineInfo>(
        ReadMechine(Root(j, where, "MechineInfo"), LastPart(ctx.assetPath())));
}

std::shared_ptr<const MechineConfig> ParseMechineConfig(const json& j, const std::string& where,
                                                        engine::ConfigContext& ctx) {
    Node n = Root(j, where, "MechineConfig");
    n.Object({"mechines"});
    auto c = std::make_shared<MechineConfig>();
    std::set<std::string> names;
    n.Each("mechines", [&](const Node& e) {
        std::shared_ptr<const MechineInfo> m;
        if (e.json().is_string()) {
            try {
                m = ctx.Load<MechineInfo>(e.json().get<std::string>());
            } catch (const std::exception& ex) {
                // m is still null here and the code below reads its assetName, so this relies on
                // Fail leaving by an exception.
                e.Fail(ex.what());
            }
        } else {
            m = std::make_shared<const MechineInfo>(ReadMechine(e, ""));
        }
        // One set covers machines loaded by name and those written in place, so the two forms
        // cannot both bring in the same machine. The test uses assetName; two machines may share a
        // mechineName.
        if (!names.insert(m->assetName).second) e.Fail("machine \"" + m->assetName + "\" is defined twice");
        c->mechines.push_back(std::move(m));
    });
    return c;
}

namespace {
// Reads the fields common to the three task lists. It does not touch type, because that key stands
// for a different enum in eventTasks and boostTasks and is not read for resTasks.
void ReadTaskBase(const Node& n, TaskBase& t) {
    t.introStr = n.String("introStr");
    t.taskIcon = n.String("taskIcon");
    t.target = n.Int("target");
    t.rewards = ReadRewards(n, "rewards");
}
}  // namespace

std::shared_ptr<const TaskConfig> ParseTaskConfig(const json& j, const std::string& where,
                                                  engine::ConfigContext& ctx) {
    (void)ctx;
    Node n = Root(j, where, "TaskConfig");
    n.Object({"eventTasks", "boostTasks", "resTasks"});
    auto c = std::make_shared<TaskConfig>();
    // Inside a task "type" is its kind (an integer), not an asset tag.
    n.Each("eventTasks", [&](const Node& e) {
        e.Object({"introStr", "taskIcon", "target", "rewards", "type"});
        EventTask t;
        ReadTaskBase(e, t);
        t.type = e.Enum<TaskType>("type", static_cast<int>(TaskType::CollectDishInDishLevel));
        c->eventTasks.push_back(std::move(t));
    });
    n.Each("boostTasks", [&](const Node& e) {
        e.Object({"introStr", "taskIcon", "target", "rewards", "type", "unlockLevel"});
        BoostTask t;
        ReadTaskBase(e, t);
        t.type = e.Enum<BoostType>("type", static_cast<int>(BoostType::ExtraChance));
        t.unlockLevel = e.Int("unlockLevel");
        c->boostTasks.push_back(std::move(t));
    });
    n.Each("resTasks", [&](const Node& e) {
        e.Object({"introStr", "taskIcon", "target", "rewards", "resIndex"});
        ResTask t;
        ReadTaskBase(e, t);
        t.resIndex = e.Int("resIndex");
        c->resTasks.push_back(std::move(t));
    });
    return c;
}

std::shared_ptr<const KeyPackConfig> ParseKeyPackConfig(const json& j, const std::string& where,
                                                        engine::ConfigContext& ctx) {
    (void)ctx;
    Node n = Root(j, where, "KeyPackConfig");
    n.Object({"items"});
    auto c = std::make_shared<KeyPackConfig>();
    n.Each("items", [&](const Node& e) {
        e.Object({"targetKeys", "icon", "rewards"});
        c->items.push_back({e.Int("targetKeys"), e.String("icon"), ReadRewards(e, "rewards")});
    });
    return c;
}

std::shared_ptr<const LevelBoxRewardConfig> ParseLevelBoxRewardConfig(const json& j, const std::string& where,
                                                                      engine::ConfigContext& ctx) {
    (void)ctx;
    Node n = Root(j, where, "LevelBoxRewardConfig");
    n.Object({"rewards"});
    auto c = std::make_shared<LevelBoxRewardConfig>();
    c->rewards = ReadRewards(n, "rewards");
    return c;
}

namespace {

template <class T>
void RegisterOne(const char* name,
                 std::shared_ptr<const T> (*parse)(const json&, const std::string&, engine::ConfigContext&)) {
    // parse is captured by copy: the registry keeps the lambda after this function has returned,
    // so a reference would dangle.
    engine::ConfigTypes::Instance().Register<T>(name,
                                                [parse](const engine::Json& j, engine::ConfigContext& ctx) {
                                                    try {
                                                        return parse(j, ctx.assetPath() + ".json", ctx);
                                                    } catch (const engine::AssetError&) {
                                                        // Has to stand before the wider handler: an
                                                        // AssetError, for instance from a nested load,
                                                        // passes through as it is, while other exceptions
                                                        // are turned into one with their message kept.
                                                        throw;
                                                    } catch (const std::exception& e) {
                                                        throw engine::AssetError(e.what());
                                                    }
                                                });
}

}  // namespace

void ConfigLoader::RegisterTypes() {
    static std::once_flag once;
    // Both constructors come here, and the flag makes later calls do nothing, also with several
    // threads. If a registration throws, call_once leaves the flag unset and the next loader tries
    // again.
    std::call_once(once, [] {
        RegisterOne<MapListConfig>("MapListConfig", ParseMapListConfig);
        RegisterOne<MapConfig>("MapConfig", ParseMapConfig);
        RegisterOne<ExtendFood>("ExtendFood", ParseExtendFood);
        RegisterOne<Food>("Food", ParseFood);
        RegisterOne<FoodConfig>("FoodConfig", ParseFoodConfig);
        RegisterOne<MechineInfo>("MechineInfo", ParseMechineInfo);
        RegisterOne<MechineConfig>("MechineConfig", ParseMechineConfig);
        RegisterOne<TaskConfig>("TaskConfig", ParseTaskConfig);
        RegisterOne<KeyPackConfig>("KeyPackConfig", ParseKeyPackConfig);
        RegisterOne<LevelBoxRewardConfig>("LevelBoxRewardConfig", ParseLevelBoxRewardConfig);
    });
}

ConfigLoader::ConfigLoader() {
    RegisterTypes();
}

ConfigLoader::ConfigLoader(std::filesystem::path root)
    : owned_(std::make_unique<engine::AssetDatabase>(std::move(root))) {
    RegisterTypes();
}

// The game's database follows the assets folder, which tests and the command line may move.
engine::AssetDatabase& ConfigLoader::db() {
    return owned_ ? *owned_ : engine::AssetDatabase::Default();
}

// Defined here, where AssetDatabase is a complete type, because owned_ has to delete it.
ConfigLoader::~ConfigLoader() = default;

std::shared_ptr<const void> ConfigLoader::LoadErased(const std::string& bundle, const std::string& name,
                                                     std::type_index type) {
    // Lets a caller tell two kinds of null apart: with lastError_ empty the asset is absent or its
    // name refused, with text in it the asset exists but could not be loaded. An old message left
    // standing would blur the two.
    lastError_.clear();
    const std::string path = bundle + "/" + name;
    // A name that is refused, or an asset that is not there, is "none" without complaint: the map
    // list is read until the first missing one.
    if (!engine::AssetDatabase::CheckName(path).empty() ||
        !db().Exists(path, engine::AssetDatabase::Kind::Config))
        return nullptr;
    std::string error;
    auto asset = db().LoadConfigErased(path, type, &error);
    if (!asset) {
        lastError_ = error;
        engine::Log::Error(error);
    }
    return asset;
}

void ConfigLoader::UnloadBundle(const std::string& bundle) {
    // A loader without a root of its own works on the shared default database, so the call reaches
    // beyond this loader; the same goes for UnloadAll.
    db().Unload(bundle);
}
void ConfigLoader::UnloadAll() {
    db().UnloadAll();
}
