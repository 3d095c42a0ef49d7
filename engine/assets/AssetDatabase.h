#pragma once
// Finds and caches the game's data under the assets folder. Every asset has a path under it
// without extension ("prefabs/popups/ShopPopup", "common/btn_green", "resources/Audios/Effect/click");
// the kind asked for picks the extension:
//   template      .json                 (node trees, engine/assets/TEMPLATES.md)
//   sprite        .svg, .png            (+ optional "<name>.meta.json": border, pivot)
//   sprite list   a folder of sprites, in natural name order ("coin_2" before "coin_10")
//   audio clip    .wav, .ogg, .mp3
//   text asset    .txt, .csv, .json, or the bare name
//   config asset  .json with "type" naming a registered configuration type (ConfigAssets.h)
// The same path gives the same object while it stays cached, so assets compare by pointer.
//
// Names are checked before they touch the disk: relative, no "." or ".." parts, no empty parts,
// no backslashes, and nothing that leaves the assets folder through a link.
//
// Loading templates creates components, so it needs a current engine::Runtime (main thread).
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/GameObject.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/ComponentRegistry.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"

namespace engine {

class Runtime;
class Scene;

// A loaded template: a detached prototype tree that instances are copied from.
class Template {
public:
    Template(std::string assetPath, std::unique_ptr<GameObject> root)
        : assetPath_(std::move(assetPath)), root_(std::move(root)) {}
    const std::string& assetPath() const { return assetPath_; }
    const GameObject& root() const { return *root_; }
    // A copy named "X(Clone)" under parent (nullptr: a root of the active scene).
    GameObject* Instantiate(GameObject* parent = nullptr, bool worldPositionStays = false) const;
    size_t nodeCount() const;

private:
    std::string assetPath_;
    std::unique_ptr<GameObject> root_;
};

class AssetDatabase {
public:
    explicit AssetDatabase(std::filesystem::path root);
    ~AssetDatabase();
    AssetDatabase(const AssetDatabase&) = delete;
    AssetDatabase& operator=(const AssetDatabase&) = delete;

    // The game's database, rooted at Paths::AssetsPath().
    static AssetDatabase& Default();

    const std::filesystem::path& root() const { return root_; }
    // Moves to another folder and forgets everything cached.
    void SetRoot(std::filesystem::path root);

    // Why a name is refused (empty when it is fine).
    static std::string CheckName(std::string_view name);

    // Each returns null on failure and, when error is given, says why (file and JSON path).
    std::shared_ptr<const Template> LoadTemplate(const std::string& path, std::string* error = nullptr);
    std::shared_ptr<const Sprite> LoadSprite(const std::string& path, std::string* error = nullptr);
    std::vector<std::shared_ptr<const Sprite>> LoadSpriteList(const std::string& path,
                                                              std::string* error = nullptr);
    std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& path, std::string* error = nullptr);
    std::shared_ptr<const TextAsset> LoadTextAsset(const std::string& path, std::string* error = nullptr);
    template <class T>
    std::shared_ptr<const T> LoadConfig(const std::string& path, std::string* error = nullptr) {
        return std::static_pointer_cast<const T>(LoadConfigErased(path, typeid(T), error));
    }
    std::shared_ptr<const void> LoadConfigErased(const std::string& path, std::type_index type,
                                                 std::string* error);

    // Whether a file of that kind exists for the path (no loading, no errors).
    enum class Kind { Template, Sprite, SpriteList, AudioClip, TextAsset, Config };
    bool Exists(const std::string& path, Kind kind) const;

    // Forgets cached assets under a folder ("prefabs/popups"); objects handed out stay valid.
    void Unload(const std::string& folder);
    void UnloadAll();

    // Scenes are templates "scenes/<name>" whose root's children become the scene's roots; the
    // unnamed first scene is "scenes/Entry".
    static std::string ScenePath(const std::string& sceneName);
    bool BuildScene(const std::string& sceneName, Scene& scene, std::string* error = nullptr);
    // Makes rt.LoadScene / LoadSceneAsync build scenes from this database.
    void InstallSceneLoader(Runtime& rt);

    // Internal (the template loader and configuration contexts); throw AssetError.
    std::shared_ptr<const Template> TemplateOrThrow(const std::string& path);
    std::shared_ptr<const Sprite> SpriteOrThrow(const std::string& path);
    std::vector<std::shared_ptr<const Sprite>> SpriteListOrThrow(const std::string& path);
    std::shared_ptr<const AudioClip> AudioClipOrThrow(const std::string& path);
    std::shared_ptr<const TextAsset> TextAssetOrThrow(const std::string& path);
    std::shared_ptr<const void> ConfigOrThrow(const std::string& path, std::type_index type);
    std::shared_ptr<const void> Intern(const std::string& folder, std::type_index type,
                                       const std::string& key,
                                       const std::function<std::shared_ptr<const void>()>& make);
    // A reference written inside the asset at fromPath: a bare name is a sibling of it, a name
    // with a slash is a path from the assets root.
    static std::string Resolve(const std::string& fromPath, const std::string& ref);
    std::optional<std::filesystem::path> FindFile(const std::string& path, Kind kind) const;
    bool Inside(const std::filesystem::path& p) const;

private:
    std::filesystem::path Checked(const std::string& path) const;
    using Key = std::pair<std::string, std::type_index>;
    template <class T, class Make>
    std::shared_ptr<const T> Cached(const Key& key, Make&& make);
    std::shared_ptr<const Template> BuildTemplateFile(const std::string& path);
    std::shared_ptr<const Sprite> ReadSprite(const std::string& path);
    std::shared_ptr<const void> ReadConfig(const std::string& path, std::type_index type);
    std::filesystem::path root_;
    std::map<Key, std::shared_ptr<const void>> cache_;
    std::map<std::tuple<std::string, std::type_index, std::string>, std::shared_ptr<const void>> interned_;
    std::set<std::string> loading_;  // templates being built, to catch a template that includes itself
};

}  // namespace engine
