#pragma once
// The object model of a .NET binary-formatter stream (MS-NRBF): classes with named, typed members in
// declared order, arrays, strings, nulls and the primitive types. Shared objects are shared pointers;
// the reader never builds a cycle.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <new>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/serialization/NrbfName.h"

namespace engine::serialization {

// The library the record classes are written under unless the caller names another.
inline constexpr std::string_view kDefaultLibrary =
    "Assembly-CSharp, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
// The runtime's own library, as System type names carry it.
inline constexpr std::string_view kCorlib =
    "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

// Codes as the stream stores them; 4 is unused by the format.
enum class PrimitiveType : uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Char = 3,
    Decimal = 5,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
    Null = 17,
    String = 18,
};

namespace detail {
// The default library is kept as the empty name it stands for: a save names it on every class and
// member.
inline Name StoredLibrary(std::string_view library) {
    // Callers mostly pass the constant itself.
    if (library.data() == kDefaultLibrary.data() || library == kDefaultLibrary) return Name();
    return Name(library);
}
// A name built from others (an array's or a generic type's), kept in a table that lives as long as
// the program: the records ask for the same few on every save. Past the table's cap names are
// simply owned.
Name InternedName(std::string_view text);
// How many members a class of this name had when last built, so the next one is allocated once.
// Kept per thread for static names only, by address; null past the table's cap.
uint32_t* MemberCountHint(const Name& className);

// Blocks for the object graph, recycled per thread: a save builds and drops hundreds of small
// objects of a few sizes, more than malloc's own per-thread cache keeps.
void* GraphAllocate(size_t bytes);
void GraphFree(void* p, size_t bytes) noexcept;

template <class T>
struct GraphAllocator {
    static_assert(alignof(T) <= alignof(std::max_align_t));
    using value_type = T;
    GraphAllocator() = default;
    template <class U>
    GraphAllocator(const GraphAllocator<U>&) noexcept {}
    T* allocate(size_t n) {
        if (n > SIZE_MAX / sizeof(T)) throw std::bad_array_new_length();
        return static_cast<T*>(GraphAllocate(n * sizeof(T)));
    }
    void deallocate(T* p, size_t n) noexcept { GraphFree(p, n * sizeof(T)); }
    template <class U>
    bool operator==(const GraphAllocator<U>&) const noexcept {
        return true;
    }
};
}  // namespace detail

// How a member or array element is declared.
enum class BinaryType : uint8_t {
    Primitive = 0,
    String = 1,
    Object = 2,
    SystemClass = 3,
    Class = 4,
    ObjectArray = 5,
    StringArray = 6,
    PrimitiveArray = 7,
};

enum class DateTimeKind : uint8_t { Unspecified = 0, Utc = 1, Local = 2, LocalAmbiguousDst = 3 };

struct DateTimeValue {
    static constexpr int64_t kMaxTicks = 3'155'378'975'999'999'999;  // 9999-12-31 23:59:59.9999999
    int64_t ticks = 0;
    DateTimeKind kind = DateTimeKind::Unspecified;
    bool operator==(const DateTimeValue&) const = default;
};

struct TimeSpanValue {
    int64_t ticks = 0;
    bool operator==(const TimeSpanValue&) const = default;
};

// A UTF-16 code unit, as .NET's char.
struct CharValue {
    char16_t unit = 0;
    bool operator==(const CharValue&) const = default;
};

// .NET writes decimals as their invariant text ("1.5").
struct DecimalValue {
    std::string text;
    bool operator==(const DecimalValue&) const = default;
};

struct TypeSpec {
    BinaryType kind = BinaryType::Object;
    PrimitiveType primitive = PrimitiveType::None;  // Primitive and PrimitiveArray
    Name className;                                 // SystemClass and Class
    Name library;                                   // Class only; empty = the default library

    static TypeSpec Primitive(PrimitiveType p) { return {BinaryType::Primitive, p, {}, {}}; }
    static TypeSpec String() { return {BinaryType::String, PrimitiveType::None, {}, {}}; }
    static TypeSpec Object() { return {BinaryType::Object, PrimitiveType::None, {}, {}}; }
    static TypeSpec System(Name name) {
        return {BinaryType::SystemClass, PrimitiveType::None, std::move(name), {}};
    }
    static TypeSpec Class(Name name, std::string_view library = kDefaultLibrary) {
        return {BinaryType::Class, PrimitiveType::None, std::move(name), detail::StoredLibrary(library)};
    }
    // The declared type of a one-dimensional array of `element` (T[]).
    static TypeSpec ArrayOf(const TypeSpec& element);

    // "System.Int32, mscorlib, ..." or "Name, Library": the form generic type names embed.
    std::string AssemblyQualifiedName(std::string_view defaultLibrary = kDefaultLibrary) const;

    bool operator==(const TypeSpec&) const = default;
};

struct ClassObject;
struct ArrayObject;
using ClassPtr = std::shared_ptr<ClassObject>;
using ArrayPtr = std::shared_ptr<ArrayObject>;

// monostate is null.
using Value = std::variant<std::monostate, bool, uint8_t, int8_t, int16_t, uint16_t, int32_t, uint32_t,
                           int64_t, uint64_t, float, double, CharValue, DecimalValue, DateTimeValue,
                           TimeSpanValue, std::string, ClassPtr, ArrayPtr>;

inline bool IsNull(const Value& v) {
    return std::holds_alternative<std::monostate>(v);
}
// The primitive type a value holds, or None for null, strings and objects.
PrimitiveType PrimitiveTypeOf(const Value& v);

struct Member {
    Name name;
    TypeSpec type;
    Value value;
};

struct ClassObject {
    Name name;     // full type name: "Sub", "System.Collections.Generic.List`1[[...]]"
    Name library;  // user classes; empty = the default library
    bool isSystem = false;
    bool isValueType = false;  // written inline where used, as the runtime does with structs
    // The runtime's one instance of its type (a default comparer): all objects so marked with the
    // same name are written as one object.
    bool singleton = false;
    std::vector<Member, detail::GraphAllocator<Member>> members;

    const Member* Find(std::string_view memberName) const;
    Member* Find(std::string_view memberName);
    // Appends a member; returns *this so a class reads as one expression.
    ClassObject& Add(Name memberName, TypeSpec type, Value value);
};

// Shapes of the general array record.
enum class ArrayShape : uint8_t {
    Single = 0,
    Jagged = 1,
    Rectangular = 2,
    SingleOffset = 3,
    JaggedOffset = 4,
    RectangularOffset = 5,
};

// An array's length per dimension, kept inline: nearly every array has one, and .NET allows 32.
class ArrayLengths {
public:
    static constexpr size_t kMaxRank = 32;

    ArrayLengths() = default;
    ArrayLengths(std::initializer_list<int32_t> lengths) {
        for (int32_t n : lengths) push_back(n);
    }
    size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Ranks beyond kMaxRank are not representable; callers check the rank first.
    void resize(size_t n) {
        size_ = static_cast<uint8_t>(std::min(n, kMaxRank));
        std::fill(begin(), end(), 0);
    }
    void push_back(int32_t n) {
        if (size_ < kMaxRank) lengths_[size_++] = n;
    }
    int32_t& operator[](size_t i) { return lengths_[i]; }
    int32_t operator[](size_t i) const { return lengths_[i]; }
    int32_t* begin() { return lengths_.data(); }
    int32_t* end() { return lengths_.data() + size_; }
    const int32_t* begin() const { return lengths_.data(); }
    const int32_t* end() const { return lengths_.data() + size_; }
    friend bool operator==(const ArrayLengths& a, const ArrayLengths& b) {
        return std::equal(a.begin(), a.end(), b.begin(), b.end());
    }

private:
    std::array<int32_t, kMaxRank> lengths_{};
    uint8_t size_ = 0;
};

struct ArrayObject {
    TypeSpec element;
    ArrayShape shape = ArrayShape::Single;
    ArrayLengths lengths;              // one per dimension
    std::vector<int32_t> lowerBounds;  // empty unless an offset shape
    std::vector<Value> elements;       // row-major
    // The runtime keeps one empty array per element type for every new List<T>; arrays marked so
    // are written once per element type and referenced after that.
    bool sharedEmpty = false;
};

ClassPtr MakeClass(Name name, std::string_view library = kDefaultLibrary);
ClassPtr MakeSystemClass(Name name);
ArrayPtr MakeArray(TypeSpec element, std::vector<Value> elements);

// Deep, structural equality: equal graphs of equal values (sharing is not compared).
bool DeepEqual(const Value& a, const Value& b);

}  // namespace engine::serialization
