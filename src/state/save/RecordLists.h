#pragma once
#include <cstddef>
#include <optional>
#include <vector>

// Record lists indexed by map or restaurant grow on use: reading past the end appends new entries.
template <class T>
std::vector<T>& GrowToSize(std::optional<std::vector<T>>& list, size_t size) {
    if (!list) list.emplace();
    if (list->size() < size) list->resize(size);
    return *list;
}

template <class T>
T& GrowToIndex(std::optional<std::vector<T>>& list, size_t index) {
    return GrowToSize(list, index + 1)[index];
}
