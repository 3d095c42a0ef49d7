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
// Field kinds and how each is read: engine/assets/FieldCodecs.h.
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
#include "engine/assets/FieldCodecs.h"
#include "engine/assets/JsonReader.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextAsset.h"

namespace engine {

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
