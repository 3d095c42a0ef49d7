#pragma once
// Bundles as folders: "prefabs/popups" is assets/prefabs/popups/, its assets the files directly in
// it, found by name ("ShopPopup", "btn_green"). Built-in resources are the folder
// assets/resources/, found by their path in it ("Audios/Effect/click", "Prefabs/GoldPack").
#include <memory>
#include <string>
#include <vector>

#include "engine/Coroutine.h"
#include "engine/assets/AssetDatabase.h"

namespace engine {

class AssetBundle {
public:
    AssetBundle(AssetDatabase& db, std::string name, bool valid)
        : db_(db), name_(std::move(name)), valid_(valid) {}

    // The bundle of that name; an empty bundle (valid() false, every load null) when the name is
    // refused or no such folder exists.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& name,
                                                     AssetDatabase& db = AssetDatabase::Default());

    const std::string& name() const { return name_; }
    bool valid() const { return valid_; }

    // Null (with a warning for a broken asset, silently for a missing one) on failure.
    std::shared_ptr<const Template> LoadTemplate(const std::string& asset) const;
    std::shared_ptr<const Sprite> LoadSprite(const std::string& asset) const;
    std::vector<std::shared_ptr<const Sprite>> LoadSpriteList(const std::string& asset) const;
    std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& asset) const;
    std::shared_ptr<const TextAsset> LoadTextAsset(const std::string& asset) const;
    template <class T>
    std::shared_ptr<const T> LoadConfig(const std::string& asset) const {
        if (!valid_) return nullptr;
        std::string error;
        auto r = db_.LoadConfig<T>(PathOf(asset), &error);
        Report(asset, error, AssetDatabase::Kind::Config);
        return r;
    }
    bool Contains(const std::string& asset, AssetDatabase::Kind kind) const;
    // File names in the folder without extension, sorted, once each.
    std::vector<std::string> GetAllAssetNames() const;

    // Forgets the bundle's cached assets when unloadAllLoadedObjects is true; objects already
    // handed out stay valid either way.
    void Unload(bool unloadAllLoadedObjects);

    std::string PathOf(const std::string& asset) const { return name_ + "/" + asset; }

private:
    void Report(const std::string& asset, const std::string& error, AssetDatabase::Kind kind) const;
    AssetDatabase& db_;
    std::string name_;
    bool valid_;
};

// A background bundle load: progress grows as the folder's files are read off the main thread;
// assetBundle is set when isDone.
struct AssetBundleCreateRequest : AsyncOperation {
    std::shared_ptr<AssetBundle> assetBundle;
};
// Needs a current Runtime: a frame system of it hands over progress and the result.
std::shared_ptr<AssetBundleCreateRequest> LoadAssetBundleAsync(const std::string& name,
                                                               AssetDatabase& db = AssetDatabase::Default());

// Built-in resources (assets/resources/).
namespace Resources {
AssetBundle& Bundle();
inline std::shared_ptr<const Template> LoadTemplate(const std::string& path) {
    return Bundle().LoadTemplate(path);
}
inline std::shared_ptr<const Sprite> LoadSprite(const std::string& path) {
    return Bundle().LoadSprite(path);
}
inline std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path) {
    return Bundle().LoadAudioClip(path);
}
inline std::shared_ptr<const TextAsset> LoadTextAsset(const std::string& path) {
    return Bundle().LoadTextAsset(path);
}
template <class T>
std::shared_ptr<const T> LoadConfig(const std::string& path) {
    return Bundle().LoadConfig<T>(path);
}
}  // namespace Resources

}  // namespace engine
