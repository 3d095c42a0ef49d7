/*
 * Turns a template's JSON into a detached tree of objects in two passes. Create and Fill walk the
 * nodes, making objects, applying names, tags and rects at once, and queueing a Pending record for
 * each component entry. When the whole tree stands, Bind writes the queued fields and Check runs
 * the types' own checks on the result. path_ follows the walk through Scope objects so that Fail
 * can name the place in the file, and each record keeps a copy of it for the second pass. A
 * failure is thrown, and the half-built tree is freed on the way out.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/assets/AssetFiles.h"
#include "engine/assets/ComponentRegistry.h"

namespace engine {
namespace {

using OJson = nlohmann::ordered_json;
using assetfiles::LastPart;

class TemplateBuilder final : public BindContext {
public:
    TemplateBuilder(AssetDatabase& db, std::string assetPath) : db_(db), assetPath_(std::move(assetPath)) {}

    // The message starts with the asset path and the current JSON path, so the Scope for the
    // offending key has to be open before the call. Being noreturn, it can end Object() and
    // FindMethod() without a return value.
    [[noreturn]] void Fail(const std::string& message) const override { throw AssetError(Where() + message); }
    std::string Where() const { return assetPath_ + ".json: " + JsonPath() + ": "; }

    std::unique_ptr<GameObject> Build(const OJson& doc) {
        if (!doc.is_object()) Fail("a template is a JSON object (one node)");
        std::unique_ptr<GameObject> root = Create(doc, LastPart(assetPath_));
        root_ = root.get();
        // A root made from another template arrives with that template's name; without a "name" of
        // its own, this file's asset name replaces it.
        if (!doc.contains("name")) root_->SetName(LastPart(assetPath_));
        Fill(doc, *root_, doc.contains("template"));
        // All records are bound before the first check, because two records can write to one
        // component and a check has to see the final values.
        for (auto& p : pending_) Bind(p);
        for (auto& p : pending_) Check(p);
        return root;
    }

    // Paths start at the root of this file, not at the object whose field is being bound.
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
    // Takes the first match in component order. Components whose type is not registered are
    // skipped, and an empty componentType lets any registered type match.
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
    // A component entry waiting for the second pass. fields is not owned: it points into the
    // document given to Build(), or at a static empty object, so the document must stay alive and
    // unchanged through both passes.
    struct Pending {
        Component* component;
        const ComponentType* type;
        const OJson* fields;
        engine::JsonPath jsonPath;
    };

    // Runs a load of another asset, turning its failure into one of this file at this place.
    template <class F>
    auto Nested(F&& f) -> decltype(f()) {
        try {
            return f();
        } catch (const UnknownTypeError& e) {
            // Rethrown as its own type, since Fail would turn it into a plain AssetError and a
            // caller could no longer tell an unknown component type apart.
            throw UnknownTypeError(Where() + e.what());
        } catch (const AssetError& e) {
            Fail(e.what());
        }
    }

    // Makes the bare object; Fill() does the rest. defaultName is used only without a "template"
    // and without a string "name". A "name" of another type gets the default here and then meets
    // the string codec in Fill().
    std::unique_ptr<GameObject> Create(const OJson& node, const std::string& defaultName) {
        if (auto it = node.find("template"); it != node.end()) {
            Scope s(*this, "template");
            if (!it->is_string()) Fail("expected the name of a template");
            auto nested = Nested([&] {
                return db_.TemplateOrThrow(AssetDatabase::Resolve(assetPath_, it->get<std::string>()));
            });
            // Overrides are written to a clone, so the loaded template keeps its own values. The
            // clone is moved out of the temporary vector before the statement ends and destroys
            // that vector.
            auto copy = std::move(CloneDetached({&nested->root()})[0]);
            return copy;
        }
        return GameObject::CreateDetached(node.contains("name") && node["name"].is_string()
                                              ? node["name"].get<std::string>()
                                              : defaultName);
    }

    // Applies a node's keys to go, then recurses into the children. instance says that go came out
    // of another template: component entries then change what is already there, and children may
    // use "path" to reach existing objects.
    void Fill(const OJson& node, GameObject& go, bool instance) {
        static const char* const kKeys[] = {"name",       "active",   "tag",      "layer", "rect",
                                            "components", "children", "template", "path"};
        // All keys are checked before any is applied, so a misspelt one is an error and not
        // silently ignored.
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
            // Written at once, in the first pass. Fields given for a RectTransform under
            // "components" are bound in the second and so win over the same values here.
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
                    // Static because pending_ keeps its address until the second pass. Both arms
                    // of the conditional below are const lvalues, so fields refers to the document
                    // itself and not to a copy that would die with this iteration.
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
                        // This Scope closes before the recursion, so errors inside the override
                        // are placed under the child's index and not under its "path".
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
                // A child added here counts as an instance only if it names a template itself,
                // even when its parent is one.
                Fill(child, *raw, child.contains("template"));
            }
        }
    }

    // Finds or attaches the component and queues its fields; none is written here. In an instance,
    // both JSON forms use the first component of exactly this type and attach one if there is
    // none. Elsewhere the array form attaches a new one for each entry, so two AudioSource entries
    // give two components.
    void AddComponent(GameObject& go, const std::string& typeName, const OJson& fields, bool instance,
                      bool allowSecond = false) {
        const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
        if (!type) throw UnknownTypeError(Where() + "unknown component type '" + typeName + "'");
        if (!fields.is_object()) Fail("expected an object of field values");
        Component* comp = nullptr;
        if (type->type == typeid(RectTransform)) {
            // An entry for this type edits the RectTransform the object already has; none is ever
            // attached.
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

    // Works under the JSON path the record was queued with, then puts path_ back. Fields the file
    // does not mention keep the value they had from construction or from the nested template.
    void Bind(const Pending& p) {
        auto saved = path_;
        path_ = p.jsonPath;
        for (auto& [name, value] : p.fields->items()) {
            Scope s(*this, name);
            // Handled before the field lookup, so every component type accepts it without
            // registering it.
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

    // Reasons from all checks of the type are gathered into one error. Only components with a
    // record get here; those of a nested template that this file does not mention are not checked
    // again.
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
        // Keys apply in file order and a later one overwrites an earlier: "anchor" "top" followed
        // by "anchorMin" [0, 1] ends with min (0, 1) and max (0.5, 1).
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
                    // A single number scales x and y only: 1.5 gives (1.5, 1.5, 1).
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
        // y runs upwards, so 1 is the top edge. Equal min and max pin to one point; where they
        // differ, the anchors span that axis: "top-stretch" covers x from 0 to 1 at y 1.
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
                // Only the full stretch clears the size. A "size" written after the anchor in the
                // file survives, while one written before it is reset to 0.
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

std::unique_ptr<GameObject> BuildTemplate(AssetDatabase& db, const std::string& assetPath, const OJson& doc) {
    // A fresh builder for each call keeps root, path and pending records apart from those of any
    // other template.
    TemplateBuilder b(db, assetPath);
    return b.Build(doc);
}

}  // namespace engine
