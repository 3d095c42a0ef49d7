#pragma once
// Field codecs: how a registered component field of each C++ type is read from template JSON and
// re-pointed into a copy (engine/assets/ComponentRegistry.h binds fields through them).
//
// Field kinds (by the member's C++ type; specialise FieldCodec<T> to add one):
//   bool, integers, float, double, std::string, enums (registered names or numbers),
//   Vector2 [x, y], Vector3 [x, y, z], Color "#RRGGBB[AA]" or [r, g, b, a] (0..1), Rect [x, y, w, h],
//   Ref<GameObject> and Ref<AnyComponent>: a path from the template root ("" or "." is the root),
//   std::shared_ptr<const Sprite> / AudioClip / TextAsset: an asset name (see TEMPLATES.md),
//   std::shared_ptr<const C> for a registered configuration type C (engine/assets/ConfigAssets.h),
//   std::vector<any of these>: a JSON array (a sprite vector also takes the name of a sprite list),
//   Event<Args...>: one call or an array of calls
//       {"target": "Bar/btn_Close", "method": "OnCloseClick"}          // method takes the event's args
//       {"target": "Tabs", "method": "SetTab", "args": [2]}             // or fixed values of its own
//     "component": "TypeName" picks the component when several on the target have the method.
//     Fixed arguments are values (numbers, strings, enums, assets), not object references.
//   .Custom("value", [](Slider& s, const Json& j, BindContext& ctx) {...}) reads a field through
//   a setter; FieldCodec<T>::Bind(out, j, ctx) does the usual parsing inside it.
#include <any>
#include <functional>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/GameObject.h"
#include "engine/Math.h"
#include "engine/Object.h"
#include "engine/assets/AudioClip.h"
#include "engine/assets/Event.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"

namespace engine {

using Json = nlohmann::json;

// A failure while loading an asset; the message names the file and the JSON path.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};
// The asset names a component or configuration type nobody registered (maybe one of a library
// that is not linked in).
class UnknownTypeError : public AssetError {
public:
    using AssetError::AssetError;
};

struct MethodInfo;

// What a field binder can ask of the template being loaded. All lookups fail (throw AssetError
// with the file and the JSON path) instead of returning null.
class BindContext {
public:
    virtual ~BindContext() = default;
    [[noreturn]] virtual void Fail(const std::string& message) const = 0;
    // The object at a path from the root of the template being loaded ("" or "." is the root).
    virtual GameObject* Object(const std::string& path) = 0;
    virtual std::shared_ptr<const Sprite> LoadSprite(const std::string& name) = 0;
    virtual std::vector<std::shared_ptr<const Sprite>> LoadSpriteList(const std::string& name) = 0;
    virtual std::shared_ptr<const AudioClip> LoadAudioClip(const std::string& name) = 0;
    virtual std::shared_ptr<const TextAsset> LoadTextAsset(const std::string& name) = 0;
    virtual std::shared_ptr<const void> LoadConfig(const std::string& name, std::type_index type) = 0;
    // The component of target that has the named method (of type componentType when not empty).
    virtual std::pair<Component*, const MethodInfo*> FindMethod(GameObject* target, const std::string& method,
                                                                const std::string& componentType) = 0;

    // The JSON path for messages; Scope adds one step while a value is bound.
    class Scope {
    public:
        Scope(BindContext& ctx, std::string step) : scope_(ctx.path_, std::move(step)) {}
        Scope(BindContext& ctx, size_t index) : scope_(ctx.path_, index) {}

    private:
        engine::JsonPath::Scope scope_;
    };
    std::string JsonPath() const { return path_.str(); }

protected:
    engine::JsonPath path_;
};

// Enum names, registered once per enum type.
const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index type);

// How a field of type T is read from JSON and re-pointed into a copy. Specialise for new kinds.
template <class T, class Enable = void>
struct FieldCodec {
    static_assert(sizeof(T) == 0, "no FieldCodec for this field type; specialise engine::FieldCodec<T>");
};

namespace detail {
// Joins the reasons a component fails its checks, as the load reports them.
inline void AddWhy(std::string& why, const std::string& more) {
    if (more.empty()) return;
    why += (why.empty() ? "" : "; ") + more;
}
template <class T>
inline constexpr bool kIsRef = false;
template <class T>
inline constexpr bool kIsRef<Ref<T>> = true;
template <class T>
inline constexpr bool kHasRemap = requires(T& v, const RefMap& m) {
    FieldCodec<T>::Remap(v, m);
};
const char* JsonTypeName(const Json& j);
}  // namespace detail

template <>
struct FieldCodec<bool> {
    static void Bind(bool& out, const Json& j, BindContext& ctx) {
        if (!j.is_boolean()) ctx.Fail(std::string("expected true or false, got ") + detail::JsonTypeName(j));
        out = j.get<bool>();
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static void Bind(T& out, const Json& j, BindContext& ctx) {
        if (j.is_number_integer()) {
            auto v = j.get<long long>();
            if (v < static_cast<long long>(std::numeric_limits<T>::min()) ||
                (v > 0 && static_cast<unsigned long long>(v) > std::numeric_limits<T>::max()))
                ctx.Fail("number " + j.dump() + " out of range");
            out = static_cast<T>(v);
            return;
        }
        if (j.is_number_float() &&
            j.get<double>() == static_cast<double>(static_cast<long long>(j.get<double>()))) {
            out = static_cast<T>(j.get<double>());
            return;
        }
        ctx.Fail(std::string("expected a whole number, got ") +
                 (j.is_number() ? j.dump() : detail::JsonTypeName(j)));
    }
};

template <class T>
struct FieldCodec<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static void Bind(T& out, const Json& j, BindContext& ctx) {
        if (!j.is_number()) ctx.Fail(std::string("expected a number, got ") + detail::JsonTypeName(j));
        out = j.get<T>();
    }
};

template <>
struct FieldCodec<std::string> {
    static void Bind(std::string& out, const Json& j, BindContext& ctx) {
        if (!j.is_string()) ctx.Fail(std::string("expected a string, got ") + detail::JsonTypeName(j));
        out = j.get<std::string>();
    }
};

template <class E>
struct FieldCodec<E, std::enable_if_t<std::is_enum_v<E>>> {
    static void Bind(E& out, const Json& j, BindContext& ctx) {
        if (j.is_number_integer()) {
            out = static_cast<E>(j.get<int>());
            return;
        }
        const auto* names = EnumNames(typeid(E));
        if (j.is_string() && names) {
            for (auto& [n, v] : *names)
                if (n == j.get<std::string>()) {
                    out = static_cast<E>(v);
                    return;
                }
            std::string known;
            for (auto& [n, v] : *names) known += (known.empty() ? "" : ", ") + n;
            ctx.Fail("unknown value " + j.dump() + " (one of: " + known + ")");
        }
        ctx.Fail(std::string("expected an enum name or number, got ") + detail::JsonTypeName(j));
    }
};

template <>
struct FieldCodec<Vector2> {
    static void Bind(Vector2& out, const Json& j, BindContext& ctx);
};
template <>
struct FieldCodec<Vector3> {
    static void Bind(Vector3& out, const Json& j, BindContext& ctx);
};
template <>
struct FieldCodec<Color> {
    static void Bind(Color& out, const Json& j, BindContext& ctx);
};
template <>
struct FieldCodec<Rect> {
    static void Bind(Rect& out, const Json& j, BindContext& ctx);
};

template <>
struct FieldCodec<Ref<GameObject>> {
    static void Bind(Ref<GameObject>& out, const Json& j, BindContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string())
            ctx.Fail(std::string("expected a path from the template root, got ") + detail::JsonTypeName(j));
        out = ctx.Object(j.get<std::string>());
    }
    static void Remap(Ref<GameObject>& v, const RefMap& m) { v.Remap(m); }
};

template <class T>
struct FieldCodec<Ref<T>, std::enable_if_t<std::is_base_of_v<Component, T>>> {
    static void Bind(Ref<T>& out, const Json& j, BindContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string())
            ctx.Fail(std::string("expected a path from the template root, got ") + detail::JsonTypeName(j));
        GameObject* go = ctx.Object(j.get<std::string>());
        T* c = go->GetComponent<T>();
        if (!c) ctx.Fail("'" + j.get<std::string>() + "' has no component of the field's type");
        out = c;
    }
    static void Remap(Ref<T>& v, const RefMap& m) { v.Remap(m); }
};

template <>
struct FieldCodec<std::shared_ptr<const Sprite>> {
    static void Bind(std::shared_ptr<const Sprite>& out, const Json& j, BindContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail(std::string("expected a sprite name, got ") + detail::JsonTypeName(j));
        out = ctx.LoadSprite(j.get<std::string>());
    }
};

template <>
struct FieldCodec<std::shared_ptr<const AudioClip>> {
    static void Bind(std::shared_ptr<const AudioClip>& out, const Json& j, BindContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string())
            ctx.Fail(std::string("expected an audio clip name, got ") + detail::JsonTypeName(j));
        out = ctx.LoadAudioClip(j.get<std::string>());
    }
};

template <>
struct FieldCodec<std::shared_ptr<const TextAsset>> {
    static void Bind(std::shared_ptr<const TextAsset>& out, const Json& j, BindContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string())
            ctx.Fail(std::string("expected a text asset name, got ") + detail::JsonTypeName(j));
        out = ctx.LoadTextAsset(j.get<std::string>());
    }
};

// Any other shared asset: a configuration asset of a registered type, by name.
template <class T>
struct FieldCodec<std::shared_ptr<const T>,
                  std::enable_if_t<!std::is_same_v<T, Sprite> && !std::is_same_v<T, AudioClip> &&
                                   !std::is_same_v<T, TextAsset>>> {
    static void Bind(std::shared_ptr<const T>& out, const Json& j, BindContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail(std::string("expected an asset name, got ") + detail::JsonTypeName(j));
        out = std::static_pointer_cast<const T>(ctx.LoadConfig(j.get<std::string>(), typeid(T)));
    }
};

template <class T>
struct FieldCodec<std::vector<T>> {
    static void Bind(std::vector<T>& out, const Json& j, BindContext& ctx) {
        if constexpr (std::is_same_v<T, std::shared_ptr<const Sprite>>) {
            if (j.is_string()) {
                out = ctx.LoadSpriteList(j.get<std::string>());
                return;
            }
        }
        if (!j.is_array()) ctx.Fail(std::string("expected an array, got ") + detail::JsonTypeName(j));
        std::vector<T> v(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            BindContext::Scope s(ctx, i);
            FieldCodec<T>::Bind(v[i], j[i], ctx);
        }
        out = std::move(v);
    }
    static void Remap(std::vector<T>& v, const RefMap& m) requires detail::kHasRemap<T> {
        for (auto& e : v) FieldCodec<T>::Remap(e, m);
    }
};

// A method callable from template events: a type-erased invoker for the event's own arguments and
// a binder for fixed arguments given in the template.
struct MethodInfo {
    std::string name;
    size_t arity = 0;
    std::any dynamicInvoker;  // std::function<void(Component&, std::decay_t<P>...)>
    std::function<std::function<void(Component&)>(const Json& args, BindContext& ctx)> bindArgs;
};

template <class... Args>
struct FieldCodec<Event<Args...>> {
    static void Bind(Event<Args...>& ev, const Json& j, BindContext& ctx) {
        ev.ClearPersistentCalls();
        if (j.is_null()) return;
        if (j.is_object()) {
            BindOne(ev, j, ctx);
            return;
        }
        if (!j.is_array())
            ctx.Fail(std::string("expected an event call or an array of calls, got ") +
                     detail::JsonTypeName(j));
        for (size_t i = 0; i < j.size(); ++i) {
            BindContext::Scope s(ctx, i);
            BindOne(ev, j[i], ctx);
        }
    }
    static void Remap(Event<Args...>& ev, const RefMap& m) { ev.RemapRefs(m); }

private:
    static void BindOne(Event<Args...>& ev, const Json& call, BindContext& ctx) {
        if (!call.is_object() || !call.contains("method") || !call["method"].is_string())
            ctx.Fail(R"(an event call is {"target": "path", "method": "Name", "args": [...]})");
        for (auto& [k, v] : call.items())
            if (k != "target" && k != "method" && k != "args" && k != "component") {
                BindContext::Scope s(ctx, k);
                ctx.Fail("unknown key '" + k + "' in an event call");
            }
        std::string targetPath;
        if (call.contains("target")) {
            BindContext::Scope s(ctx, "target");
            FieldCodec<std::string>::Bind(targetPath, call["target"], ctx);
        }
        GameObject* target;
        {
            BindContext::Scope s(ctx, "target");
            target = ctx.Object(targetPath);
        }
        std::string component = call.value("component", std::string());
        std::string method = call["method"].get<std::string>();
        auto [comp, info] = [&] {
            BindContext::Scope s(ctx, "method");
            return ctx.FindMethod(target, method, component);
        }();
        if (call.contains("args")) {
            BindContext::Scope s(ctx, "args");
            auto fixed = info->bindArgs(call["args"], ctx);
            ev.AddPersistentCall(comp, [fixed](Component& c, Args...) { fixed(c); });
            return;
        }
        using Invoker = std::function<void(Component&, std::decay_t<Args>...)>;
        if (const auto* inv = std::any_cast<Invoker>(&info->dynamicInvoker)) {
            ev.AddPersistentCall(comp, [f = *inv](Component& c, Args... a) { f(c, a...); });
            return;
        }
        if (info->arity == 0) {
            auto fixed = info->bindArgs(Json::array(), ctx);
            ev.AddPersistentCall(comp, [fixed](Component& c, Args...) { fixed(c); });
            return;
        }
        BindContext::Scope s(ctx, "method");
        ctx.Fail("method '" + method + "' takes " + std::to_string(info->arity) +
                 " argument(s) that differ from the event's " + std::to_string(sizeof...(Args)) +
                 "; give them as \"args\"");
    }
};

}  // namespace engine
