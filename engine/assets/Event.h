#pragma once
#include <functional>
#include <utility>
#include <vector>

#include "engine/Component.h"
#include "engine/Object.h"

namespace engine {

// An event a component raises with up to four arguments (Event<>, Event<int>, ...).
//
// Two kinds of listeners:
//  - calls bound in a template ({"target": "Bar/btn_Close", "method": "OnCloseClick"}): they call a
//    registered method of a component and are copied with the component by Instantiate, pointing
//    at the copy's objects;
//  - listeners added by code (AddListener): they are not copied.
// Invoke runs the template calls first, then the code listeners, each on a snapshot of the list,
// so a listener that adds or removes listeners changes only the next Invoke. A template call whose
// target was destroyed is skipped.
template <class... Args>
class Event {
    static_assert(sizeof...(Args) <= 4, "events carry at most four arguments");

public:
    using Listener = std::function<void(Args...)>;
    using BoundCall = std::function<void(Component&, Args...)>;

    Event() = default;
    Event(const Event& o) : bound_(o.bound_) {}
    Event& operator=(const Event& o) {
        if (this != &o) {
            bound_ = o.bound_;
            listeners_.clear();
        }
        return *this;
    }

    // Returns an id for RemoveListener.
    int AddListener(Listener fn) {
        listeners_.push_back({nextId_, std::move(fn)});
        return nextId_++;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](const Entry& e) { return e.id == id; });
    }
    // Removes the code listeners; template calls stay.
    void RemoveAllListeners() { listeners_.clear(); }

    void Invoke(Args... args) const {
        auto bound = bound_;
        for (auto& b : bound)
            if (Component* c = b.target.Get()) b.call(*c, args...);
        auto listeners = listeners_;
        for (auto& l : listeners) l.fn(args...);
    }

    size_t GetPersistentEventCount() const { return bound_.size(); }
    size_t listenerCount() const { return listeners_.size(); }
    Component* GetPersistentTarget(size_t i) const {
        return i < bound_.size() ? bound_[i].target.Get() : nullptr;
    }

    // Used by template loading.
    void AddPersistentCall(Ref<Component> target, BoundCall call) {
        bound_.push_back({target, std::move(call)});
    }
    void ClearPersistentCalls() { bound_.clear(); }
    void RemapRefs(const RefMap& map) {
        for (auto& b : bound_) b.target.Remap(map);
    }

private:
    struct Bound {
        Ref<Component> target;
        BoundCall call;
    };
    struct Entry {
        int id;
        Listener fn;
    };
    std::vector<Bound> bound_;
    std::vector<Entry> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
