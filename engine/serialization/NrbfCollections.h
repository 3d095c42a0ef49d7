#pragma once
// .NET's own layouts of List<T> (_items, _size, _version) and Dictionary<TKey,TValue> (Version,
// Comparer, HashSize, KeyValuePairs), built and read back as the runtime writes them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/serialization/NrbfValue.h"

namespace engine::serialization {

Name ListTypeName(const TypeSpec& element, std::string_view library = kDefaultLibrary);
Name DictionaryTypeName(const TypeSpec& key, const TypeSpec& value,
                        std::string_view library = kDefaultLibrary);
inline TypeSpec ListType(const TypeSpec& element, std::string_view library = kDefaultLibrary) {
    return TypeSpec::System(ListTypeName(element, library));
}
inline TypeSpec DictionaryType(const TypeSpec& key, const TypeSpec& value,
                               std::string_view library = kDefaultLibrary) {
    return TypeSpec::System(DictionaryTypeName(key, value, library));
}

// What a list's history leaves in the stream besides its items.
struct ListLayout {
    int32_t capacity = 0;  // length of _items
    int32_t version = 0;   // modifications counted by the list
};
// The layout of a new list after `size` calls of Add: capacity 0, then 4, doubling.
ListLayout DefaultListLayout(size_t size);

// `slack` fills the capacity beyond the items: leave it null for reference types (and for primitives,
// which get zero); value types need their default instance.
ClassPtr MakeList(const TypeSpec& element, std::vector<Value> items,
                  std::string_view library = kDefaultLibrary, std::optional<ListLayout> layout = std::nullopt,
                  const Value& slack = {});

// The items of a list (a view into its _items array, valid while the graph lives), or nothing with
// a message when `list` is not a well-formed List<T>.
std::optional<std::span<const Value>> ListItems(const ClassObject& list, std::string* error = nullptr);

struct DictionaryLayout {
    int32_t version = 0;   // modifications counted by the dictionary
    int32_t hashSize = 0;  // bucket count; 0 for a dictionary that never held an entry
};
// Bucket count after `count` adds to a new dictionary: 0, then the runtime's primes 3, 7, 17, 37, ...
int32_t DictionaryHashSize(size_t count);
DictionaryLayout DefaultDictionaryLayout(size_t count);

ClassPtr MakeDictionary(const TypeSpec& key, const TypeSpec& value,
                        std::vector<std::pair<Value, Value>> entries,
                        std::string_view library = kDefaultLibrary,
                        std::optional<DictionaryLayout> layout = std::nullopt);

// Entries in stream order (the order the runtime enumerates them), or nothing with a message.
std::optional<std::vector<std::pair<Value, Value>>> DictionaryEntries(const ClassObject& dictionary,
                                                                      std::string* error = nullptr);

}  // namespace engine::serialization
