/*
 * Maps C++ field types to a declared type, a write and a read through NrbfTraits, so that a struct
 * can describe itself with one chained call per member. When writing, ClassBuilder asks the traits
 * for type and value and appends both to a class object, which Build hands out. When reading,
 * ClassReader looks members up by name and lets the traits convert them; it keeps the first error,
 * after which further reads do nothing. A struct with the three functions plugs back into the
 * traits, so structs nest inside fields, lists, arrays and dictionaries. Check ok or Finish after
 * the last read, since a failed read is otherwise silent.
 */
#pragma once
// Typed conversion between plain C++ structs and the object model, member by member.
//
// A struct T takes part by declaring
//     static TypeSpec NrbfType(std::string_view library);
//     Value ToNrbf(std::string_view library) const;
//     static std::optional<T> FromNrbf(const Value& value, std::string* error);
// and, for a .NET struct, `static constexpr bool kNrbfValueType = true;`.
#include <algorithm>
#include <concepts>
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Clock.h"
#include "engine/serialization/NrbfCollections.h"
#include "engine/serialization/NrbfValue.h"

namespace engine::serialization {

// The return types must match exactly: a ToNrbf that returns a ClassPtr instead of a Value does
// not satisfy this, and the struct then has no traits.
template <class T>
concept NrbfClass = requires(const T& t, const Value& v, std::string_view lib, std::string* err) {
    { T::NrbfType(lib) } -> std::same_as<TypeSpec>;
    { t.ToNrbf(lib) } -> std::same_as<Value>;
    { T::FromNrbf(v, err) } -> std::same_as<std::optional<T>>;
};

// Has no body, so a field type without a specialization below fails to compile instead of being
// converted by default.
template <class T>
struct NrbfTraits;

// Reads take the exact alternative of the variant, with no widening or narrowing: an int32_t field
// that meets an int64_t fails even if the number would fit.
template <class T, PrimitiveType P>
struct PrimitiveTraits {
    static TypeSpec Type(std::string_view) { return TypeSpec::Primitive(P); }
    static Value To(const T& v, std::string_view) { return v; }
    static bool From(const Value& v, T& out, std::string*) {
        // On a mismatch out keeps its value and no message is set; for a plain field
        // ClassReader::Fail then supplies "unexpected type".
        const T* p = std::get_if<T>(&v);
        if (p) out = *p;
        return p != nullptr;
    }
};

template <>
struct NrbfTraits<bool> : PrimitiveTraits<bool, PrimitiveType::Boolean> {};
template <>
struct NrbfTraits<uint8_t> : PrimitiveTraits<uint8_t, PrimitiveType::Byte> {};
template <>
struct NrbfTraits<int8_t> : PrimitiveTraits<int8_t, PrimitiveType::SByte> {};
template <>
struct NrbfTraits<int16_t> : PrimitiveTraits<int16_t, PrimitiveType::Int16> {};
template <>
struct NrbfTraits<uint16_t> : PrimitiveTraits<uint16_t, PrimitiveType::UInt16> {};
template <>
struct NrbfTraits<int32_t> : PrimitiveTraits<int32_t, PrimitiveType::Int32> {};
template <>
struct NrbfTraits<uint32_t> : PrimitiveTraits<uint32_t, PrimitiveType::UInt32> {};
template <>
struct NrbfTraits<int64_t> : PrimitiveTraits<int64_t, PrimitiveType::Int64> {};
template <>
struct NrbfTraits<uint64_t> : PrimitiveTraits<uint64_t, PrimitiveType::UInt64> {};
template <>
struct NrbfTraits<float> : PrimitiveTraits<float, PrimitiveType::Single> {};
template <>
struct NrbfTraits<double> : PrimitiveTraits<double, PrimitiveType::Double> {};
template <>
struct NrbfTraits<TimeSpanValue> : PrimitiveTraits<TimeSpanValue, PrimitiveType::TimeSpan> {};
template <>
struct NrbfTraits<DateTimeValue> : PrimitiveTraits<DateTimeValue, PrimitiveType::DateTime> {};

// The game's clock has no kind: the minimum date is written unspecified (as .NET's default date
// is) and every other date local (as DateTime.Now and DateTime.Today are).
template <>
struct NrbfTraits<engine::DateTime> {
    static TypeSpec Type(std::string_view) { return TypeSpec::Primitive(PrimitiveType::DateTime); }
    static Value To(const engine::DateTime& v, std::string_view) {
        return DateTimeValue{v.ticks, v.ticks == 0 ? DateTimeKind::Unspecified : DateTimeKind::Local};
    }
    static bool From(const Value& v, engine::DateTime& out, std::string*) {
        const auto* p = std::get_if<DateTimeValue>(&v);
        // The kind is dropped: whatever kind was read, To writes Local again for nonzero ticks.
        if (p) out.ticks = p->ticks;
        return p != nullptr;
    }
};

// A null string reads as empty; the game never stores null strings.
template <>
struct NrbfTraits<std::string> {
    static TypeSpec Type(std::string_view) { return TypeSpec::String(); }
    static Value To(const std::string& v, std::string_view) { return v; }
    static bool From(const Value& v, std::string& out, std::string*) {
        if (IsNull(v)) {
            out.clear();
            return true;
        }
        const auto* p = std::get_if<std::string>(&v);
        if (p) out = *p;
        return p != nullptr;
    }
};

template <NrbfClass T>
struct NrbfTraits<T> {
    static TypeSpec Type(std::string_view lib) { return T::NrbfType(lib); }
    static Value To(const T& v, std::string_view lib) { return v.ToNrbf(lib); }
    static bool From(const Value& v, T& out, std::string* error) {
        std::optional<T> r = T::FromNrbf(v, error);
        // A failed FromNrbf leaves out as it was; a half-read struct does not reach it.
        if (r) out = std::move(*r);
        return r.has_value();
    }
};

// Null maps to nothing.
template <class T>
struct NrbfTraits<std::optional<T>> {
    // A nullable member has the same declared type as a plain T; whether it is null shows in the
    // value alone.
    static TypeSpec Type(std::string_view lib) { return NrbfTraits<T>::Type(lib); }
    static Value To(const std::optional<T>& v, std::string_view lib) {
        return v ? NrbfTraits<T>::To(*v, lib) : Value{};
    }
    static bool From(const Value& v, std::optional<T>& out, std::string* error) {
        if (IsNull(v)) {
            out.reset();
            return true;
        }
        // Filled in place: a temporary moved in trips GCC 12's maybe-uninitialized check.
        out.emplace();
        // A failure leaves out engaged, so the returned flag, not the optional, tells whether the
        // read worked.
        return NrbfTraits<T>::From(v, *out, error);
    }
};

namespace detail {

template <class T>
Value SlackOf(std::string_view lib) {
    // Two nested tests, because a type such as int32_t has no kNrbfValueType to name: the outer
    // one keeps the inner from being instantiated.
    if constexpr (requires { T::kNrbfValueType; }) {
        if constexpr (T::kNrbfValueType) return T{}.ToNrbf(lib);
    }
    return {};
}

// `room` leaves space for a list's slack, so filling its capacity does not move the items again.
template <class T>
std::vector<Value> ToValues(const std::vector<T>& items, std::string_view lib, size_t room = 0) {
    std::vector<Value> out;
    // With five items the list's capacity is 8, so room is 8 and eight places are reserved; Array
    // passes no room and gets five.
    out.reserve(std::max(items.size(), room));
    for (const T& t : items) out.push_back(NrbfTraits<T>::To(t, lib));
    return out;
}

// A null element of a class type is refused: the game's lists never hold one.
template <class T>
bool FromValue(const Value& v, T& out, std::string* error) {
    // Types outside NrbfClass decide about null themselves: std::string reads it as empty,
    // std::optional as nothing, and a primitive fails on it.
    if constexpr (NrbfClass<T>) {
        if (IsNull(v)) {
            if (error) *error = "null element";
            return false;
        }
    }
    return NrbfTraits<T>::From(v, out, error);
}

}  // namespace detail

// Builds one class, members in the order added.
class ClassBuilder {
public:
    explicit ClassBuilder(Name name, std::string_view library = kDefaultLibrary, bool valueType = false)
        : cls_(MakeClass(std::move(name), library)) {
        // The usual library is a constant; only another one is copied.
        if (library != kDefaultLibrary) ownLibrary_.emplace(library);
        cls_->isValueType = valueType;
        // Asked with cls_->name, since name was moved from above. The hint may be null; otherwise
        // it holds the count that Build stored through it, which lets a later object reserve its
        // members in one step.
        countHint_ = detail::MemberCountHint(cls_->name);
        if (countHint_ && *countHint_ != 0) cls_->members.reserve(*countHint_);
    }

    template <class T>
    ClassBuilder& Field(Name name, const T& v) {
        // Type and value are made with the same library, so that the two agree.
        cls_->Add(std::move(name), NrbfTraits<T>::Type(Library()), NrbfTraits<T>::To(v, Library()));
        return *this;
    }

    // List<T>; nothing is a null list.
    template <class T>
    ClassBuilder& List(Name name, const std::optional<std::vector<T>>& v) {
        // Needed for a null list too, because the member still declares List<T>.
        const TypeSpec element = NrbfTraits<T>::Type(Library());
        Value list;
        if (v)
            list = MakeList(
                element,
                detail::ToValues(*v, Library(), static_cast<size_t>(DefaultListLayout(v->size()).capacity)),
                Library(), std::nullopt, detail::SlackOf<T>(Library()));
        cls_->Add(std::move(name), ListType(element, Library()), std::move(list));
        return *this;
    }

    // T[]; nothing is a null array.
    template <class T>
    ClassBuilder& Array(Name name, const std::optional<std::vector<T>>& v) {
        const TypeSpec element = NrbfTraits<T>::Type(Library());
        Value array;
        // An array has no spare capacity, so neither room nor slack is passed.
        if (v) array = MakeArray(element, detail::ToValues(*v, Library()));
        cls_->Add(std::move(name), TypeSpec::ArrayOf(element), std::move(array));
        return *this;
    }

    // Dictionary<K,V> in the given order; nothing is a null dictionary.
    template <class K, class V>
    ClassBuilder& Dictionary(Name name, const std::optional<std::vector<std::pair<K, V>>>& v) {
        const TypeSpec key = NrbfTraits<K>::Type(Library());
        const TypeSpec value = NrbfTraits<V>::Type(Library());
        Value dict;
        if (v) {
            std::vector<std::pair<Value, Value>> entries;
            entries.reserve(v->size());
            // Pairs go in as given, with no search for repeated keys; ClassReader::Dictionary
            // refuses a repeat, so keys must be unique for the result to read back.
            for (const auto& [k, x] : *v)
                entries.emplace_back(NrbfTraits<K>::To(k, Library()), NrbfTraits<V>::To(x, Library()));
            dict = MakeDictionary(key, value, std::move(entries), Library());
        }
        cls_->Add(std::move(name), DictionaryType(key, value, Library()), std::move(dict));
        return *this;
    }

    // Records the member count for the next object, then shares this one instead of copying it: a
    // member added through the builder afterwards would show in the returned value too.
    Value Build() {
        if (countHint_) *countHint_ = static_cast<uint32_t>(cls_->members.size());
        return cls_;
    }

private:
    // An empty ownLibrary_ stands for the default library. Otherwise the view points into the
    // builder and lasts as long as it does.
    std::string_view Library() const {
        return ownLibrary_ ? std::string_view(*ownLibrary_) : kDefaultLibrary;
    }

    std::optional<std::string> ownLibrary_;
    ClassPtr cls_;
    uint32_t* countHint_ = nullptr;
};

// Reads the members of one class by name. A missing member leaves its target untouched (so it keeps
// the value it was given); a member of another type fails the whole read.
class ClassReader {
public:
    // Keeps a bare pointer into v, so the value must outlive the reader. On either error cls_
    // stays null, and Find then returns nothing.
    ClassReader(const Value& v, std::string_view className) {
        const auto* c = std::get_if<ClassPtr>(&v);
        if (!c || !*c) {
            error_ = "expected " + std::string(className) + ", found no object";
        } else if ((*c)->name != className) {
            error_ = "expected " + std::string(className) + ", found " + (*c)->name;
        } else {
            cls_ = c->get();
        }
    }

    bool ok() const { return error_.empty(); }
    const std::string& error() const { return error_; }
    // Copies the error out and returns ok(), for FromNrbf's error parameter.
    bool Finish(std::string* error) const {
        // A success leaves the caller's string as it is, without clearing an older message.
        if (error && !ok()) *error = error_;
        return ok();
    }

    template <class T>
    ClassReader& Field(std::string_view name, T& out) {
        if (const Member* m = Find(name)) {
            std::string why;
            // Messages nest: if member pos of Outer is an Inner, itself read with ClassReader,
            // whose member x has the wrong type, the text becomes "Outer.pos: Inner.x: unexpected
            // type".
            if (!NrbfTraits<T>::From(m->value, out, &why)) Fail(name, why);
        }
        return *this;
    }

    template <class T>
    ClassReader& List(std::string_view name, std::optional<std::vector<T>>& out) {
        const Member* m = Find(name);
        if (!m) return *this;
        // Null and missing differ: null empties out, while a missing member has already returned
        // with out unchanged.
        if (IsNull(m->value)) {
            out.reset();
            return *this;
        }
        const auto* c = std::get_if<ClassPtr>(&m->value);
        // The starting text serves a value that is no class object; ListItems gets the same string
        // for its own message.
        std::string why = "not a list";
        std::optional<std::span<const Value>> items;
        if (c && (items = ListItems(**c, &why))) {
            if (Convert(*items, out, why)) return *this;
        }
        Fail(name, why);
        return *this;
    }

    template <class T>
    ClassReader& Array(std::string_view name, std::optional<std::vector<T>>& out) {
        const Member* m = Find(name);
        if (!m) return *this;
        if (IsNull(m->value)) {
            out.reset();
            return *this;
        }
        const auto* a = std::get_if<ArrayPtr>(&m->value);
        std::string why = "not a one-dimensional array";
        // Arrays of several dimensions are refused, since a plain vector would lose their shape.
        if (a && (*a)->lengths.size() == 1 && Convert((*a)->elements, out, why)) return *this;
        Fail(name, why);
        return *this;
    }

    template <class K, class V>
    ClassReader& Dictionary(std::string_view name, std::optional<std::vector<std::pair<K, V>>>& out) {
        const Member* m = Find(name);
        if (!m) return *this;
        if (IsNull(m->value)) {
            out.reset();
            return *this;
        }
        const auto* c = std::get_if<ClassPtr>(&m->value);
        std::string why = "not a dictionary";
        std::optional<std::vector<std::pair<Value, Value>>> entries;
        if (c && (entries = DictionaryEntries(**c, &why))) {
            std::vector<std::pair<K, V>> result;
            // Needs operator< on K. Keys are compared after conversion, so two stream keys that
            // turn into equal K values count as duplicates.
            std::set<K> seen;
            result.reserve(entries->size());
            bool good = true;
            for (const auto& [kv, vv] : *entries) {
                K k{};
                V x{};
                if (!detail::FromValue(kv, k, &why) || !detail::FromValue(vv, x, &why)) {
                    good = false;
                    break;
                }
                // insert copies k, which leaves the original free to be moved into result below.
                if (!seen.insert(k).second) {
                    why = "duplicate key";
                    good = false;
                    break;
                }
                result.emplace_back(std::move(k), std::move(x));
            }
            // out changes only once all pairs have converted; a failure in the last one leaves the
            // earlier value in place.
            if (good) {
                out = std::move(result);
                return *this;
            }
        }
        Fail(name, why);
        return *this;
    }

private:
    const Member* Find(std::string_view name) {
        // Once an error is set nothing is found any more, which turns the rest of a chained read
        // into no-ops.
        if (!cls_ || !ok()) return nullptr;
        // Members are usually read in the order they were written.
        const auto& members = cls_->members;
        // With members first, second and third read in the order first, third, second: first hits
        // at 0, third misses at 1 and is found by the scan at 2, and second, starting past the
        // end, is found at 1. A name that is not there leaves next_ alone, so a missing member
        // does not disturb the sequence.
        if (next_ < members.size() && members[next_].name == name) return &members[next_++];
        for (size_t i = 0; i < members.size(); ++i) {
            if (members[i].name == name) {
                next_ = i + 1;
                return &members[i];
            }
        }
        return nullptr;
    }

    template <class T>
    static bool Convert(std::span<const Value> items, std::optional<std::vector<T>>& out, std::string& why) {
        // Built aside and moved in at the end, so a bad element leaves out untouched.
        std::vector<T> result;
        result.reserve(items.size());
        for (const Value& v : items) {
            T t{};
            if (!detail::FromValue(v, t, &why)) return false;
            result.push_back(std::move(t));
        }
        out = std::move(result);
        return true;
    }

    void Fail(std::string_view name, const std::string& why) {
        // The first error stays. cls_ is set here, because the callers fail only on a member that
        // Find returned.
        if (error_.empty()) {
            error_ =
                cls_->name.str() + "." + std::string(name) + ": " + (why.empty() ? "unexpected type" : why);
        }
    }

    const ClassObject* cls_ = nullptr;
    // Index just after the member found last, where the next lookup tries first.
    size_t next_ = 0;
    std::string error_;
};

}  // namespace engine::serialization
