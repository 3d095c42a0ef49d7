/*
 * Builds .NET lists and dictionaries as object-model classes and takes such classes apart again.
 * MakeList and MakeDictionary lay out the members the runtime serialises; ListItems and
 * DictionaryEntries check that shape before handing values back. Capacity, version and hash size
 * depend on how a collection grew, so they are worked out as if items had been added one by one
 * unless the caller gives a layout. The readers know a collection by the start of its type name,
 * so they share the prefix constants with the builders. Type names come from one locked cache used
 * by the whole process.
 */
#include "engine/serialization/NrbfCollections.h"

#include <bit>
#include <deque>
#include <mutex>

namespace engine::serialization {

namespace {

constexpr std::string_view kListPrefix = "System.Collections.Generic.List`1[[";
constexpr std::string_view kDictionaryPrefix = "System.Collections.Generic.Dictionary`2[[";

bool Fail(std::string* error, std::string msg) {
    if (error) *error = std::move(msg);
    return false;
}

// A Value remembers which type it holds, so the zero must be of the element's exact type: a Byte
// needs uint8_t{0}, not a plain int. Types not listed give an empty Value.
Value ZeroOf(PrimitiveType p) {
    switch (p) {
        case PrimitiveType::Boolean:
            return false;
        case PrimitiveType::Byte:
            return uint8_t{0};
        case PrimitiveType::SByte:
            return int8_t{0};
        case PrimitiveType::Int16:
            return int16_t{0};
        case PrimitiveType::UInt16:
            return uint16_t{0};
        case PrimitiveType::Int32:
            return int32_t{0};
        case PrimitiveType::UInt32:
            return uint32_t{0};
        case PrimitiveType::Int64:
            return int64_t{0};
        case PrimitiveType::UInt64:
            return uint64_t{0};
        case PrimitiveType::Single:
            return 0.0f;
        case PrimitiveType::Double:
            return 0.0;
        case PrimitiveType::Char:
            return CharValue{};
        case PrimitiveType::Decimal:
            return DecimalValue{"0"};
        case PrimitiveType::TimeSpan:
            return TimeSpanValue{};
        case PrimitiveType::DateTime:
            return DateTimeValue{};
        default:
            return {};
    }
}

// Accepts null so that the result of Find can be passed straight in.
bool IsInt32(const Member* m) {
    return m && m->type == TypeSpec::Primitive(PrimitiveType::Int32);
}

}  // namespace

namespace {

// Generic type names are long and every list or dictionary of a record asks for its own again, so
// the few distinct ones the program meets are built once, as names that live as long as it does.
// Bounded: past the cap names are just built.
class GenericNameCache {
public:
    template <class Build>
    Name Get(const TypeSpec& a, const TypeSpec* b, std::string_view library, Build build) {
        // The lock is held while build runs, so build must not come back into this cache.
        std::lock_guard lock(mutex_);
        // Lists and dictionaries share the entries. A list passes no second type, and hasB keeps
        // it from matching a dictionary whose key has the same type.
        for (const Entry& e : entries_) {
            if (e.a == a && (b ? e.hasB && e.b == *b : !e.hasB) && e.library == library) return e.name;
        }
        if (entries_.size() >= kMaxEntries) return Name(build());
        Entry& e = entries_.emplace_back();
        e.a = a;
        e.hasB = b != nullptr;
        if (b) e.b = *b;
        // Copied because the caller's view may not outlive the call.
        e.library = std::string(library);
        e.name = detail::InternedName(build());
        return e.name;
    }

private:
    static constexpr size_t kMaxEntries = 128;
    struct Entry {
        TypeSpec a, b;
        bool hasB = false;
        std::string library;
        Name name;
    };
    std::mutex mutex_;
    std::deque<Entry> entries_;
};

// Built at first use, which C++ makes safe across threads and independent of the order in which
// globals are initialised.
GenericNameCache& NameCache() {
    static GenericNameCache cache;
    return cache;
}

}  // namespace

Name ListTypeName(const TypeSpec& element, std::string_view library) {
    return NameCache().Get(element, nullptr, library, [&] {
        return std::string(kListPrefix) + element.AssemblyQualifiedName(library) + "]]";
    });
}

// Each type argument has its own pair of brackets inside the outer one, giving [[key],[value]].
Name DictionaryTypeName(const TypeSpec& key, const TypeSpec& value, std::string_view library) {
    return NameCache().Get(key, &value, library, [&] {
        return std::string(kDictionaryPrefix) + key.AssemblyQualifiedName(library) + "],[" +
               value.AssemblyQualifiedName(library) + "]]";
    });
}

// Follows a list filled by Add: capacity starts at 4 and doubles, and each Add raises the version
// by one. Three items give capacity 4 and version 3; five give 8 and 5; an empty list has neither.
ListLayout DefaultListLayout(size_t size) {
    if (size == 0) return {0, 0};
    const size_t capacity = std::max<size_t>(4, std::bit_ceil(size));
    return {static_cast<int32_t>(capacity), static_cast<int32_t>(size)};
}

ClassPtr MakeList(const TypeSpec& element, std::vector<Value> items, std::string_view library,
                  std::optional<ListLayout> layout, const Value& slack) {
    const ListLayout l = layout ? *layout : DefaultListLayout(items.size());
    // Taken before the array is padded, so _size counts the real items. Five items with the
    // default layout make an array of 8 slots with _size 5.
    const auto size = static_cast<int32_t>(items.size());
    // Slack fills the slots past the last item. An array of primitives cannot hold null, so a null
    // slack becomes the type's zero there.
    const Value fill =
        IsNull(slack) && element.kind == BinaryType::Primitive ? ZeroOf(element.primitive) : slack;
    // A layout whose capacity is below the item count does not cut the items; the array then just
    // has their number of slots.
    if (l.capacity > size) items.resize(static_cast<size_t>(l.capacity), fill);
    ArrayPtr array = MakeArray(element, std::move(items));
    // In .NET, lists of capacity 0 point at one static empty array per element type; the flag
    // records that.
    array->sharedEmpty = l.capacity == 0;
    ClassPtr list = MakeSystemClass(ListTypeName(element, library));
    TypeSpec arrayType = TypeSpec::ArrayOf(element);
    if (arrayType.kind == BinaryType::Class && arrayType.library.empty())
        arrayType.library = detail::StoredLibrary(library);
    list->Add("_items", std::move(arrayType), std::move(array))
        .Add("_size", TypeSpec::Primitive(PrimitiveType::Int32), size)
        .Add("_version", TypeSpec::Primitive(PrimitiveType::Int32), l.version);
    return list;
}

// The result is a view into the list's own array, valid only while that array lives and is not
// resized. Slots past _size are left out.
std::optional<std::span<const Value>> ListItems(const ClassObject& list, std::string* error) {
    if (!std::string_view(list.name).starts_with(kListPrefix)) {
        Fail(error, "not a list: " + list.name);
        return std::nullopt;
    }
    const Member* items = list.Find("_items");
    const Member* size = list.Find("_size");
    if (!items || !IsInt32(size)) {
        Fail(error, "list without _items or _size");
        return std::nullopt;
    }
    const int32_t n = std::get<int32_t>(size->value);
    const auto* array = std::get_if<ArrayPtr>(&items->value);
    if (!array || !*array) {
        // A null _items is accepted only together with a size of 0.
        if (n == 0 && IsNull(items->value)) return std::span<const Value>();
        Fail(error, "list _items is not an array");
        return std::nullopt;
    }
    const ArrayObject& a = **array;
    // The sign is tested before the cast, which would turn a negative size into a huge one. With 8
    // slots a _size of 5 gives the first five, and 9 is refused.
    if (a.lengths.size() != 1 || n < 0 || static_cast<size_t>(n) > a.elements.size()) {
        Fail(error, "list _size out of range");
        return std::nullopt;
    }
    return std::span<const Value>(a.elements.data(), static_cast<size_t>(n));
}

// Follows the runtime's growth instead of taking the nearest prime: the size starts at 3 and moves
// to the first prime at or above its double until the count fits. Ten entries go 3, 7, 17, so the
// result is 17 although 11 would hold them.
int32_t DictionaryHashSize(size_t count) {
    static constexpr int32_t kPrimes[] = {
        3,       7,       11,      17,      23,      29,     37,      47,      59,      71,      89,
        107,     131,     163,     197,     239,     293,    353,     431,     521,     631,     761,
        919,     1103,    1327,    1597,    1931,    2333,   2801,    3371,    4049,    4861,    5839,
        7013,    8419,    10103,   12143,   14591,   17519,  21023,   25229,   30293,   36353,   43627,
        52361,   62851,   75431,   90523,   108631,  130363, 156437,  187751,  225307,  270371,  324449,
        389357,  467237,  560689,  672827,  807403,  968897, 1162687, 1395263, 1674319, 2009191, 2411033,
        2893249, 3471899, 4166287, 4999559, 5999471, 7199369};
    const auto primeAtLeast = [](int64_t min) -> int64_t {
        // The table must stay in ascending order, as the first prime that is large enough is
        // taken.
        for (int32_t p : kPrimes) {
            if (p >= min) return p;
        }
        return min | 1;  // beyond any save file's size; the runtime would search for the next prime
    };
    if (count == 0) return 0;
    int64_t size = primeAtLeast(0);
    while (static_cast<int64_t>(count) > size) size = primeAtLeast(2 * size);
    return static_cast<int32_t>(size);
}

// Each insertion raises the version by one, so a dictionary that was only added to has its count
// as version.
DictionaryLayout DefaultDictionaryLayout(size_t count) {
    return {static_cast<int32_t>(count), DictionaryHashSize(count)};
}

// Entries keep the order given. Keys have to be unique, which is left to the caller.
ClassPtr MakeDictionary(const TypeSpec& key, const TypeSpec& value,
                        std::vector<std::pair<Value, Value>> entries, std::string_view library,
                        std::optional<DictionaryLayout> layout) {
    const DictionaryLayout l = layout ? *layout : DefaultDictionaryLayout(entries.size());
    const std::string keyName = key.AssemblyQualifiedName(library);
    const Name pairName = detail::InternedName("System.Collections.Generic.KeyValuePair`2[[" + keyName +
                                               "],[" + value.AssemblyQualifiedName(library) + "]]");
    ClassPtr comparer = MakeSystemClass(
        detail::InternedName("System.Collections.Generic.GenericEqualityComparer`1[[" + keyName + "]]"));
    // The runtime keeps one default comparer per key type, shared by its dictionaries; the flag
    // records that.
    comparer->singleton = true;

    TypeSpec keyType = key;
    TypeSpec valueType = value;
    if (keyType.kind == BinaryType::Class && keyType.library.empty())
        keyType.library = detail::StoredLibrary(library);
    if (valueType.kind == BinaryType::Class && valueType.library.empty())
        valueType.library = detail::StoredLibrary(library);

    ClassPtr dict = MakeSystemClass(DictionaryTypeName(key, value, library));
    dict->Add("Version", TypeSpec::Primitive(PrimitiveType::Int32), l.version)
        .Add("Comparer", TypeSpec::System(comparer->name), comparer)
        .Add("HashSize", TypeSpec::Primitive(PrimitiveType::Int32), l.hashSize);
    // The runtime writes no KeyValuePairs for a dictionary that never allocated buckets, so a
    // layout with hash size 0 belongs with no entries. A non-zero hash size with no entries still
    // writes an empty array.
    if (l.hashSize != 0) {
        std::vector<Value> pairs;
        pairs.reserve(entries.size());
        for (auto& [k, v] : entries) {
            ClassPtr pair = MakeSystemClass(pairName);
            // KeyValuePair is a struct in .NET, so each pair is a value and not an object of its
            // own.
            pair->isValueType = true;
            pair->Add("key", keyType, std::move(k)).Add("value", valueType, std::move(v));
            pairs.emplace_back(std::move(pair));
        }
        dict->Add("KeyValuePairs", TypeSpec::System(detail::InternedName(pairName.str() + "[]")),
                  MakeArray(TypeSpec::System(pairName), std::move(pairs)));
    }
    return dict;
}

// Returns copies of the values in stored order, and one bad entry fails the whole call. Version,
// Comparer and HashSize are not looked at.
std::optional<std::vector<std::pair<Value, Value>>> DictionaryEntries(const ClassObject& dictionary,
                                                                      std::string* error) {
    if (!std::string_view(dictionary.name).starts_with(kDictionaryPrefix)) {
        Fail(error, "not a dictionary: " + dictionary.name);
        return std::nullopt;
    }
    std::vector<std::pair<Value, Value>> entries;
    const Member* pairs = dictionary.Find("KeyValuePairs");
    // A missing or null member is how an empty dictionary looks, so it is no error.
    if (!pairs || IsNull(pairs->value)) return entries;
    const auto* array = std::get_if<ArrayPtr>(&pairs->value);
    if (!array || (*array)->lengths.size() != 1) {
        Fail(error, "dictionary KeyValuePairs is not an array");
        return std::nullopt;
    }
    entries.reserve((*array)->elements.size());
    for (const Value& e : (*array)->elements) {
        const auto* pair = std::get_if<ClassPtr>(&e);
        const Member* k = pair ? (*pair)->Find("key") : nullptr;
        const Member* v = pair ? (*pair)->Find("value") : nullptr;
        if (!k || !v) {
            Fail(error, "dictionary entry without key and value");
            return std::nullopt;
        }
        // A .NET dictionary cannot hold a null key, so such an entry cannot have come from a real
        // one.
        if (IsNull(k->value)) {
            Fail(error, "dictionary entry with a null key");
            return std::nullopt;
        }
        entries.emplace_back(k->value, v->value);
    }
    return entries;
}

}  // namespace engine::serialization
