#pragma once
// Configuration assets: JSON files {"type": "FoodConfig", ...} read by a parser registered once
// per C++ type. Loaded through AssetDatabase::LoadConfig<T>(path) (or a bundle), cached by path.
//
//   engine::ConfigTypes::Instance().Register<FoodConfig>("FoodConfig",
//       [](const engine::Json& j, engine::ConfigContext& ctx) {
//           auto c = std::make_shared<FoodConfig>();
//           for (auto& name : j.at("foods"))            // "Burger": the asset Burger.json beside this one
//               c->foods.push_back(ctx.Load<ExtendFood>(name.get<std::string>()));
//           return c;
//       });
//
// Sharing: an asset referenced from several files (a food used by several dishes) is loaded once,
// so both hold the same object; records written inline can be shared by key with Intern.
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>

#include "engine/assets/ComponentRegistry.h"

namespace engine {

class AssetDatabase;

class ConfigContext {
public:
    ConfigContext(AssetDatabase& db, std::string assetPath) : db_(db), assetPath_(std::move(assetPath)) {}
    const std::string& assetPath() const { return assetPath_; }
    // Throws AssetError naming the file and the JSON path.
    [[noreturn]] void Fail(const std::string& jsonPath, const std::string& message) const;

    // Another configuration asset; a bare name is a sibling of this file.
    template <class T>
    std::shared_ptr<const T> Load(const std::string& name) {
        return std::static_pointer_cast<const T>(LoadErased(name, typeid(T)));
    }
    std::shared_ptr<const Sprite> LoadSprite(const std::string& name);
    // One object per key (and type) within this file's folder, made by make on first use.
    template <class T>
    std::shared_ptr<const T> Intern(const std::string& key,
                                    const std::function<std::shared_ptr<const T>()>& make) {
        return std::static_pointer_cast<const T>(
            InternErased(key, typeid(T), [&] { return std::static_pointer_cast<const void>(make()); }));
    }

private:
    std::shared_ptr<const void> LoadErased(const std::string& name, std::type_index type);
    std::shared_ptr<const void> InternErased(const std::string& key, std::type_index type,
                                             const std::function<std::shared_ptr<const void>()>& make);
    AssetDatabase& db_;
    std::string assetPath_;
};

template <class T>
using ConfigParser = std::function<std::shared_ptr<const T>(const Json&, ConfigContext&)>;

class ConfigTypes {
public:
    struct Entry {
        std::string name;
        std::type_index type = typeid(void);
        std::function<std::shared_ptr<const void>(const Json&, ConfigContext&)> parse;
    };
    static ConfigTypes& Instance();

    template <class T>
    void Register(std::string typeName, ConfigParser<T> parse) {
        Entry e;
        e.name = typeName;
        e.type = typeid(T);
        e.parse = [parse = std::move(parse)](const Json& j, ConfigContext& ctx) {
            return std::static_pointer_cast<const void>(parse(j, ctx));
        };
        Put(std::move(e));
    }
    const Entry* Find(std::type_index type) const;
    const Entry* Find(std::string_view name) const;

private:
    void Put(Entry e);
    std::map<std::string, Entry, std::less<>> byName_;
    std::unordered_map<std::type_index, std::string> byType_;
};

}  // namespace engine
