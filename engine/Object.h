#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <unordered_map>

namespace engine {

class Object;

// Slot in the process-wide handle table; a slot's generation changes when its object dies, so a
// stale handle can never reach a new object that reuses the slot.
struct Handle {
    uint32_t index = 0;  // 0 is "none"
    uint32_t generation = 0;
    bool operator==(const Handle&) const = default;
};

// Base of everything a Ref can point at (game objects and components). Main thread only.
class Object {
public:
    Object();
    Object(const Object&);  // a copy is a new object with its own handle
    Object& operator=(const Object&) { return *this; }
    virtual ~Object();

    Handle GetHandle() const { return handle_; }
    static Object* Resolve(Handle h);

private:
    Handle handle_;
};

// Maps objects of a copied tree to their copies, so references inside the copy point into it.
using RefMap = std::unordered_map<const Object*, Object*>;

// A weak, generation-checked reference: reads as null once the target is destroyed.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) handle_ = static_cast<const Object*>(target)->GetHandle();
    }
    template <class U>
    requires std::is_base_of_v<T, U> Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

    T* Get() const { return static_cast<T*>(Object::Resolve(handle_)); }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }
    bool operator==(const Ref& o) const { return Get() == o.Get(); }
    bool operator==(std::nullptr_t) const { return Get() == nullptr; }
    bool operator==(const T* p) const { return Get() == p; }

    // Points the reference at the copy of its target, when the target was copied.
    void Remap(const RefMap& map) {
        if (T* t = Get()) {
            auto it = map.find(static_cast<const Object*>(t));
            if (it != map.end()) *this = Ref(static_cast<T*>(it->second));
        }
    }

private:
    Handle handle_;
};

}  // namespace engine
