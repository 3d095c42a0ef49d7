/*
 * Keeps the table that turns handles into live objects: construction claims a slot, destruction
 * frees it and Resolve checks the generation.
 */
#include "engine/Object.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
std::vector<Slot>& Slots() {
    static std::vector<Slot> slots(1);  // slot 0 is never used
    return slots;
}
std::vector<uint32_t>& FreeList() {
    static std::vector<uint32_t> free;
    return free;
}
Handle Allocate(Object* o) {
    auto& slots = Slots();
    auto& free = FreeList();
    uint32_t index;
    if (!free.empty()) {
        // Freed slots are used before new ones, so the table grows no larger than the peak number
        // of live objects needs.
        index = free.back();
        free.pop_back();
    } else {
        index = static_cast<uint32_t>(slots.size());
        slots.emplace_back();
    }
    slots[index].object = o;
    return Handle{index, slots[index].generation};
}
}  // namespace

Object::Object() : handle_(Allocate(this)) {}
Object::Object(const Object&) : handle_(Allocate(this)) {}

Object::~Object() {
    auto& slot = Slots()[handle_.index];
    slot.object = nullptr;
    // Outdates old handles before the slot is reused: after {5, 1} dies, the next object there
    // gets {5, 2}, and Resolve on {5, 1} yields null.
    ++slot.generation;
    FreeList().push_back(handle_.index);
}

Object* Object::Resolve(Handle h) {
    if (h.index == 0) return nullptr;
    auto& slots = Slots();
    if (h.index >= slots.size()) return nullptr;
    const Slot& s = slots[h.index];
    return s.generation == h.generation ? s.object : nullptr;
}

}  // namespace engine
