#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"
#include "engine/RectTransform.h"

namespace engine {

class Scene;

// A node of the scene tree. It owns its children and components; everything else refers to it
// through Ref. Create objects with GameObject::Create (attached, awake at once when active) or
// GameObject::CreateDetached (built off-tree, woken when attached).
class GameObject final : public Object {
public:
    explicit GameObject(std::string name);
    ~GameObject() override;
    GameObject(const GameObject&) = delete;
    GameObject& operator=(const GameObject&) = delete;

    // parent == nullptr puts the object at the root of the active scene.
    static GameObject* Create(std::string name, GameObject* parent = nullptr);
    static std::unique_ptr<GameObject> CreateDetached(std::string name);

    const std::string& name() const { return name_; }
    void SetName(std::string n) { name_ = std::move(n); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string t) { tag_ = std::move(t); }
    int layer = 0;

    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool on);
    bool IsDestroyed() const { return destroyRequested_; }

    RectTransform* rectTransform() const { return rect_; }
    RectTransform* transform() const { return rect_; }
    GameObject* parent() const { return parent_; }
    Scene* scene() const;
    GameObject* root();

    // Children in sibling order; later siblings draw on top.
    size_t childCount() const { return children_.size(); }
    GameObject* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
    const std::vector<std::unique_ptr<GameObject>>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(INT32_MAX); }

    // Moves the object under a new parent (nullptr: root of its scene, or of the active scene).
    void SetParent(GameObject* newParent, bool worldPositionStays = true);
    // Takes ownership of a detached object as the last child.
    GameObject* AddChild(std::unique_ptr<GameObject> child);

    // Direct path below this object ("A/B/C"), inactive objects included.
    GameObject* Find(std::string_view path) const;
    // Depth-first search by name among descendants, inactive objects included.
    GameObject* FindDeep(std::string_view name) const;
    std::string GetPath() const;

    template <class T, class... Args>
    T* AddComponent(Args&&... args) {
        auto c = std::make_unique<T>(std::forward<Args>(args)...);
        T* raw = c.get();
        AttachComponent(std::move(c));
        return raw;
    }
    Component* AttachComponent(std::unique_ptr<Component> c);
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    template <class T>
    T* GetComponent() const {
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) return t;
        return nullptr;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (auto& ch : children_)
            if (T* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren<T>(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent() const {
        for (const GameObject* g = this; g; g = g->parent_)
            if (T* t = g->GetComponent<T>()) return t;
        return nullptr;
    }

    // Scene-wide: active objects only, by name or by path from a root ("Canvas/MainPanel").
    static GameObject* FindInScenes(std::string_view nameOrPath);
    static GameObject* FindWithTag(std::string_view tag);

private:
    friend class Scene;
    friend class Runtime;
    friend class Component;

    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (auto& c : components_)
            if (auto* t = dynamic_cast<T*>(c.get()); t && !c->IsDestroyed()) out.push_back(t);
        for (auto& ch : children_) ch->CollectInChildren<T>(out, includeInactive);
    }
    void UpdateActiveInHierarchy();
    bool ParentActive() const;
    std::unique_ptr<GameObject> DetachFromParent();

    std::string name_;
    std::string tag_ = "Untagged";
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;
    bool destroyRequested_ = false;
    GameObject* parent_ = nullptr;
    Scene* scene_ = nullptr;  // set on roots and kept on descendants
    RectTransform* rect_ = nullptr;
    std::vector<std::unique_ptr<GameObject>> children_;
    std::vector<std::unique_ptr<Component>> components_;
};

template <class T>
T* Component::GetComponent() const {
    return owner_ ? owner_->GetComponent<T>() : nullptr;
}

// Copies a live object (or a template's object) with its subtree under parent; the copy is named
// "X(Clone)". Components that cannot be copied are left out with a warning.
GameObject* Instantiate(const GameObject& original, GameObject* parent = nullptr,
                        bool worldPositionStays = false);

// Copies trees like Instantiate but leaves the copies detached and keeps their names; references
// between the trees copied together point into the copies (templates and scenes build with it).
std::vector<std::unique_ptr<GameObject>> CloneDetached(const std::vector<const GameObject*>& originals);

// Fallbacks for copying: a copy of a component whose Clone() returns null (null: leave it out),
// and a second pass re-pointing references in every copied component. The asset layer installs
// them for registered components.
using CloneFallback = std::unique_ptr<Component> (*)(const Component&);
using RemapFallback = void (*)(Component&, const RefMap&);
void SetCloneFallbacks(CloneFallback clone, RemapFallback remap);

// Deferred: the object leaves the tree at the end of the frame (or after the delay).
void Destroy(GameObject* obj, float delaySeconds = 0);
void Destroy(Component* c);
void DontDestroyOnLoad(GameObject* obj);

}  // namespace engine
