/*
 * Owns root objects and hands out raw pointers to them: AddRoot takes ownership, DetachRoot gives
 * it back, and Teardown runs the destroy callbacks before freeing.
 */
#include "engine/Scene.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Runtime.h"

namespace engine {

Scene::Scene(std::string name) : name_(std::move(name)) {}
Scene::~Scene() {
    Teardown();
}

GameObject* Scene::AddRoot(std::unique_ptr<GameObject> obj) {
    GameObject* raw = obj.get();
    raw->parent_ = nullptr;
    raw->scene_ = this;
    roots_.push_back(std::move(obj));
    raw->UpdateActiveInHierarchy();
    return raw;
}

GameObject* Scene::FindRoot(std::string_view name) const {
    for (auto& r : roots_)
        if (r->name() == name && !r->IsDestroyed()) return r.get();
    return nullptr;
}

std::unique_ptr<GameObject> Scene::DetachRoot(GameObject* obj) {
    auto it = std::find_if(roots_.begin(), roots_.end(), [obj](auto& p) { return p.get() == obj; });
    if (it == roots_.end()) return nullptr;
    auto self = std::move(*it);
    roots_.erase(it);
    self->scene_ = nullptr;
    return self;
}

void Scene::Teardown() {
    if (Runtime* rt = Runtime::TryCurrent()) {
        // OnDestroy may create or destroy more objects; walk until the scene is empty.
        while (!roots_.empty()) {
            // Taken out of the list before its callbacks run, so they can add roots without
            // disturbing it; the root is freed at the end of this turn.
            auto root = std::move(roots_.back());
            roots_.pop_back();
            rt->TeardownTree(root.get());
        }
    }
    // Without a current runtime the roots are freed here with no TeardownTree call.
    roots_.clear();
}

}  // namespace engine
