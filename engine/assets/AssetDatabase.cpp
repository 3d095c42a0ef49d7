/*
 * Turns asset names into files under one root, reads them and keeps the results in a cache keyed
 * by path and type. The OrThrow methods do the work and throw with the file named; the Load
 * methods wrap them and return null or an empty list with the error text. Templates and
 * configurations stay marked in loading_ while they are built, which turns a circular reference
 * into an error instead of endless recursion. Configuration readers call back into the same
 * database through ConfigContext, and scenes are copies of a cached template's children.
 */
#include "engine/assets/AssetDatabase.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/Log.h"
#include "engine/Paths.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/BoundedJson.h"
#include "engine/assets/ConfigAssets.h"
#include "engine/assets/EngineComponents.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/TemplateBuilder.h"

namespace engine {
namespace fs = std::filesystem;
using assetfiles::EndsSvg;
using assetfiles::Folder;
using assetfiles::ImageSize;
using assetfiles::LastPart;
using assetfiles::NaturalLess;
using assetfiles::ReadText;

namespace {

using OJson = nlohmann::ordered_json;

// Empty types whose typeid fills the second half of a cache key, so a sprite and a text asset with
// the same path get separate entries. Configurations use their own registered type there.
struct TemplateTag {};
struct SpriteTag {};
struct SpriteListTag {};
struct AudioTag {};
struct TextTag {};

// The order is a priority, since FindFile takes the first match: with both "btn.svg" and "btn.png"
// present, "btn" is the SVG. The empty extension comes last for text, so a full file name works
// once the other endings have failed.
const std::vector<const char*>& Extensions(AssetDatabase::Kind kind) {
    static const std::vector<const char*> tmpl{".json"}, sprite{".svg", ".png"},
        audio{".wav", ".ogg", ".mp3"}, text{".txt", ".csv", ".json", ""}, none{};
    switch (kind) {
        case AssetDatabase::Kind::Template:
        case AssetDatabase::Kind::Config:
            return tmpl;
        case AssetDatabase::Kind::Sprite:
            return sprite;
        case AssetDatabase::Kind::AudioClip:
            return audio;
        case AssetDatabase::Kind::TextAsset:
            return text;
        case AssetDatabase::Kind::SpriteList:
            return none;
    }
    return none;
}

}  // namespace

GameObject* Template::Instantiate(GameObject* parent, bool worldPositionStays) const {
    // The engine:: qualifier is needed because the member of the same name hides the free
    // function.
    return engine::Instantiate(*root_, parent, worldPositionStays);
}

size_t Template::nodeCount() const {
    size_t n = 0;
    // An explicit stack keeps deep trees from using up the call stack. The root is counted too, so
    // a tree without children gives 1.
    std::vector<const GameObject*> stack{root_.get()};
    while (!stack.empty()) {
        const GameObject* g = stack.back();
        stack.pop_back();
        ++n;
        for (auto& c : g->children()) stack.push_back(c.get());
    }
    return n;
}

AssetDatabase::AssetDatabase(fs::path root) : root_(std::move(root)) {
    RegisterEngineComponents();
}
AssetDatabase::~AssetDatabase() = default;

AssetDatabase& AssetDatabase::Default() {
    // Never destroyed: cached prototypes hold objects that must not outlive the handle table.
    static AssetDatabase* db = new AssetDatabase(Paths::AssetsPath());
    // The assets path is compared on every call, so a later change to it moves the database and
    // drops what was cached from the old folder.
    if (db->root_ != Paths::AssetsPath()) db->SetRoot(Paths::AssetsPath());
    return *db;
}

void AssetDatabase::SetRoot(fs::path root) {
    root_ = std::move(root);
    // Cache keys hold paths relative to the root, so entries from the old folder would otherwise
    // be returned for files in the new one.
    UnloadAll();
}

std::string AssetDatabase::CheckName(std::string_view name) {
    if (name.empty()) return "empty asset name";
    if (name.front() == '/' || name.front() == '~') return "absolute asset name '" + std::string(name) + "'";
    if (name.find('\\') != std::string_view::npos)
        return "backslash in asset name '" + std::string(name) + "'";
    if (name.find('\0') != std::string_view::npos) return "NUL in asset name";
    size_t start = 0;
    // The test is <= so that a trailing slash is caught. For "a/" the size is 2: the first part is
    // "a", start becomes 2, and one more pass finds an empty part. For "a/b" start ends at 4, past
    // the size of 3, and the loop stops.
    while (start <= name.size()) {
        size_t end = name.find('/', start);
        if (end == std::string_view::npos) end = name.size();
        std::string_view part = name.substr(start, end - start);
        if (part.empty()) return "empty part in asset name '" + std::string(name) + "'";
        if (part == "." || part == "..")
            return "'" + std::string(part) + "' in asset name '" + std::string(name) + "'";
        start = end + 1;
    }
    return {};
}

// Checks the text of the name only; links are checked in FindFile through Inside. Loaders call it
// for the exception and ignore the path it returns.
fs::path AssetDatabase::Checked(const std::string& path) const {
    if (std::string why = CheckName(path); !why.empty()) throw AssetError(why);
    return root_ / path;
}

// From "prefabs/popups/Shop", the reference "title" becomes "prefabs/popups/title", while
// "common/btn" stays as it is. The result is not checked here; the loader that receives it does
// that.
std::string AssetDatabase::Resolve(const std::string& fromPath, const std::string& ref) {
    if (ref.find('/') != std::string::npos) return ref;
    std::string folder = Folder(fromPath);
    return folder.empty() ? ref : folder + "/" + ref;
}

bool AssetDatabase::Inside(const fs::path& p) const {
    // A link may not lead out of the assets folder.
    std::error_code ec;
    // Both sides are resolved, so an assets folder that is itself reached through a link still
    // matches its own files.
    fs::path canon = fs::weakly_canonical(p, ec), rootCanon = fs::weakly_canonical(root_, ec);
    // Compares whole path components, not characters, so "/data/assets2/x" does not count as
    // inside "/data/assets". The path is inside when the root's components run out first.
    auto [a, b] = std::mismatch(rootCanon.begin(), rootCanon.end(), canon.begin(), canon.end());
    return a == rootCanon.end();
}

std::optional<fs::path> AssetDatabase::FindFile(const std::string& path, Kind kind) const {
    // A refused name counts as not found instead of throwing, which lets Exists take any string.
    if (!CheckName(path).empty()) return std::nullopt;
    std::error_code ec;
    fs::path base = root_ / path;
    auto inside = [this](const fs::path& p) { return Inside(p); };
    if (kind == Kind::SpriteList) {
        if (fs::is_directory(base, ec) && inside(base)) return base;
        return std::nullopt;
    }
    for (const char* ext : Extensions(kind)) {
        fs::path p = base;
        // Appends text instead of replacing an extension, so the template "x.anim" looks for
        // "x.anim.json" and not "x.json".
        p += ext;
        // A file that leads outside the root is passed over, and the next extension is still
        // tried.
        if (fs::is_regular_file(p, ec) && inside(p)) return p;
    }
    return std::nullopt;
}

bool AssetDatabase::Exists(const std::string& path, Kind kind) const {
    return FindFile(path, kind).has_value();
}

namespace {
// Marks a template or configuration as being built; meeting it again while it is means it
// refers to itself.
class Loading {
public:
    Loading(std::set<std::string>& set, const std::string& path, const char* cycle) : set_(set), path_(path) {
        // When this throws, the object was never constructed and its destructor does not run, so
        // the mark set by the outer build of the same path stays in place.
        if (!set_.insert(path_).second) throw AssetError(path_ + ".json: " + cycle);
    }
    // Runs during unwinding as well, so a build that failed can be tried again.
    ~Loading() { set_.erase(path_); }
    Loading(const Loading&) = delete;
    Loading& operator=(const Loading&) = delete;

private:
    std::set<std::string>& set_;
    std::string path_;
};
}  // namespace

// One cache for every loader: an asset is read once per name and kind, until unloaded.
template <class T, class Make>
std::shared_ptr<const T> AssetDatabase::Cached(const Key& key, Make&& make) {
    // The stored pointer has lost its type; the cast relies on callers pairing one T with the type
    // in the key.
    if (auto it = cache_.find(key); it != cache_.end()) return std::static_pointer_cast<const T>(it->second);
    // Making an asset may load others and fill the cache on the way, so the entry is stored only
    // afterwards. If make throws, nothing is stored and the next request tries again.
    std::shared_ptr<const T> asset = make();
    cache_[key] = asset;
    return asset;
}

std::shared_ptr<const Template> AssetDatabase::TemplateOrThrow(const std::string& path) {
    return Cached<Template>({path, typeid(TemplateTag)}, [&] { return BuildTemplateFile(path); });
}

std::shared_ptr<const Template> AssetDatabase::BuildTemplateFile(const std::string& path) {
    // FindFile would report a bad name as a missing file; checking first gives the error that says
    // what is wrong with the name.
    Checked(path);
    auto file = FindFile(path, Kind::Template);
    if (!file) throw AssetError("no template '" + path + "' (" + path + ".json)");
    // The mark lasts until the tree is complete. If building A asks for B and B asks for A, the
    // cache holds neither yet, so A arrives here a second time and the insert fails.
    const Loading loading(loading_, path, "the template includes itself");
    auto text = ReadText(*file);
    if (!text) throw AssetError(path + ".json: cannot be read");
    // Ordered, so components are added and fields bound in the order they are written.
    OJson doc;
    try {
        doc = ParseBoundedJson<OJson>(*text);
    } catch (const OJson::parse_error& e) {
        throw AssetError(path + ".json: " + e.what());
    } catch (const JsonTooDeep& e) {
        throw AssetError(path + ".json: " + e.what());
    }
    return std::make_shared<const Template>(path, BuildTemplate(*this, path, doc));
}

std::shared_ptr<const Sprite> AssetDatabase::SpriteOrThrow(const std::string& path) {
    return Cached<Sprite>({path, typeid(SpriteTag)}, [&] { return ReadSprite(path); });
}

std::shared_ptr<const Sprite> AssetDatabase::ReadSprite(const std::string& path) {
    Checked(path);
    auto file = FindFile(path, Kind::Sprite);
    if (!file) throw AssetError("no sprite '" + path + "' (" + path + ".svg or .png)");
    auto s = std::make_shared<Sprite>();
    s->name = LastPart(path);
    s->assetPath = path;
    s->path = *file;
    s->isSvg = file->extension() == ".svg";
    s->size = ImageSize(*file, s->isSvg);
    // A cut-off download or copy draws nothing; say which file it is.
    if (s->isSvg && !EndsSvg(*file)) throw AssetError(path + ".svg: truncated (no closing </svg>)");
    fs::path meta = root_ / (path + ".meta.json");
    std::error_code ec;
    // This path is put together by hand and not by FindFile, so the link check has to be repeated
    // for it.
    if (fs::exists(meta, ec) && !Inside(meta))
        throw AssetError(path + ".meta.json: leads out of the assets folder");
    if (auto text = ReadText(meta)) {
        // A failed parse gives a discarded value, which is not an object, so the next test covers
        // both broken JSON and JSON of the wrong shape.
        Json j = ParseBoundedJsonOrDiscarded<Json>(*text);
        if (!j.is_object()) throw AssetError(path + ".meta.json: not a JSON object");
        try {
            const JsonNode node(j);
            // An empty result leaves the sprite's default border in place, and the pivot below
            // works the same way.
            if (auto b = node.Numbers("border", 4); !b.empty()) s->border = {b[0], b[1], b[2], b[3]};
            if (auto p = node.Numbers("pivot", 2); !p.empty()) s->pivot = {p[0], p[1]};
        } catch (const JsonError& e) {
            throw AssetError(path + ".meta.json: " + e.what());
        }
    }
    return s;
}

std::vector<std::shared_ptr<const Sprite>> AssetDatabase::SpriteListOrThrow(const std::string& path) {
    using List = std::vector<std::shared_ptr<const Sprite>>;
    // The caller gets its own copy of the vector, while the sprites in it are shared with the
    // cache.
    return *Cached<List>({path, typeid(SpriteListTag)}, [&] {
        Checked(path);
        auto dir = FindFile(path, Kind::SpriteList);
        if (!dir) throw AssetError("no sprite list '" + path + "' (a folder of sprites)");
        std::vector<std::string> names;
        for (auto& e : fs::directory_iterator(*dir)) {
            auto ext = e.path().extension();
            if (e.is_regular_file() && (ext == ".svg" || ext == ".png"))
                names.push_back(e.path().stem().string());
        }
        std::sort(names.begin(), names.end(), NaturalLess);
        // "coin.svg" and "coin.png" both give the stem "coin". Sorting has put equal names side by
        // side, as unique needs, and one "coin" is kept; SpriteOrThrow then picks the SVG.
        names.erase(std::unique(names.begin(), names.end()), names.end());
        auto list = std::make_shared<List>();
        // Each sprite goes through its own cache entry, so it is the same object as one loaded by
        // name. One sprite that fails makes the whole list fail.
        for (auto& n : names) list->push_back(SpriteOrThrow(path + "/" + n));
        return std::shared_ptr<const List>(std::move(list));
    });
}

std::shared_ptr<const AudioClip> AssetDatabase::AudioClipOrThrow(const std::string& path) {
    return Cached<AudioClip>({path, typeid(AudioTag)}, [&] {
        Checked(path);
        auto file = FindFile(path, Kind::AudioClip);
        if (!file) throw AssetError("no audio clip '" + path + "' (" + path + ".wav, .ogg or .mp3)");
        auto a = std::make_shared<AudioClip>();
        a->name = LastPart(path);
        a->assetPath = path;
        // Only the location is recorded; no audio data is read at this point.
        a->path = *file;
        return std::shared_ptr<const AudioClip>(std::move(a));
    });
}

std::shared_ptr<const TextAsset> AssetDatabase::TextAssetOrThrow(const std::string& path) {
    return Cached<TextAsset>({path, typeid(TextTag)}, [&] {
        Checked(path);
        auto file = FindFile(path, Kind::TextAsset);
        if (!file) throw AssetError("no text asset '" + path + "'");
        auto text = ReadText(*file);
        // Names the real file, because the asset path alone does not tell which of the text
        // extensions matched.
        if (!text) throw AssetError(file->string() + ": cannot be read");
        auto t = std::make_shared<TextAsset>();
        t->name = LastPart(path);
        t->assetPath = path;
        t->text = std::move(*text);
        return std::shared_ptr<const TextAsset>(std::move(t));
    });
}

std::shared_ptr<const void> AssetDatabase::ConfigOrThrow(const std::string& path, std::type_index type) {
    // The result stays untyped in the cache; LoadConfig<T> casts it back, which holds because the
    // same type was used for the key and for choosing the reader.
    return Cached<void>({path, type}, [&] { return ReadConfig(path, type); });
}

std::shared_ptr<const void> AssetDatabase::ReadConfig(const std::string& path, std::type_index type) {
    const ConfigTypes::Entry* entry = ConfigTypes::Instance().Find(type);
    // A type of its own, thrown before the disk is touched, so callers can tell a missing
    // registration from broken content.
    if (!entry) throw UnknownTypeError("no configuration type registered for the asset '" + path + "'");
    Checked(path);
    auto file = FindFile(path, Kind::Config);
    if (!file) throw AssetError("no " + entry->name + " '" + path + "' (" + path + ".json)");
    const Loading loading(loading_, path, "the asset refers to itself");
    auto text = ReadText(*file);
    if (!text) throw AssetError(path + ".json: cannot be read");
    Json doc = ParseBoundedJsonOrDiscarded<Json>(*text);
    if (doc.is_discarded()) throw AssetError(path + ".json: not valid JSON, or nested too deep");
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
        throw AssetError(path + ".json: /type: a configuration asset names its type");
    // Keeps a reader from running on another type's file, since the pointer it returns is later
    // cast to the type that was asked for.
    if (doc["type"].get<std::string>() != entry->name)
        throw AssetError(path + ".json: /type: is '" + doc["type"].get<std::string>() + "', expected '" +
                         entry->name + "'");
    std::shared_ptr<const void> asset;
    try {
        // The context is used while this path is marked as loading, so a reference that leads back
        // to this asset fails as a cycle.
        ConfigContext ctx(*this, path);
        asset = entry->parse(doc, ctx);
    } catch (const Json::exception& e) {
        throw AssetError(path + ".json: " + e.what());
    }
    // A null result would otherwise be cached and reach callers as a failure with no message.
    if (!asset) throw AssetError(path + ".json: the " + entry->name + " reader gave nothing");
    return asset;
}

std::shared_ptr<const void> AssetDatabase::Intern(const std::string& folder, std::type_index type,
                                                  const std::string& key,
                                                  const std::function<std::shared_ptr<const void>()>& make) {
    // The first object made for a folder, type and key is returned to later callers, and their
    // make is not run. The key must therefore cover everything the object's content depends on.
    auto k = std::make_tuple(folder, type, key);
    if (auto it = interned_.find(k); it != interned_.end()) return it->second;
    auto v = make();
    interned_[k] = v;
    return v;
}

namespace {
template <class F>
auto Catching(std::string* error, F&& f) -> decltype(f()) {
    try {
        auto r = f();
        // Cleared only on success, so a reused error string does not keep an old message. A failed
        // sprite list and a folder without sprites both give an empty vector; the error text tells
        // them apart.
        if (error) error->clear();
        return r;
    } catch (const std::exception& e) {
        if (error) *error = e.what();
        return {};
    }
}
}  // namespace

std::shared_ptr<const Template> AssetDatabase::LoadTemplate(const std::string& path, std::string* error) {
    return Catching(error, [&] { return TemplateOrThrow(path); });
}
std::shared_ptr<const Sprite> AssetDatabase::LoadSprite(const std::string& path, std::string* error) {
    return Catching(error, [&] { return SpriteOrThrow(path); });
}
std::vector<std::shared_ptr<const Sprite>> AssetDatabase::LoadSpriteList(const std::string& path,
                                                                         std::string* error) {
    return Catching(error, [&] { return SpriteListOrThrow(path); });
}
std::shared_ptr<const AudioClip> AssetDatabase::LoadAudioClip(const std::string& path, std::string* error) {
    return Catching(error, [&] { return AudioClipOrThrow(path); });
}
std::shared_ptr<const TextAsset> AssetDatabase::LoadTextAsset(const std::string& path, std::string* error) {
    return Catching(error, [&] { return TextAssetOrThrow(path); });
}
std::shared_ptr<const void> AssetDatabase::LoadConfigErased(const std::string& path, std::type_index type,
                                                            std::string* error) {
    return Catching(error, [&] { return ConfigOrThrow(path, type); });
}

void AssetDatabase::Unload(const std::string& folder) {
    // The slash keeps "prefabs/pop" from also dropping "prefabs/popups/Shop".
    std::string prefix = folder + "/";
    std::erase_if(cache_, [&](auto& e) { return e.first.first.rfind(prefix, 0) == 0; });
    std::erase_if(interned_, [&](auto& e) {
        const std::string& f = std::get<0>(e.first);
        // Interned keys hold the folder itself without a trailing slash, so an equality test is
        // needed beside the prefix test for subfolders.
        return f == folder || f.rfind(prefix, 0) == 0;
    });
}

void AssetDatabase::UnloadAll() {
    cache_.clear();
    interned_.clear();
}

std::string AssetDatabase::ScenePath(const std::string& sceneName) {
    return "scenes/" + (sceneName.empty() ? std::string("Entry") : sceneName);
}

bool AssetDatabase::BuildScene(const std::string& sceneName, Scene& scene, std::string* error) {
    auto t = LoadTemplate(ScenePath(sceneName), error);
    if (!t) return false;
    // These raw pointers stay valid because t holds the tree until the copies are made. The
    // template's own root is not added to the scene, and a failed load leaves the scene untouched.
    std::vector<const GameObject*> roots;
    for (auto& c : t->root().children()) roots.push_back(c.get());
    for (auto& r : CloneDetached(roots)) scene.AddRoot(std::move(r));
    return true;
}

void AssetDatabase::InstallSceneLoader(Runtime& rt) {
    // The callback keeps this and rt by reference, so both must outlive its use.
    rt.SetSceneLoader([this, &rt](const std::string& name, Scene& scene) {
        // False means there is no such scene file. A scene that exists but does not build is
        // reported through rt.Fail and still returns true.
        if (!Exists(ScenePath(name), Kind::Template)) return false;
        std::string error;
        if (!BuildScene(name, scene, &error)) rt.Fail("LoadScene '" + name + "': " + error);
        return true;
    });
}

// Configuration contexts and types.

void ConfigContext::Fail(const std::string& jsonPath, const std::string& message) const {
    throw AssetError(assetPath_ + ".json: " + (jsonPath.empty() ? "/" : jsonPath) + ": " + message);
}

namespace {
// A failure of an asset that another one refers to, told as the referring file's failure.
template <class F>
auto Referred(const std::string& from, F&& f) -> decltype(f()) {
    try {
        return f();
    } catch (const UnknownTypeError& e) {
        // Rethrown as the same kind, so the asset check can still skip an unknown type found
        // several references deep. Each level adds its file in front: "a.json: b.json: ...".
        throw UnknownTypeError(from + ".json: " + e.what());
    } catch (const AssetError& e) {
        throw AssetError(from + ".json: " + e.what());
    }
}
}  // namespace

std::shared_ptr<const void> ConfigContext::LoadErased(const std::string& name, std::type_index type) {
    return Referred(assetPath_,
                    [&] { return db_.ConfigOrThrow(AssetDatabase::Resolve(assetPath_, name), type); });
}

std::shared_ptr<const Sprite> ConfigContext::LoadSprite(const std::string& name) {
    return Referred(assetPath_, [&] { return db_.SpriteOrThrow(AssetDatabase::Resolve(assetPath_, name)); });
}

std::shared_ptr<const void> ConfigContext::InternErased(
    const std::string& key, std::type_index type, const std::function<std::shared_ptr<const void>()>& make) {
    // Sharing is per folder: configurations side by side get the same object for a key, and
    // unloading their folder drops it from the table.
    return db_.Intern(Folder(assetPath_), type, key, make);
}

ConfigTypes& ConfigTypes::Instance() {
    // Never deleted, so registered types can still be looked up while other statics are being
    // destroyed.
    static ConfigTypes* t = new ConfigTypes();
    return *t;
}

void ConfigTypes::Put(Entry e) {
    byType_[e.type] = e.name;
    // std::move is only a cast here; the entry is emptied when the assignment runs, after its name
    // has served as the key. Any other use of e has to come before this line.
    byName_[e.name] = std::move(e);
}

const ConfigTypes::Entry* ConfigTypes::Find(std::type_index type) const {
    auto it = byType_.find(type);
    // Looks up the name by type and then the entry by name, so whole entries are kept in byName_
    // alone.
    return it == byType_.end() ? nullptr : Find(it->second);
}

const ConfigTypes::Entry* ConfigTypes::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

}  // namespace engine
