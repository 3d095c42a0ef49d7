#pragma once
#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "engine/Object.h"

// Readable names of listener argument types, for the bus's signature warnings.
std::string CallBackDemangle(const std::type_info& t);

template <class T>
struct CallBackArgName {
    static std::string Get() { return CallBackDemangle(typeid(T)); }
};
template <>
struct CallBackArgName<int> {
    static std::string Get() { return "int"; }
};
template <>
struct CallBackArgName<bool> {
    static std::string Get() { return "bool"; }
};
template <>
struct CallBackArgName<float> {
    static std::string Get() { return "float"; }
};
template <>
struct CallBackArgName<double> {
    static std::string Get() { return "double"; }
};
template <>
struct CallBackArgName<long> {
    static std::string Get() { return "long"; }
};
template <>
struct CallBackArgName<std::string> {
    static std::string Get() { return "string"; }
};
template <class T>
struct CallBackArgName<T*> {
    static std::string Get() { return CallBackArgName<std::remove_cv_t<T>>::Get() + "*"; }
};
template <class T>
struct CallBackArgName<std::vector<T>> {
    static std::string Get() { return "List<" + CallBackArgName<T>::Get() + ">"; }
};
template <class K, class V>
struct CallBackArgName<std::map<K, V>> {
    static std::string Get() {
        return "Dictionary<" + CallBackArgName<K>::Get() + ", " + CallBackArgName<V>::Get() + ">";
    }
};
template <class... A>
struct CallBackArgName<std::function<void(A...)>> {
    static std::string Get() {
        std::string s = "Action";
        if constexpr (sizeof...(A) > 0) {
            std::string parts[] = {CallBackArgName<A>::Get()...};
            s += "<";
            for (size_t i = 0; i < sizeof...(A); ++i) s += (i ? ", " : "") + parts[i];
            s += ">";
        }
        return s;
    }
};

// Who a listener belongs to and which of its operations it runs. Two keys made separately for the
// same owner and operation are equal, so a listener can be removed with a freshly built handle.
struct CallBackKey {
    engine::Handle handle;          // owner that is an engine object: tracked through its handle
    const void* address = nullptr;  // owner that is a plain object (a manager), or none
    const std::type_info* opType = nullptr;
    std::array<unsigned char, 16> op{};

    bool operator==(const CallBackKey& o) const {
        return handle == o.handle && address == o.address &&
               (opType == o.opType || (opType && o.opType && *opType == *o.opType)) && op == o.op;
    }
    // False once an engine-object owner was destroyed; such a listener must never run.
    bool OwnerAlive() const { return handle.index == 0 || engine::Object::Resolve(handle) != nullptr; }
};

// A listener of zero to three typed arguments, identified by (owner, operation).
//   CallBack<int>(this, &GameUI::OnAddTime)      a member operation; equal for the same object and method
//   CallBack<>(&SomeFreeFunction)                 a free or static function
//   CallBack<int>(this, "addTime", [this](int s){ ... })   a lambda under a named operation of an owner
// A listener owned by an engine object (GameObject, Component) is skipped silently once that object
// is destroyed, even if its owner forgot to remove it.
template <class... Args>
class CallBack {
public:
    using Fn = std::function<void(const Args&...)>;

    CallBack() = default;

    // owner may be of a class derived from the one declaring the method.
    template <class O, class C, class... P>
    requires std::is_base_of_v<C, O> && std::is_same_v<std::tuple<std::decay_t<P>...>, std::tuple<Args...>>
    CallBack(O* owner, void (C::*method)(P...)) {
        C* self = owner;
        fn_ = [self, method](const Args&... a) { (self->*method)(a...); };
        SetOwner(owner, self);
        SetOp(method);
    }
    template <class O, class C, class... P>
    requires std::is_base_of_v<C, O> && std::is_same_v<std::tuple<std::decay_t<P>...>, std::tuple<Args...>>
    CallBack(O* owner, void (C::*method)(P...) const) {
        const C* self = owner;
        fn_ = [self, method](const Args&... a) { (self->*method)(a...); };
        SetOwner(owner, self);
        SetOp(method);
    }
    template <class... P>
    requires std::is_same_v<std::tuple<std::decay_t<P>...>, std::tuple<Args...>> CallBack(void (*fn)(P...))
        : fn_([fn](const Args&... a) { fn(a...); }) {
        SetOp(fn);
    }
    // A lambda standing for the named operation `op` of owner (owner may be null). The name is the
    // identity, so the same name at add and remove matches.
    template <class O, class F>
    CallBack(O* owner, const char* op, F&& fn) : fn_(std::forward<F>(fn)) {
        SetOwner(owner, owner);
        SetNamedOp(op);
    }

    void operator()(const Args&... args) const {
        if (fn_ && key_.OwnerAlive()) fn_(args...);
    }
    bool IsAlive() const { return fn_ && key_.OwnerAlive(); }
    explicit operator bool() const { return static_cast<bool>(fn_); }
    bool operator==(const CallBack& o) const { return key_ == o.key_; }
    const CallBackKey& key() const { return key_; }

    static std::string SignatureName() {
        std::string s = "CallBack";
        if constexpr (sizeof...(Args) > 0) {
            std::string parts[] = {CallBackArgName<Args>::Get()...};
            s += "<";
            for (size_t i = 0; i < sizeof...(Args); ++i) s += (i ? ", " : "") + parts[i];
            s += ">";
        }
        return s;
    }

private:
    // An engine object is known by its handle (and so can be seen to die); any other owner by the
    // address of the part that declares the operation, the same whichever derived pointer is given.
    template <class O, class C>
    void SetOwner(O* owner, const C* declaring) {
        if constexpr (std::is_base_of_v<engine::Object, O>) {
            if (owner) key_.handle = static_cast<const engine::Object*>(owner)->GetHandle();
        } else {
            key_.address = static_cast<const void*>(declaring);
        }
    }
    template <class M>
    void SetOp(M m) {
        static_assert(sizeof(M) <= 16, "operation pointer too large");
        key_.opType = &typeid(M);
        std::memcpy(key_.op.data(), &m, sizeof(M));
    }
    void SetNamedOp(const char* op) {
        std::string_view name = op ? op : "";
        uint64_t parts[2] = {std::hash<std::string_view>{}(name), name.size()};
        key_.opType = &typeid(const char*);
        std::memcpy(key_.op.data(), parts, sizeof(parts));
    }

    CallBackKey key_;
    Fn fn_;
};
