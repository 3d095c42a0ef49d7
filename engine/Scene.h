#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class GameObject;

// A scene owns its root objects. The runtime keeps the active scene and one persistent scene for
// objects marked to survive scene loads.
class Scene {
public:
    explicit Scene(std::string name);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return name_; }
    const std::vector<std::unique_ptr<GameObject>>& roots() const { return roots_; }
    GameObject* AddRoot(std::unique_ptr<GameObject> obj);
    GameObject* FindRoot(std::string_view name) const;

private:
    friend class GameObject;
    friend class Runtime;
    friend void DontDestroyOnLoad(GameObject*);
    std::unique_ptr<GameObject> DetachRoot(GameObject* obj);
    // Runs OnDisable/OnDestroy for everything, then frees it.
    void Teardown();

    std::string name_;
    std::vector<std::unique_ptr<GameObject>> roots_;
};

}  // namespace engine
