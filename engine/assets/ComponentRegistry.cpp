/*
 * Keeps one entry per registered component type, reachable by name and by C++ type, and uses it to
 * copy components and re-point their references. InstallCloneFallbacks hands those two operations
 * to the cloning code as plain functions, which look up an entry by the component's runtime type.
 * The second half reads JSON into vectors, rectangles and colors; those binders share one number
 * reader and report bad input through the BindContext.
 */
#include "engine/assets/ComponentRegistry.h"

namespace engine {

ComponentRegistry& ComponentRegistry::Instance() {
    // Never destroyed: templates cached for the whole run hold binders that point into it.
    static ComponentRegistry* r = new ComponentRegistry();
    return *r;
}

// The type is looked up before the name, so registering a type again returns its existing entry
// for the builder to extend.
ComponentType& ComponentRegistry::Entry(std::string name, std::type_index type) {
    if (auto it = byType_.find(type); it != byType_.end()) {
        // The entry keeps its first name; the new one becomes a second key to the same entry.
        if (it->second->name != name) byName_[name] = it->second;  // an alias
        return *it->second;
    }
    // Thrown before anything is stored, so a name clash leaves the registry as it was.
    if (auto it = byName_.find(name); it != byName_.end())
        throw std::logic_error("component name '" + name + "' is registered for another type");
    auto t = std::make_unique<ComponentType>();
    t->name = name;
    t->type = type;
    ComponentType* raw = t.get();
    // Entries live on the heap, so the raw pointers in both maps and the references held by
    // builders stay valid when the vector grows.
    types_.push_back(std::move(t));
    byName_[name] = raw;
    byType_[type] = raw;
    return *raw;
}

const ComponentType* ComponentRegistry::Find(std::string_view name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second;
}

const ComponentType* ComponentRegistry::Find(std::type_index type) const {
    auto it = byType_.find(type);
    return it == byType_.end() ? nullptr : it->second;
}

// Names come out sorted, as the map keeps them, and aliases are included, so one type may appear
// more than once.
std::vector<std::string> ComponentRegistry::TypeNames() const {
    std::vector<std::string> out;
    for (auto& [n, t] : byName_) out.push_back(n);
    return out;
}

const std::vector<std::pair<std::string, int>>* EnumNames(std::type_index type) {
    return ComponentRegistry::Instance().FindEnum(type);
}

// Prefers the copy constructor, which also carries state that was not registered. The factory path
// copies just fields that have a copy function, so those added with Custom keep what the factory
// gave them. With neither, the result is null.
std::unique_ptr<Component> ComponentType::Copy(const Component& src) const {
    if (copyConstruct) return copyConstruct(src);
    if (!factory) return nullptr;
    auto c = factory();
    // The enabled flag is set by hand because the loop below handles registered fields alone.
    c->SetEnabled(src.enabled());
    for (auto& f : fields)
        if (f.copy) f.copy(*c, src);
    return c;
}

namespace {
std::unique_ptr<Component> CloneRegistered(const Component& c) {
    // The lookup is by exact runtime type: an unregistered class derived from a registered one
    // gives null instead of being sliced to its base.
    const ComponentType* t = ComponentRegistry::Instance().FindFor(c);
    return t ? t->Copy(c) : nullptr;
}
void RemapRegistered(Component& c, const RefMap& map) {
    if (const ComponentType* t = ComponentRegistry::Instance().FindFor(c)) t->Remap(c, map);
}
}  // namespace

void InstallCloneFallbacks() {
    SetCloneFallbacks(&CloneRegistered, &RemapRegistered);
}

namespace detail {
const char* JsonTypeName(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a bool";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "an array";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_integer:
        case Json::value_t::number_unsigned:
        case Json::value_t::number_float:
            return "a number";
        default:
            return "an unsupported value";
    }
}

namespace {
// Reads n numbers from [a, b, ...] or {"x": a, "y": b, ...}; missing trailing ones keep out's values.
void Numbers(float* out, size_t n, size_t minCount, const char* const* keys, const Json& j,
             BindContext& ctx) {
    if (j.is_array()) {
        // For a Vector3, minCount is 2 and n is 3, so two or three numbers pass. This bound also
        // keeps the loop below inside out.
        if (j.size() < minCount || j.size() > n)
            ctx.Fail("expected " + std::to_string(minCount) +
                     (minCount == n ? "" : " to " + std::to_string(n)) + " numbers, got " +
                     std::to_string(j.size()));
        for (size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_number()) ctx.Fail("expected numbers, got " + j.dump());
            out[i] = j[i].get<float>();
        }
        return;
    }
    if (j.is_object()) {
        // The object form may name any subset of the keys; minCount applies to arrays alone.
        for (auto& [k, v] : j.items()) {
            size_t i = 0;
            while (i < n && k != keys[i]) ++i;
            // i == n would index past out below, so this relies on Fail not returning.
            if (i == n) ctx.Fail("unknown key '" + k + "'");
            if (!v.is_number()) ctx.Fail("expected a number for '" + k + "'");
            out[i] = v.get<float>();
        }
        return;
    }
    ctx.Fail(std::string("expected an array of numbers, got ") + JsonTypeName(j));
}
}  // namespace
}  // namespace detail

void FieldCodec<Vector2>::Bind(Vector2& out, const Json& j, BindContext& ctx) {
    static const char* const keys[] = {"x", "y"};
    // Numbers fills a local copy that starts from the current value: {"y": 5} on (1, 2) gives (1,
    // 5). The field itself is assigned after the whole value has been read.
    float v[2] = {out.x, out.y};
    detail::Numbers(v, 2, 2, keys, j, ctx);
    out = {v[0], v[1]};
}

void FieldCodec<Vector3>::Bind(Vector3& out, const Json& j, BindContext& ctx) {
    static const char* const keys[] = {"x", "y", "z"};
    float v[3] = {out.x, out.y, out.z};
    // Two numbers are enough: [4, 5] on (1, 2, 3) gives (4, 5, 3), keeping z.
    detail::Numbers(v, 3, 2, keys, j, ctx);
    out = {v[0], v[1], v[2]};
}

void FieldCodec<Rect>::Bind(Rect& out, const Json& j, BindContext& ctx) {
    static const char* const keys[] = {"x", "y", "width", "height"};
    float v[4] = {out.x, out.y, out.width, out.height};
    detail::Numbers(v, 4, 4, keys, j, ctx);
    out = {v[0], v[1], v[2], v[3]};
}

void FieldCodec<Color>::Bind(Color& out, const Json& j, BindContext& ctx) {
    if (j.is_string()) {
        // Parsed into a temporary, so out is assigned after the string has been accepted.
        Color c;
        if (!Color::FromHex(j.get<std::string>().c_str(), c))
            ctx.Fail("expected \"#RRGGBB\" or \"#RRGGBBAA\", got " + j.dump());
        out = c;
        return;
    }
    static const char* const keys[] = {"r", "g", "b", "a"};
    // Alpha starts at 1 and not at the current value, so [r, g, b] gives an opaque color even
    // where the field was translucent before. Red, green and blue start from the field, which
    // matters for an object that names some of them.
    float v[4] = {out.r, out.g, out.b, 1};
    detail::Numbers(v, 4, 3, keys, j, ctx);
    out = {v[0], v[1], v[2], v[3]};
}

}  // namespace engine
