/*
 * Builds, links, wakes, searches and copies the nodes of the scene tree. Ownership moves as
 * unique_ptr between a parent's children_, a scene's roots_ and whoever holds a detached tree; a
 * child has parent_ set and scene_ null, a root the reverse, a detached object neither. AddChild,
 * SetParent and SetActive end in UpdateActiveInHierarchy, which runs component callbacks down the
 * subtree. Copying builds a detached tree with CloneTree, re-points its references with RemapTree
 * and only then attaches it, so callbacks meet a finished copy.
 */
#include "engine/GameObject.h"

#include <algorithm>

#include "engine/Log.h"
#include "engine/Runtime.h"
#include "engine/Scene.h"

namespace engine {

GameObject::GameObject(std::string name) : name_(std::move(name)) {
    auto rt = std::make_unique<RectTransform>();
    rect_ = rt.get();
    AttachComponent(std::move(rt));
}

// The order is spelled out because default member destruction would take components_ first, being
// declared last, and only then the children.
GameObject::~GameObject() {
    // Children first, then components in reverse order of addition.
    children_.clear();
    while (!components_.empty()) components_.pop_back();
}

GameObject* GameObject::Create(std::string name, GameObject* parent) {
    auto obj = CreateDetached(std::move(name));
    if (parent) return parent->AddChild(std::move(obj));
    return Runtime::Current().activeScene().AddRoot(std::move(obj));
}

std::unique_ptr<GameObject> GameObject::CreateDetached(std::string name) {
    return std::make_unique<GameObject>(std::move(name));
}

Scene* GameObject::scene() const {
    const GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g->scene_;
}

GameObject* GameObject::root() {
    GameObject* g = this;
    while (g->parent_) g = g->parent_;
    return g;
}

// A root counts its scene as an active parent. With neither parent nor scene the answer is false,
// which keeps detached trees asleep whatever their activeSelf_ says.
bool GameObject::ParentActive() const {
    return parent_ ? parent_->activeInHierarchy_ : scene_ != nullptr;
}

void GameObject::SetActive(bool on) {
    if (activeSelf_ == on) return;
    activeSelf_ = on;
    UpdateActiveInHierarchy();
}

void GameObject::UpdateActiveInHierarchy() {
    bool now = activeSelf_ && ParentActive() && !destroyRequested_;
    // An unchanged result ends the walk, since descendants depend on this object only through
    // activeInHierarchy_. Example: SetActive(false) under an inactive parent stores the flag and
    // runs nothing.
    if (now == activeInHierarchy_) return;
    // Set before the callbacks and the recursion, because children read it through ParentActive.
    activeInHierarchy_ = now;
    // Index loops: callbacks may add components or children while we walk.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component* c = components_[i].get();
        if (now) {
            c->RunAwake();
            if (c->enabled_ && activeInHierarchy_) c->RunEnable();
        } else {
            c->RunDisable();
        }
        if (now && !activeInHierarchy_) return;  // a callback deactivated us again
    }
    if (!now) Runtime::Current().scheduler().StopOwnedByObject(this);
    for (size_t i = 0; i < children_.size(); ++i) children_[i]->UpdateActiveInHierarchy();
}

int GameObject::GetSiblingIndex() const {
    const auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].get() == this) return static_cast<int>(i);
    return 0;
}

void GameObject::SetSiblingIndex(int index) {
    auto* list = parent_ ? &parent_->children_ : (scene_ ? &scene_->roots_ : nullptr);
    if (!list) return;
    auto it = std::find_if(list->begin(), list->end(), [this](auto& p) { return p.get() == this; });
    if (it == list->end()) return;
    auto self = std::move(*it);
    list->erase(it);
    // The index counts positions after removal: in [A, B, C], moving A to 2 leaves [B, C] and
    // inserts at the end, giving [B, C, A]. Negative values go to 0 and large ones to the end.
    size_t at = index < 0 ? 0 : std::min(static_cast<size_t>(index), list->size());
    list->insert(list->begin() + static_cast<std::ptrdiff_t>(at), std::move(self));
}

// Hands ownership to the caller, or null when the object has neither parent nor scene. For a
// child, activeInHierarchy_ keeps its old value, so SetParent can later tell whether the state
// changed.
std::unique_ptr<GameObject> GameObject::DetachFromParent() {
    if (parent_) {
        auto& list = parent_->children_;
        auto it = std::find_if(list.begin(), list.end(), [this](auto& p) { return p.get() == this; });
        std::unique_ptr<GameObject> self = std::move(*it);
        list.erase(it);
        parent_ = nullptr;
        return self;
    }
    if (scene_) return scene_->DetachRoot(this);
    return nullptr;
}

void GameObject::SetParent(GameObject* newParent, bool worldPositionStays) {
    if (newParent == parent_ && (newParent || scene_)) return;
    for (GameObject* g = newParent; g; g = g->parent_)
        if (g == this) {
            Log::Error("SetParent: '" + name_ + "' cannot become a child of its own descendant");
            return;
        }
    // World pose and target scene are read while the old parent chain still exists; after
    // DetachFromParent they could come out differently.
    Vector3 worldPos = rect_->position();
    float worldRot = rect_->worldRotation();
    Vector3 worldScale = rect_->lossyScale();
    Scene* targetScene = newParent ? nullptr : (scene() ? scene() : &Runtime::Current().activeScene());
    auto self = DetachFromParent();
    if (!self) return;  // detached objects are attached with AddChild
    if (newParent) {
        newParent->children_.push_back(std::move(self));
        parent_ = newParent;
        scene_ = nullptr;
    } else {
        targetScene->roots_.push_back(std::move(self));
        scene_ = targetScene;
    }
    if (worldPositionStays) {
        RectTransform* p = rect_->parent();
        float pr = p ? p->worldRotation() : 0;
        Vector3 ps = p ? p->lossyScale() : Vector3{1, 1, 1};
        rect_->localRotation = worldRot - pr;
        // Divides out the parent's scale: world scale 2 under a parent of 4 gives 0.5. A parent
        // scale of zero cannot be divided out, so 1 is used.
        rect_->localScale = {ps.x != 0 ? worldScale.x / ps.x : 1, ps.y != 0 ? worldScale.y / ps.y : 1, 1};
        rect_->SetPosition(worldPos);
    }
    // Moving between two active parents leaves the state unchanged, so no disable or enable runs.
    UpdateActiveInHierarchy();
}

GameObject* GameObject::AddChild(std::unique_ptr<GameObject> child) {
    GameObject* raw = child.get();
    raw->parent_ = this;
    raw->scene_ = nullptr;
    children_.push_back(std::move(child));
    raw->UpdateActiveInHierarchy();
    return raw;
}

Component* GameObject::AttachComponent(std::unique_ptr<Component> c) {
    Component* raw = c.get();
    raw->owner_ = this;
    components_.push_back(std::move(c));
    Runtime::Current().RegisterComponent(raw);
    // On an inactive object the component waits; UpdateActiveInHierarchy wakes it when the object
    // turns active.
    if (activeInHierarchy_) {
        raw->RunAwake();
        if (raw->enabled_ && activeInHierarchy_) raw->RunEnable();
    }
    return raw;
}

// Takes the first matching child at each level and never backtracks: with two children named A,
// "A/B" fails if only the second has a B. An empty path returns this object.
GameObject* GameObject::Find(std::string_view path) const {
    const GameObject* cur = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        const GameObject* next = nullptr;
        for (auto& ch : cur->children_)
            if (ch->name_ == part && !ch->destroyRequested_) {
                next = ch.get();
                break;
            }
        if (!next) return nullptr;
        cur = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<GameObject*>(cur);
}

GameObject* GameObject::FindDeep(std::string_view name) const {
    for (auto& ch : children_) {
        if (ch->name_ == name && !ch->destroyRequested_) return ch.get();
        if (GameObject* g = ch->FindDeep(name)) return g;
    }
    return nullptr;
}

std::string GameObject::GetPath() const {
    std::string path = name_;
    for (const GameObject* g = parent_; g; g = g->parent_) path = g->name_ + "/" + path;
    return path;
}

namespace {
GameObject* FindActiveByName(GameObject* g, std::string_view name) {
    // An inactive object prunes its whole subtree, because nothing below it can be active in the
    // hierarchy.
    if (!g->activeInHierarchy() || g->IsDestroyed()) return nullptr;
    if (g->name() == name) return g;
    for (auto& ch : g->children())
        if (GameObject* r = FindActiveByName(ch.get(), name)) return r;
    return nullptr;
}
GameObject* FindByTag(GameObject* g, std::string_view tag) {
    if (!g->activeInHierarchy() || g->IsDestroyed()) return nullptr;
    if (g->tag() == tag) return g;
    for (auto& ch : g->children())
        if (GameObject* r = FindByTag(ch.get(), tag)) return r;
    return nullptr;
}
}  // namespace

GameObject* GameObject::FindInScenes(std::string_view nameOrPath) {
    Runtime& rt = Runtime::Current();
    // The active scene comes first, so its match wins over one in the persistent scene.
    Scene* scenes[] = {&rt.activeScene(), &rt.persistentScene()};
    size_t slash = nameOrPath.find('/');
    for (Scene* s : scenes) {
        for (auto& r : s->roots()) {
            if (slash == std::string_view::npos) {
                if (GameObject* g = FindActiveByName(r.get(), nameOrPath)) return g;
            } else if (r->name() == nameOrPath.substr(0, slash)) {
                // Find accepts inactive objects, so activity is checked on the result; on failure
                // the loop goes on to later roots, which may share the name.
                GameObject* g = r->Find(nameOrPath.substr(slash + 1));
                if (g && g->activeInHierarchy()) return g;
            }
        }
    }
    return nullptr;
}

GameObject* GameObject::FindWithTag(std::string_view tag) {
    Runtime& rt = Runtime::Current();
    for (Scene* s : {&rt.activeScene(), &rt.persistentScene()})
        for (auto& r : s->roots())
            if (GameObject* g = FindByTag(r.get(), tag)) return g;
    return nullptr;
}

namespace {
CloneFallback g_cloneFallback = nullptr;
RemapFallback g_remapFallback = nullptr;

std::unique_ptr<GameObject> CloneTree(const GameObject& src, RefMap& map, bool isRoot) {
    auto copy = GameObject::CreateDetached(isRoot ? src.name() + "(Clone)" : src.name());
    map[&src] = copy.get();
    map[src.rectTransform()] = copy->rectTransform();
    // The copy is detached, so this only records the flag; callbacks wait until the tree is
    // attached.
    copy->SetActive(src.activeSelf());
    copy->SetTag(src.tag());
    copy->layer = src.layer;
    copy->rectTransform()->CopyLayoutFrom(*src.rectTransform());
    for (auto& c : src.components()) {
        // The copy's constructor already made a RectTransform, and its layout is copied above;
        // cloning this one too would give the object two.
        if (c.get() == src.rectTransform() || c->IsDestroyed()) continue;
        auto cc = c->Clone();
        if (!cc && g_cloneFallback) cc = g_cloneFallback(*c);
        if (!cc) {
            Log::Warning(std::string("Instantiate: component ") + c->TypeName() + " on '" + src.GetPath() +
                         "' cannot be copied");
            continue;
        }
        map[c.get()] = cc.get();
        copy->AttachComponent(std::move(cc));
    }
    for (auto& ch : src.children())
        if (!ch->IsDestroyed()) copy->AddChild(CloneTree(*ch, map, false));
    return copy;
}
// Must follow the copying of the whole tree, since a component may refer to an object that is
// copied after it.
void RemapTree(GameObject& g, const RefMap& map) {
    for (auto& c : g.components()) {
        c->RemapRefs(map);
        if (g_remapFallback) g_remapFallback(*c, map);
    }
    for (auto& ch : g.children()) RemapTree(*ch, map);
}
}  // namespace

void SetCloneFallbacks(CloneFallback clone, RemapFallback remap) {
    g_cloneFallback = clone;
    g_remapFallback = remap;
}

std::vector<std::unique_ptr<GameObject>> CloneDetached(const std::vector<const GameObject*>& originals) {
    RefMap map;
    std::vector<std::unique_ptr<GameObject>> copies;
    copies.reserve(originals.size());
    for (const GameObject* o : originals) copies.push_back(CloneTree(*o, map, false));
    // One shared map and a separate pass let the first tree refer to objects in the last.
    for (auto& c : copies) RemapTree(*c, map);
    return copies;
}

GameObject* Instantiate(const GameObject& original, GameObject* parent, bool worldPositionStays) {
    RefMap map;
    auto copy = CloneTree(original, map, true);
    RemapTree(*copy, map);
    // Read before attaching, since callbacks run by AddChild could move the original.
    Vector3 worldPos = original.rectTransform()->position();
    GameObject* raw = parent ? parent->AddChild(std::move(copy))
                             : Runtime::Current().activeScene().AddRoot(std::move(copy));
    if (worldPositionStays) raw->rectTransform()->SetPosition(worldPos);
    return raw;
}

void Destroy(GameObject* obj, float delaySeconds) {
    if (obj) Runtime::Current().RequestDestroy(obj, delaySeconds);
}
void Destroy(Component* c) {
    if (c) Runtime::Current().RequestDestroy(c);
}
// Works on the whole tree: the root of obj moves to the persistent scene with everything below it.
// A detached tree has no scene to leave, so nothing happens.
void DontDestroyOnLoad(GameObject* obj) {
    if (!obj) return;
    Runtime& rt = Runtime::Current();
    GameObject* r = obj->root();
    if (r->scene() == &rt.persistentScene()) return;
    auto self = r->scene() ? r->scene()->DetachRoot(r) : nullptr;
    if (self) rt.persistentScene().AddRoot(std::move(self));
}

}  // namespace engine
