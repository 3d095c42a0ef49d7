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
#include "engine/assets/ConfigAssets.h"
#include "engine/assets/EngineComponents.h"

namespace engine {
namespace fs = std::filesystem;

namespace {

using OJson = nlohmann::ordered_json;

struct TemplateTag {};
struct SpriteTag {};
struct SpriteListTag {};
struct AudioTag {};
struct TextTag {};

std::optional<std::string> ReadText(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

std::string LastPart(const std::string& path) {
    size_t s = path.rfind('/');
    return s == std::string::npos ? path : path.substr(s + 1);
}

std::string Folder(const std::string& path) {
    size_t s = path.rfind('/');
    return s == std::string::npos ? std::string() : path.substr(0, s);
}

// Natural order: "coin_2" before "coin_10".
bool NaturalLess(const std::string& a, const std::string& b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (std::isdigit(static_cast<unsigned char>(a[i])) &&
            std::isdigit(static_cast<unsigned char>(b[j]))) {
            size_t i2 = i, j2 = j;
            while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2]))) ++i2;
            while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2]))) ++j2;
            unsigned long long x = std::stoull(a.substr(i, i2 - i)), y = std::stoull(b.substr(j, j2 - j));
            if (x != y) return x < y;
            i = i2;
            j = j2;
        } else {
            if (a[i] != b[j]) return a[i] < b[j];
            ++i;
            ++j;
        }
    }
    return a.size() - i < b.size() - j;
}

// The image's own size: PNG from its header, SVG from width/height or the viewBox.
Vector2 ImageSize(const fs::path& file, bool svg) {
    std::ifstream in(file, std::ios::binary);
    if (!svg) {
        unsigned char h[24] = {};
        in.read(reinterpret_cast<char*>(h), sizeof h);
        if (in.gcount() < 24 || std::memcmp(h + 1, "PNG", 3) != 0) return {0, 0};
        auto be = [&](int o) { return float((h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]); };
        return {be(16), be(20)};
    }
    std::string head(4096, '\0');
    in.read(head.data(), static_cast<std::streamsize>(head.size()));
    head.resize(static_cast<size_t>(in.gcount()));
    size_t at = head.find("<svg");
    if (at == std::string::npos) return {0, 0};
    std::string tag = head.substr(at, head.find('>', at) - at);
    // The value of ` name="..."` (or '...') in the <svg> tag.
    auto attr = [&](const std::string& name) -> std::string {
        for (size_t at = tag.find(name); at != std::string::npos; at = tag.find(name, at + 1)) {
            if (at == 0 || !std::isspace(static_cast<unsigned char>(tag[at - 1]))) continue;
            size_t i = at + name.size();
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i >= tag.size() || tag[i] != '=') continue;
            ++i;
            while (i < tag.size() && std::isspace(static_cast<unsigned char>(tag[i]))) ++i;
            if (i >= tag.size() || (tag[i] != '"' && tag[i] != '\'')) continue;
            size_t end = tag.find(tag[i], i + 1);
            if (end == std::string::npos) return {};
            return tag.substr(i + 1, end - i - 1);
        }
        return {};
    };
    float w = std::atof(attr("width").c_str()), h = std::atof(attr("height").c_str());
    if (w > 0 && h > 0) return {w, h};
    std::istringstream vb(attr("viewBox"));
    float x = 0, y = 0, vw = 0, vh = 0;
    if (vb >> x >> y >> vw >> vh) return {vw, vh};
    return {0, 0};
}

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

// Builds one template file. Pass one makes the tree (nested templates are copied in, their own
// bindings done); pass two binds the fields in file order, so a field may name any object of the
// file, and the outer file's overrides land after the nested template's own values.
class TemplateBuilder final : public BindContext {
public:
    TemplateBuilder(AssetDatabase& db, std::string assetPath) : db_(db), assetPath_(std::move(assetPath)) {}

    [[noreturn]] void Fail(const std::string& message) const override { throw AssetError(Where() + message); }
    std::string Where() const { return assetPath_ + ".json: " + JsonPath() + ": "; }

    std::unique_ptr<GameObject> Build(const OJson& doc) {
        if (!doc.is_object()) Fail("a template is a JSON object (one node)");
        std::unique_ptr<GameObject> root = Create(doc, LastPart(assetPath_));
        root_ = root.get();
        if (!doc.contains("name")) root_->SetName(LastPart(assetPath_));
        Fill(doc, *root_, doc.contains("template"));
        for (auto& p : pending_) Bind(p);
        for (auto& p : pending_) Check(p);
        return root;
    }

    GameObject* Object(const std::string& path) override {
        if (path.empty() || path == ".") return root_;
        if (GameObject* g = root_->Find(path)) return g;
        Fail("no object '" + path + "' under the template root '" + root_->name() + "'");
    }
    std::shared_ptr<const Sprite> LoadSprite(const std::string& name) override {
        return Nested([&] { return db_.SpriteOrThrow(AssetDatabase::Resolve(assetPath_, name)); });
    }
    std::vector<std::shared_ptr<const Sprite>> LoadSpriteList(const std::string& name) override {
        return Nested([&] { return db_.SpriteListOrThrow(AssetDatabase::Resolve(assetPath_, name)); });
    }
    std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& name) override {
        return Nested([&] { return db_.AudioClipOrThrow(AssetDatabase::Resolve(assetPath_, name)); });
    }
    std::shared_ptr<const TextAsset> LoadTextAsset(const std::string& name) override {
        return Nested([&] { return db_.TextAssetOrThrow(AssetDatabase::Resolve(assetPath_, name)); });
    }
    std::shared_ptr<const void> LoadConfig(const std::string& name, std::type_index type) override {
        return Nested([&] { return db_.ConfigOrThrow(AssetDatabase::Resolve(assetPath_, name), type); });
    }
    std::pair<Component*, const MethodInfo*> FindMethod(GameObject* target, const std::string& method,
                                                        const std::string& componentType) override {
        auto& reg = ComponentRegistry::Instance();
        for (auto& c : target->components()) {
            const ComponentType* t = reg.FindFor(*c);
            if (!t || (!componentType.empty() && t->name != componentType)) continue;
            if (const MethodInfo* m = t->FindMethod(method)) return {c.get(), m};
        }
        Fail("no component " + (componentType.empty() ? std::string() : "'" + componentType + "' ") + "on '" +
             target->GetPath() + "' has a method '" + method + "'");
    }

private:
    struct Pending {
        Component* component;
        const ComponentType* type;
        const OJson* fields;
        std::vector<std::string> jsonPath;
    };

    // Runs a load of another asset, turning its failure into one of this file at this place.
    template <class F>
    auto Nested(F&& f) -> decltype(f()) {
        try {
            return f();
        } catch (const UnknownTypeError& e) {
            throw UnknownTypeError(Where() + e.what());
        } catch (const AssetError& e) {
            Fail(e.what());
        }
    }

    std::unique_ptr<GameObject> Create(const OJson& node, const std::string& defaultName) {
        if (auto it = node.find("template"); it != node.end()) {
            Scope s(*this, "template");
            if (!it->is_string()) Fail("expected the name of a template");
            auto nested = Nested([&] {
                return db_.TemplateOrThrow(AssetDatabase::Resolve(assetPath_, it->get<std::string>()));
            });
            auto copy = std::move(CloneDetached({&nested->root()})[0]);
            return copy;
        }
        return GameObject::CreateDetached(node.contains("name") && node["name"].is_string()
                                              ? node["name"].get<std::string>()
                                              : defaultName);
    }

    void Fill(const OJson& node, GameObject& go, bool instance) {
        static const char* const kKeys[] = {"name",       "active",   "tag",      "layer", "rect",
                                            "components", "children", "template", "path"};
        for (auto& [k, v] : node.items()) {
            if (std::find_if(std::begin(kKeys), std::end(kKeys), [&](const char* x) { return k == x; }) ==
                std::end(kKeys)) {
                Scope s(*this, k);
                Fail("unknown key '" + k +
                     "' (a node has name, active, tag, layer, rect, components, children, template)");
            }
        }
        if (auto it = node.find("name"); it != node.end()) {
            Scope s(*this, "name");
            std::string n;
            FieldCodec<std::string>::Bind(n, Json(*it), *this);
            go.SetName(n);
        }
        if (auto it = node.find("active"); it != node.end()) {
            Scope s(*this, "active");
            bool a = true;
            FieldCodec<bool>::Bind(a, Json(*it), *this);
            go.SetActive(a);
        }
        if (auto it = node.find("tag"); it != node.end()) {
            Scope s(*this, "tag");
            std::string t;
            FieldCodec<std::string>::Bind(t, Json(*it), *this);
            go.SetTag(t);
        }
        if (auto it = node.find("layer"); it != node.end()) {
            Scope s(*this, "layer");
            FieldCodec<int>::Bind(go.layer, Json(*it), *this);
        }
        if (auto it = node.find("rect"); it != node.end()) {
            Scope s(*this, "rect");
            ApplyRect(*it, *go.rectTransform());
        }
        if (auto it = node.find("components"); it != node.end()) {
            Scope s(*this, "components");
            if (it->is_object()) {
                for (auto& [type, fields] : it->items()) {
                    Scope s2(*this, type);
                    AddComponent(go, type, fields, instance);
                }
            } else if (it->is_array()) {
                for (size_t i = 0; i < it->size(); ++i) {
                    Scope s2(*this, i);
                    const OJson& c = (*it)[i];
                    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                        Fail(R"(a component in an array is {"type": "Name", "fields": {...}})");
                    static const OJson kNoFields = OJson::object();
                    const OJson& fields = c.contains("fields") ? c["fields"] : kNoFields;
                    AddComponent(go, c["type"].get<std::string>(), fields, instance, /*allowSecond=*/true);
                }
            } else {
                Fail("expected an object of component type to fields");
            }
        }
        if (auto it = node.find("children"); it != node.end()) {
            Scope s(*this, "children");
            if (!it->is_array()) Fail("expected an array of nodes");
            for (size_t i = 0; i < it->size(); ++i) {
                Scope s2(*this, i);
                const OJson& child = (*it)[i];
                if (!child.is_object()) Fail("a child is a JSON object (one node)");
                if (auto p = child.find("path"); p != child.end()) {
                    // An override of an object that came with the template.
                    if (!instance) {
                        Scope s3(*this, "path");
                        Fail(
                            "\"path\" overrides a child of a template instance; this node has no "
                            "\"template\"");
                    }
                    if (child.contains("template")) {
                        Scope s3(*this, "template");
                        Fail("an override cannot replace the object with another template");
                    }
                    GameObject* target = nullptr;
                    {
                        Scope s3(*this, "path");
                        if (!p->is_string()) Fail("expected a path below the instance");
                        target = go.Find(p->get<std::string>());
                        if (!target)
                            Fail("no child '" + p->get<std::string>() + "' in the instance '" + go.name() +
                                 "'");
                    }
                    Fill(child, *target, true);
                    continue;
                }
                std::unique_ptr<GameObject> c = Create(child, "GameObject");
                GameObject* raw = go.AddChild(std::move(c));
                Fill(child, *raw, child.contains("template"));
            }
        }
    }

    void AddComponent(GameObject& go, const std::string& typeName, const OJson& fields, bool instance,
                      bool allowSecond = false) {
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (!type) throw UnknownTypeError(Where() + "unknown component type '" + typeName + "'");
        if (!fields.is_object()) Fail("expected an object of field values");
        Component* comp = nullptr;
        if (type->type == typeid(RectTransform)) {
            comp = go.rectTransform();
        } else {
            if (instance || !allowSecond)
                for (auto& c : go.components())
                    if (std::type_index(typeid(*c)) == type->type) {
                        comp = c.get();
                        break;
                    }
            if (comp && !instance)
                Fail("a second '" + typeName + "' on one object needs the array form of \"components\"");
            if (!comp) {
                if (!type->factory) Fail("'" + typeName + "' is a base type and cannot be added by itself");
                comp = go.AttachComponent(type->factory());
            }
        }
        pending_.push_back({comp, type, &fields, path_});
    }

    void Bind(const Pending& p) {
        auto saved = path_;
        path_ = p.jsonPath;
        for (auto& [name, value] : p.fields->items()) {
            Scope s(*this, name);
            if (name == "enabled") {
                bool on = true;
                FieldCodec<bool>::Bind(on, Json(value), *this);
                p.component->SetEnabled(on);
                continue;
            }
            const FieldInfo* f = p.type->FindField(name);
            if (!f) Fail("'" + p.type->name + "' has no field '" + name + "'");
            f->bind(*p.component, Json(value), *this);
        }
        path_ = std::move(saved);
    }

    void Check(const Pending& p) {
        if (p.type->checks.empty()) return;
        auto saved = path_;
        path_ = p.jsonPath;
        std::string why;
        for (auto& check : p.type->checks) detail::AddWhy(why, check(*p.component));
        if (!why.empty()) Fail("'" + p.type->name + "': " + why);
        path_ = std::move(saved);
    }

    // "rect" is the RectTransform's fields with short names and anchor presets.
    void ApplyRect(const OJson& r, RectTransform& rt) {
        if (!r.is_object()) Fail("expected an object");
        for (auto& [k, v] : r.items()) {
            Scope s(*this, k);
            if (k == "anchor") {
                if (!v.is_string()) Fail("expected an anchor preset name");
                ApplyPreset(v.get<std::string>(), rt);
            } else if (k == "anchorMin") {
                FieldCodec<Vector2>::Bind(rt.anchorMin, Json(v), *this);
            } else if (k == "anchorMax") {
                FieldCodec<Vector2>::Bind(rt.anchorMax, Json(v), *this);
            } else if (k == "pivot") {
                FieldCodec<Vector2>::Bind(rt.pivot, Json(v), *this);
            } else if (k == "pos" || k == "anchoredPosition") {
                FieldCodec<Vector2>::Bind(rt.anchoredPosition, Json(v), *this);
            } else if (k == "size" || k == "sizeDelta") {
                FieldCodec<Vector2>::Bind(rt.sizeDelta, Json(v), *this);
            } else if (k == "scale" || k == "localScale") {
                if (v.is_number()) {
                    float f = v.get<float>();
                    rt.localScale = {f, f, 1};
                } else {
                    FieldCodec<Vector3>::Bind(rt.localScale, Json(v), *this);
                }
            } else if (k == "rotation" || k == "localRotation") {
                FieldCodec<float>::Bind(rt.localRotation, Json(v), *this);
            } else if (k == "z" || k == "localZ") {
                FieldCodec<float>::Bind(rt.localZ, Json(v), *this);
            } else {
                Fail("unknown key '" + k +
                     "' (rect has anchor, anchorMin, anchorMax, pivot, pos, size, scale, rotation, z)");
            }
        }
    }

    void ApplyPreset(const std::string& name, RectTransform& rt) {
        struct Preset {
            const char* name;
            Vector2 min, max;
        };
        static const Preset kPresets[] = {
            {"center", {0.5f, 0.5f}, {0.5f, 0.5f}},
            {"stretch", {0, 0}, {1, 1}},
            {"top", {0.5f, 1}, {0.5f, 1}},
            {"bottom", {0.5f, 0}, {0.5f, 0}},
            {"left", {0, 0.5f}, {0, 0.5f}},
            {"right", {1, 0.5f}, {1, 0.5f}},
            {"top-left", {0, 1}, {0, 1}},
            {"top-right", {1, 1}, {1, 1}},
            {"bottom-left", {0, 0}, {0, 0}},
            {"bottom-right", {1, 0}, {1, 0}},
            {"top-stretch", {0, 1}, {1, 1}},
            {"bottom-stretch", {0, 0}, {1, 0}},
            {"left-stretch", {0, 0}, {0, 1}},
            {"right-stretch", {1, 0}, {1, 1}},
            {"middle-stretch", {0, 0.5f}, {1, 0.5f}},
            {"center-stretch", {0.5f, 0}, {0.5f, 1}},
        };
        for (auto& p : kPresets)
            if (name == p.name) {
                rt.anchorMin = p.min;
                rt.anchorMax = p.max;
                if (name == "stretch") rt.sizeDelta = {0, 0};
                return;
            }
        std::string known;
        for (auto& p : kPresets) known += (known.empty() ? "" : ", ") + std::string(p.name);
        Fail("unknown anchor preset '" + name + "' (one of: " + known + ")");
    }

    AssetDatabase& db_;
    std::string assetPath_;
    GameObject* root_ = nullptr;
    std::vector<Pending> pending_;
};

}  // namespace

GameObject* Template::Instantiate(GameObject* parent, bool worldPositionStays) const {
    return engine::Instantiate(*root_, parent, worldPositionStays);
}

size_t Template::nodeCount() const {
    size_t n = 0;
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
    if (db->root_ != Paths::AssetsPath()) db->SetRoot(Paths::AssetsPath());
    return *db;
}

void AssetDatabase::SetRoot(fs::path root) {
    root_ = std::move(root);
    UnloadAll();
}

std::string AssetDatabase::CheckName(std::string_view name) {
    if (name.empty()) return "empty asset name";
    if (name.front() == '/' || name.front() == '~') return "absolute asset name '" + std::string(name) + "'";
    if (name.find('\\') != std::string_view::npos)
        return "backslash in asset name '" + std::string(name) + "'";
    if (name.find('\0') != std::string_view::npos) return "NUL in asset name";
    size_t start = 0;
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

fs::path AssetDatabase::Checked(const std::string& path) const {
    if (std::string why = CheckName(path); !why.empty()) throw AssetError(why);
    return root_ / path;
}

std::string AssetDatabase::Resolve(const std::string& fromPath, const std::string& ref) {
    if (ref.find('/') != std::string::npos) return ref;
    std::string folder = Folder(fromPath);
    return folder.empty() ? ref : folder + "/" + ref;
}

std::optional<fs::path> AssetDatabase::FindFile(const std::string& path, Kind kind) const {
    if (!CheckName(path).empty()) return std::nullopt;
    std::error_code ec;
    fs::path base = root_ / path;
    auto inside = [&](const fs::path& p) {
        // A link may not lead out of the assets folder.
        fs::path canon = fs::weakly_canonical(p, ec), rootCanon = fs::weakly_canonical(root_, ec);
        auto [a, b] = std::mismatch(rootCanon.begin(), rootCanon.end(), canon.begin(), canon.end());
        return a == rootCanon.end();
    };
    if (kind == Kind::SpriteList) {
        if (fs::is_directory(base, ec) && inside(base)) return base;
        return std::nullopt;
    }
    for (const char* ext : Extensions(kind)) {
        fs::path p = base;
        p += ext;
        if (fs::is_regular_file(p, ec) && inside(p)) return p;
    }
    return std::nullopt;
}

bool AssetDatabase::Exists(const std::string& path, Kind kind) const {
    return FindFile(path, kind).has_value();
}

std::shared_ptr<const Template> AssetDatabase::TemplateOrThrow(const std::string& path) {
    Key key{path, typeid(TemplateTag)};
    if (auto it = cache_.find(key); it != cache_.end())
        return std::static_pointer_cast<const Template>(it->second);
    Checked(path);
    auto file = FindFile(path, Kind::Template);
    if (!file) throw AssetError("no template '" + path + "' (" + path + ".json)");
    if (loading_.count(path)) throw AssetError(path + ".json: the template includes itself");
    auto text = ReadText(*file);
    if (!text) throw AssetError(path + ".json: cannot be read");
    // Ordered, so components are added and fields bound in the order they are written.
    OJson doc;
    try {
        doc = OJson::parse(*text);
    } catch (const OJson::parse_error& e) {
        throw AssetError(path + ".json: " + e.what());
    }
    loading_.insert(path);
    std::unique_ptr<GameObject> root;
    try {
        TemplateBuilder b(*this, path);
        root = b.Build(doc);
    } catch (...) {
        loading_.erase(path);
        throw;
    }
    loading_.erase(path);
    auto t = std::make_shared<const Template>(path, std::move(root));
    cache_[key] = t;
    return t;
}

std::shared_ptr<const Sprite> AssetDatabase::SpriteOrThrow(const std::string& path) {
    Key key{path, typeid(SpriteTag)};
    if (auto it = cache_.find(key); it != cache_.end())
        return std::static_pointer_cast<const Sprite>(it->second);
    Checked(path);
    auto file = FindFile(path, Kind::Sprite);
    if (!file) throw AssetError("no sprite '" + path + "' (" + path + ".svg or .png)");
    auto s = std::make_shared<Sprite>();
    s->name = LastPart(path);
    s->assetPath = path;
    s->path = *file;
    s->isSvg = file->extension() == ".svg";
    s->size = ImageSize(*file, s->isSvg);
    fs::path meta = root_ / (path + ".meta.json");
    if (auto text = ReadText(meta)) {
        Json j = Json::parse(*text, nullptr, false);
        if (!j.is_object()) throw AssetError(path + ".meta.json: not a JSON object");
        auto nums = [&](const char* k, size_t n) {
            std::vector<float> v;
            if (!j.contains(k)) return v;
            if (!j[k].is_array() || j[k].size() != n)
                throw AssetError(path + ".meta.json: /" + k + ": expected " + std::to_string(n) + " numbers");
            for (auto& x : j[k]) {
                if (!x.is_number()) throw AssetError(path + ".meta.json: /" + k + ": expected numbers");
                v.push_back(x.get<float>());
            }
            return v;
        };
        if (auto b = nums("border", 4); !b.empty()) s->border = {b[0], b[1], b[2], b[3]};
        if (auto p = nums("pivot", 2); !p.empty()) s->pivot = {p[0], p[1]};
    }
    cache_[key] = s;
    return s;
}

std::vector<std::shared_ptr<const Sprite>> AssetDatabase::SpriteListOrThrow(const std::string& path) {
    Key key{path, typeid(SpriteListTag)};
    using List = std::vector<std::shared_ptr<const Sprite>>;
    if (auto it = cache_.find(key); it != cache_.end())
        return *std::static_pointer_cast<const List>(it->second);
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
    names.erase(std::unique(names.begin(), names.end()), names.end());
    auto list = std::make_shared<List>();
    for (auto& n : names) list->push_back(SpriteOrThrow(path + "/" + n));
    cache_[key] = list;
    return *list;
}

std::shared_ptr<const AudioClip> AssetDatabase::AudioClipOrThrow(const std::string& path) {
    Key key{path, typeid(AudioTag)};
    if (auto it = cache_.find(key); it != cache_.end())
        return std::static_pointer_cast<const AudioClip>(it->second);
    Checked(path);
    auto file = FindFile(path, Kind::AudioClip);
    if (!file) throw AssetError("no audio clip '" + path + "' (" + path + ".wav, .ogg or .mp3)");
    auto a = std::make_shared<AudioClip>();
    a->name = LastPart(path);
    a->assetPath = path;
    a->path = *file;
    cache_[key] = a;
    return a;
}

std::shared_ptr<const TextAsset> AssetDatabase::TextAssetOrThrow(const std::string& path) {
    Key key{path, typeid(TextTag)};
    if (auto it = cache_.find(key); it != cache_.end())
        return std::static_pointer_cast<const TextAsset>(it->second);
    Checked(path);
    auto file = FindFile(path, Kind::TextAsset);
    if (!file) throw AssetError("no text asset '" + path + "'");
    auto text = ReadText(*file);
    if (!text) throw AssetError(file->string() + ": cannot be read");
    auto t = std::make_shared<TextAsset>();
    t->name = LastPart(path);
    t->assetPath = path;
    t->text = std::move(*text);
    cache_[key] = t;
    return t;
}

std::shared_ptr<const void> AssetDatabase::ConfigOrThrow(const std::string& path, std::type_index type) {
    Key key{path, type};
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    const ConfigTypes::Entry* entry = ConfigTypes::Instance().Find(type);
    if (!entry) throw UnknownTypeError("no configuration type registered for the asset '" + path + "'");
    Checked(path);
    auto file = FindFile(path, Kind::Config);
    if (!file) throw AssetError("no " + entry->name + " '" + path + "' (" + path + ".json)");
    if (loading_.count(path)) throw AssetError(path + ".json: the asset refers to itself");
    auto text = ReadText(*file);
    if (!text) throw AssetError(path + ".json: cannot be read");
    Json doc = Json::parse(*text, nullptr, false);
    if (doc.is_discarded()) throw AssetError(path + ".json: not valid JSON");
    if (!doc.is_object() || !doc.contains("type") || !doc["type"].is_string())
        throw AssetError(path + ".json: /type: a configuration asset names its type");
    if (doc["type"].get<std::string>() != entry->name)
        throw AssetError(path + ".json: /type: is '" + doc["type"].get<std::string>() + "', expected '" +
                         entry->name + "'");
    loading_.insert(path);
    std::shared_ptr<const void> asset;
    try {
        ConfigContext ctx(*this, path);
        asset = entry->parse(doc, ctx);
    } catch (const Json::exception& e) {
        loading_.erase(path);
        throw AssetError(path + ".json: " + e.what());
    } catch (...) {
        loading_.erase(path);
        throw;
    }
    loading_.erase(path);
    if (!asset) throw AssetError(path + ".json: the " + entry->name + " reader gave nothing");
    cache_[key] = asset;
    return asset;
}

std::shared_ptr<const void> AssetDatabase::Intern(const std::string& folder, std::type_index type,
                                                  const std::string& key,
                                                  const std::function<std::shared_ptr<const void>()>& make) {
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
    std::string prefix = folder + "/";
    std::erase_if(cache_, [&](auto& e) { return e.first.first.rfind(prefix, 0) == 0; });
    std::erase_if(interned_, [&](auto& e) {
        const std::string& f = std::get<0>(e.first);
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
    std::vector<const GameObject*> roots;
    for (auto& c : t->root().children()) roots.push_back(c.get());
    for (auto& r : CloneDetached(roots)) scene.AddRoot(std::move(r));
    return true;
}

void AssetDatabase::InstallSceneLoader(Runtime& rt) {
    rt.SetSceneLoader([this](const std::string& name, Scene& scene) {
        if (!Exists(ScenePath(name), Kind::Template)) return false;
        std::string error;
        if (!BuildScene(name, scene, &error)) Log::Error("LoadScene '" + name + "': " + error);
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
    return db_.Intern(Folder(assetPath_), type, key, make);
}

ConfigTypes& ConfigTypes::Instance() {
    static ConfigTypes* t = new ConfigTypes();
    return *t;
}

void ConfigTypes::Put(Entry e) {
    byType_[e.type] = e.name;
    byName_[e.name] = std::move(e);
}

const ConfigTypes::Entry* ConfigTypes::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : Find(it->second);
}

const ConfigTypes::Entry* ConfigTypes::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : &it->second;
}

}  // namespace engine
