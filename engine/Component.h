#pragma once
#include <functional>
#include <memory>
#include <string>

#include "engine/Object.h"

namespace engine {

class GameObject;
class RectTransform;
class Coroutine;
struct CoroutineHandle;

// Base of every behaviour attached to a GameObject. The engine calls the lifecycle methods; none of
// them needs to call a base version.
class Component : public Object {
public:
    Component() = default;
    Component(const Component& other) : Object(other), enabled_(other.enabled_) {}
    Component& operator=(const Component&) = delete;
    ~Component() override;

    GameObject* gameObject() const { return owner_; }
    RectTransform* rectTransform() const;
    const std::string& name() const;

    bool enabled() const { return enabled_; }
    void SetEnabled(bool on);
    bool isActiveAndEnabled() const;
    bool IsDestroyed() const { return destroyRequested_; }

    // A copy for Instantiate; components that can be copied return CloneAs(*this). References to
    // objects inside the copied tree are fixed by RemapRefs afterwards.
    virtual std::unique_ptr<Component> Clone() const { return nullptr; }
    virtual void RemapRefs(const RefMap&) {}
    // Name of the component's type, for messages and for finding components by name.
    virtual const char* TypeName() const { return "Component"; }

    // Coroutines and delayed calls live as long as this component and its object stay active.
    CoroutineHandle StartCoroutine(Coroutine routine);
    void StopCoroutine(CoroutineHandle handle);
    void StopAllCoroutines();
    void Invoke(std::function<void()> fn, float seconds, bool unscaled = false);
    void CancelInvoke();

    template <class T>
    T* GetComponent() const;

    // The layout passes run before every frame over the whole tree: sizes bottom-up, then
    // placement top-down. Only layout components override them; a virtual call per component is
    // far cheaper than looking every node's components up by type each frame.
    virtual void LayoutSize() {}
    virtual void LayoutPlace() {}

protected:
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void FixedUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

public:
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    template <class T>
    static std::unique_ptr<Component> CloneAs(const T& self) {
        return std::make_unique<T>(self);
    }

private:
    friend class GameObject;
    friend class Runtime;
    void RunAwake();
    void RunEnable();
    void RunDisable();
    void RunStart();
    void RunDestroy();

    GameObject* owner_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enableCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool destroyRequested_ = false;
    bool destroyedCalled_ = false;
    uint32_t runtimeIndex_ = UINT32_MAX;
};

}  // namespace engine
