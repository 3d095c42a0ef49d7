#pragma once
// Component registry: how templates (engine/assets/TEMPLATES.md) create components and fill
// their fields. Each component type registers once, with a factory and its named fields:
//
//   #include "engine/assets/ComponentRegistry.h"
//
//   void RegisterUiComponents(engine::ComponentRegistry& r) {        // one function per module
//       r.RegisterEnum<Image::Type>({"Simple", "Sliced", "Tiled", "Filled"});  // names = 0, 1, 2...
//       r.RegisterAbstract<Graphic>("Graphic")                        // a base: fields only
//           .Field("color", &Graphic::color)
//           .Field("raycastTarget", &Graphic::raycastTarget);
//       r.Register<Image>("Image")
//           .Base<Graphic>()                                          // inherit Graphic's fields
//           .Field("sprite", &Image::sprite)                         // "common/btn_green"
//           .Field("type", &Image::type)                             // "Sliced" or 1
//           .Field("fillAmount", &Image::fillAmount);
//       r.Register<Popup>("Popup")
//           .Field("btnClose", &Popup::btnClose)                     // Ref<Button>: "Bar/btn_Close"
//           .Field("icons", &Popup::icons)                           // vector of sprites: ["a", "b"]
//           .Field("onClosed", &Popup::onClosed)                     // Event<...>: calls, see below
//           .Method("OnCloseClick", &Popup::OnCloseClick)            // callable from template events
//           .Method("SetTab", &Popup::SetTab);                       // void SetTab(int)
//   }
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
//   .Required("btnClose", &Popup::btnClose) binds a field the template must set (a reference or
//   asset not null; Required(name, &T::list, n) for a list of exactly n set references), and
//   .PerLevel("icons", &Popup::icons) one that needs a sprite per level (three or more, none empty).
//   .RequireComponent<Image>("Image") and .RequireChild("bar", &Popup::bar, "Fill") ask for a
//   component on the object's own object and for a child of a referenced object.
//   .Check([](const Popup& p) -> std::string {...}) runs once the template has bound all fields
//   (overrides included); a non-empty answer fails the load with it. The load reports every
//   requirement and check that failed at once.
//
// Instantiate copies registered components that do not override Clone() with their copy
// constructor (or field by field when they have none), and re-points their Ref and Event fields
// into the copy; so a component needs no Clone/RemapRefs of its own for its registered fields.
//
// Registration functions of the engine's modules are collected by RegisterEngineComponents()
// (engine/assets/EngineComponents.h); the game has its own. Registering a type twice extends the
// first registration.
#include <any>
#include <functional>
#include <initializer_list>
#include <limits>
#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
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

// One field of a registered component type.
struct FieldInfo {
    std::string name;
    std::function<void(Component&, const Json&, BindContext&)> bind;
    std::function<void(Component& dst, const Component& src)> copy;  // empty for custom fields
    std::function<void(Component&, const RefMap&)> remap;            // empty when it holds no references
};

struct ComponentType {
    std::string name;
    std::type_index type = typeid(void);
    std::function<std::unique_ptr<Component>()> factory;                        // empty for abstract types
    std::function<std::unique_ptr<Component>(const Component&)> copyConstruct;  // empty if not copyable
    std::vector<FieldInfo> fields;
    std::vector<MethodInfo> methods;
    // Run after a template bound the fields; each returns why the component is unusable, or "".
    std::vector<std::function<std::string(const Component&)>> checks;

    const FieldInfo* FindField(std::string_view n) const {
        for (auto& f : fields)
            if (f.name == n) return &f;
        return nullptr;
    }
    const MethodInfo* FindMethod(std::string_view n) const {
        for (auto& m : methods)
            if (m.name == n) return &m;
        return nullptr;
    }
    // A copy for Instantiate: copy constructor, or factory plus field copies.
    std::unique_ptr<Component> Copy(const Component& src) const;
    void Remap(Component& c, const RefMap& map) const {
        for (auto& f : fields)
            if (f.remap) f.remap(c, map);
    }
};

class ComponentRegistry;

template <class T>
class ComponentTypeBuilder {
public:
    ComponentTypeBuilder(ComponentRegistry& reg, ComponentType& type) : reg_(reg), type_(type) {}

    template <class F, class B>
    requires std::is_base_of_v<B, T> ComponentTypeBuilder& Field(std::string name, F B::*member) {
        FieldInfo f;
        f.name = name;
        f.bind = [member](Component& c, const Json& j, BindContext& ctx) {
            FieldCodec<F>::Bind(static_cast<T&>(c).*member, j, ctx);
        };
        if constexpr (std::is_copy_assignable_v<F>)
            f.copy = [member](Component& dst, const Component& src) {
                static_cast<T&>(dst).*member = static_cast<const T&>(src).*member;
            };
        if constexpr (detail::kHasRemap<F>)
            f.remap = [member](Component& c, const RefMap& m) {
                FieldCodec<F>::Remap(static_cast<T&>(c).*member, m);
            };
        Put(std::move(f));
        return *this;
    }

    // A field with its own reader (a setter, a computed value). It is not copied field by field.
    ComponentTypeBuilder& Custom(std::string name, std::function<void(T&, const Json&, BindContext&)> bind) {
        FieldInfo f;
        f.name = std::move(name);
        f.bind = [bind = std::move(bind)](Component& c, const Json& j, BindContext& ctx) {
            bind(static_cast<T&>(c), j, ctx);
        };
        Put(std::move(f));
        return *this;
    }

    // A field the template must set: a reference or an asset, not null.
    template <class F, class B>
    requires std::is_base_of_v<B, T> ComponentTypeBuilder& Required(std::string name, F B::*member) {
        Field(name, member);
        return Check([name, member](const T& c) -> std::string {
            return static_cast<bool>(c.*member) ? "" : "'" + name + "' is not set";
        });
    }
    // A list of exactly `count` references, all set.
    template <class F, class B>
    requires std::is_base_of_v<B, T> ComponentTypeBuilder& Required(std::string name,
                                                                    std::vector<F> B::*member, size_t count) {
        Field(name, member);
        return Check([name, member, count](const T& c) -> std::string {
            const auto& list = c.*member;
            if (list.size() != count)
                return "'" + name + "' has " + std::to_string(list.size()) + " entries, needs " +
                       std::to_string(count);
            std::string why;
            for (size_t i = 0; i < list.size(); ++i)
                if (!list[i])
                    detail::AddWhy(why, "'" + name + "' entry " + std::to_string(i) + " is not set");
            return why;
        });
    }
    // One sprite per level: at least three, none of them empty.
    template <class B>
    requires std::is_base_of_v<B, T> ComponentTypeBuilder& PerLevel(
        std::string name, std::vector<std::shared_ptr<const Sprite>> B::*member) {
        Field(name, member);
        return Check([name, member](const T& c) -> std::string {
            const auto& sprites = c.*member;
            if (sprites.size() < 3)
                return "'" + name + "' has " + std::to_string(sprites.size()) +
                       " sprites, needs one per level (3)";
            std::string why;
            for (size_t i = 0; i < sprites.size(); ++i)
                if (!sprites[i])
                    detail::AddWhy(why, "'" + name + "' entry " + std::to_string(i) + " is empty");
            return why;
        });
    }
    // A component of type C on the component's own object.
    template <class C>
    ComponentTypeBuilder& RequireComponent(std::string typeName) {
        return Check([typeName](const T& c) -> std::string {
            return c.gameObject() && c.gameObject()->template GetComponent<C>()
                       ? ""
                       : "its object has no '" + typeName + "'";
        });
    }
    // A child, by path, of the object a reference field points at (when it is set).
    template <class B>
    requires std::is_base_of_v<B, T> ComponentTypeBuilder& RequireChild(std::string name,
                                                                        Ref<GameObject> B::*member,
                                                                        std::string path) {
        return Check([name, member, path](const T& c) -> std::string {
            const GameObject* parent = (c.*member).Get();
            return parent && !parent->Find(path) ? "'" + name + "' has no child '" + path + "'" : "";
        });
    }

    // A check of the bound component (see ComponentType::checks).
    ComponentTypeBuilder& Check(std::function<std::string(const T&)> check) {
        type_.checks.push_back(
            [check = std::move(check)](const Component& c) { return check(static_cast<const T&>(c)); });
        return *this;
    }

    template <class R, class B, class... P>
    requires std::is_base_of_v<B, T> ComponentTypeBuilder& Method(std::string name, R (B::*m)(P...)) {
        return AddMethod<P...>(std::move(name), [m](T& self, std::decay_t<P>&... a) { (self.*m)(a...); });
    }
    template <class R, class B, class... P>
    requires std::is_base_of_v<B, T> ComponentTypeBuilder& Method(std::string name, R (B::*m)(P...) const) {
        return AddMethod<P...>(std::move(name), [m](T& self, std::decay_t<P>&... a) { (self.*m)(a...); });
    }

    // Inherits the fields and methods registered for a base class (register the base first).
    template <class B>
    requires std::is_base_of_v<B, T> ComponentTypeBuilder& Base();

    ComponentType& type() { return type_; }

private:
    template <class... P, class Call>
    ComponentTypeBuilder& AddMethod(std::string name, Call call) {
        static_assert(sizeof...(P) <= 4, "template events pass at most four arguments");
        MethodInfo mi;
        mi.name = name;
        mi.arity = sizeof...(P);
        mi.dynamicInvoker = std::function<void(Component&, std::decay_t<P>...)>(
            [call](Component& c, std::decay_t<P>... a) { call(static_cast<T&>(c), a...); });
        mi.bindArgs = [call, name](const Json& args, BindContext& ctx) -> std::function<void(Component&)> {
            if (!args.is_array() || args.size() != sizeof...(P))
                ctx.Fail("method '" + name + "' takes " + std::to_string(sizeof...(P)) + " argument(s)");
            // A fixed reference would keep pointing at the template, not at the copy.
            if constexpr ((detail::kIsRef<std::decay_t<P>> || ...))
                ctx.Fail("method '" + name + "' takes an object reference, which cannot be a fixed argument");
            auto values = std::make_shared<std::tuple<std::decay_t<P>...>>();
            BindArgs(*values, args, ctx, std::index_sequence_for<P...>{});
            return [call, values](Component& c) {
                std::apply([&](auto&... v) { call(static_cast<T&>(c), v...); }, *values);
            };
        };
        std::erase_if(type_.methods, [&](const MethodInfo& x) { return x.name == mi.name; });
        type_.methods.push_back(std::move(mi));
        return *this;
    }
    template <class Tuple, size_t... I>
    static void BindArgs(Tuple& t, const Json& args, BindContext& ctx, std::index_sequence<I...>) {
        (([&] {
             BindContext::Scope s(ctx, I);
             FieldCodec<std::tuple_element_t<I, Tuple>>::Bind(std::get<I>(t), args[I], ctx);
         }()),
         ...);
    }
    void Put(FieldInfo f) {
        for (auto& e : type_.fields)
            if (e.name == f.name) {
                e = std::move(f);
                return;
            }
        type_.fields.push_back(std::move(f));
    }

    ComponentRegistry& reg_;
    ComponentType& type_;
};

class ComponentRegistry {
public:
    // The process-wide registry (templates use it).
    static ComponentRegistry& Instance();

    template <class T>
    ComponentTypeBuilder<T> Register(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        ComponentType& t = Entry(std::move(name), typeid(T));
        if constexpr (std::is_default_constructible_v<T> && !std::is_abstract_v<T>)
            t.factory = [] { return std::unique_ptr<Component>(std::make_unique<T>()); };
        if constexpr (std::is_copy_constructible_v<T> && !std::is_abstract_v<T>)
            t.copyConstruct = [](const Component& c) {
                return std::unique_ptr<Component>(std::make_unique<T>(static_cast<const T&>(c)));
            };
        return ComponentTypeBuilder<T>(*this, t);
    }
    template <class T>
    ComponentTypeBuilder<T> Register(std::string name, std::function<std::unique_ptr<T>()> factory) {
        auto b = Register<T>(std::move(name));
        b.type().factory = [factory = std::move(factory)] { return std::unique_ptr<Component>(factory()); };
        return b;
    }
    // A base class whose fields and methods derived types inherit with Base<T>(); it cannot be
    // placed in a template by itself.
    template <class T>
    ComponentTypeBuilder<T> RegisterAbstract(std::string name) {
        static_assert(std::is_base_of_v<Component, T>);
        return ComponentTypeBuilder<T>(*this, Entry(std::move(name), typeid(T)));
    }

    // Names of an enum's values 0, 1, 2...; or explicit (name, value) pairs.
    template <class E>
    void RegisterEnum(std::initializer_list<const char*> names) {
        std::vector<std::pair<std::string, int>> v;
        int i = 0;
        for (const char* n : names) v.emplace_back(n, i++);
        enums_[typeid(E)] = std::move(v);
    }
    template <class E>
    void RegisterEnum(std::vector<std::pair<std::string, int>> pairs) {
        enums_[typeid(E)] = std::move(pairs);
    }
    const std::vector<std::pair<std::string, int>>* FindEnum(std::type_index t) const {
        auto it = enums_.find(t);
        return it == enums_.end() ? nullptr : &it->second;
    }

    const ComponentType* Find(std::string_view name) const;
    const ComponentType* Find(std::type_index type) const;
    // The registration of a component's own (most derived) type.
    const ComponentType* FindFor(const Component& c) const { return Find(typeid(c)); }
    std::vector<std::string> TypeNames() const;

private:
    ComponentType& Entry(std::string name, std::type_index type);

    std::vector<std::unique_ptr<ComponentType>> types_;
    std::map<std::string, ComponentType*, std::less<>> byName_;
    std::unordered_map<std::type_index, ComponentType*> byType_;
    std::unordered_map<std::type_index, std::vector<std::pair<std::string, int>>> enums_;
};

template <class T>
template <class B>
requires std::is_base_of_v<B, T> ComponentTypeBuilder<T>
&ComponentTypeBuilder<T>::Base() {
    const ComponentType* base = reg_.Find(typeid(B));
    if (!base) throw std::logic_error("register the base of " + type_.name + " first");
    // The base's binders cast to B&, which a T is.
    for (auto& f : base->fields) {
        bool own = false;
        for (auto& e : type_.fields) own = own || e.name == f.name;
        if (!own) type_.fields.push_back(f);
    }
    for (auto& m : base->methods)
        if (!type_.FindMethod(m.name)) type_.methods.push_back(m);
    for (auto& c : base->checks) type_.checks.push_back(c);
    return *this;
}

}  // namespace engine
