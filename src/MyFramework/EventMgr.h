#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <typeindex>
#include <unordered_map>
#include <utility>
#include <vector>

#include "MyFramework/CallBack.h"
#include "MyFramework/EventType.h"

// The process-wide, synchronous event bus. Main thread only. Each event has one chain of listeners
// of one signature; an event has an entry only while its chain is not empty. It is never cleared
// by scene changes, so every component removes in OnDestroy what it added.
class EventMgr {
public:
    template <class... A>
    static void AddEventListener(EventType e, CallBack<A...> listener) {
        Chain<A...>* chain = OnListenerAdding<A...>(e);
        if (!chain) return;
        chain->list.push_back(std::make_shared<const CallBack<A...>>(std::move(listener)));
    }
    template <class O, class C, class... P>
    requires std::is_base_of_v<C, O>
    static void AddEventListener(EventType e, O* owner, void (C::*method)(P...)) {
        AddEventListener(e, CallBack<std::decay_t<P>...>(owner, method));
    }

    template <class... A>
    static void RemoveEventListener(EventType e, const CallBack<A...>& listener) {
        Chain<A...>* chain = OnListenerRemoving<A...>(e);
        if (!chain) return;
        auto& list = chain->list;
        for (auto it = list.rbegin(); it != list.rend(); ++it) {
            if (**it == listener) {
                list.erase(std::next(it).base());
                break;
            }
        }
        OnListenerMoved(e);
    }
    template <class O, class C, class... P>
    requires std::is_base_of_v<C, O>
    static void RemoveEventListener(EventType e, O* owner, void (C::*method)(P...)) {
        RemoveEventListener(e, CallBack<std::decay_t<P>...>(owner, method));
    }

    // The trigger's form is the types of its arguments (a string literal counts as std::string);
    // give them explicitly to convert: TriggerEvent<int>(EventType::ADD_TIME, 30).
    template <class... A, class... P>
    static void TriggerEvent(EventType e, P&&... args) {
        if constexpr (sizeof...(A) == 0) {
            Dispatch<TriggerArg<P>...>(e, std::forward<P>(args)...);
        } else {
            static_assert(sizeof...(A) == sizeof...(P), "TriggerEvent: argument count differs from its form");
            Dispatch<A...>(e, std::forward<P>(args)...);
        }
    }

    // The listeners one owner added, removed when the set is destroyed (with its owner, for a
    // member) or cleared. A copy starts empty: a cloned component subscribes on its own.
    //   subs_.Listen(EventType::START_GAME, this, &CustomerMgr::StartGame);
    // A torn-down tree is freed only after every OnDestroy in it ran, and some OnDestroy send
    // events (RewardPopup's ON_GET_REWARD): a component that must not hear those once destroyed
    // clears its set in OnDestroy (or OnRemove, for a popup).
    class Subscriptions {
    public:
        Subscriptions() = default;
        Subscriptions(const Subscriptions&) {}
        Subscriptions& operator=(const Subscriptions&) { return *this; }
        ~Subscriptions() { Clear(); }

        template <class... A>
        void Listen(EventType e, CallBack<A...> listener) {
            removers_.push_back([e, listener] { EventMgr::RemoveEventListener(e, listener); });
            EventMgr::AddEventListener(e, std::move(listener));
        }
        template <class O, class C, class... P>
        requires std::is_base_of_v<C, O>
        void Listen(EventType e, O* owner, void (C::*method)(P...)) {
            Listen(e, CallBack<std::decay_t<P>...>(owner, method));
        }
        // Removes every listener of the set, the last added first.
        void Clear() {
            auto removers = std::move(removers_);
            removers_.clear();
            for (auto it = removers.rbegin(); it != removers.rend(); ++it) (*it)();
        }
        bool empty() const { return removers_.empty(); }

    private:
        std::vector<std::function<void()>> removers_;
    };

    // Inspection, for tests and the debug tools.
    static bool HasEntry(EventType e);
    static size_t ListenerCount(EventType e);
    // Drops every listener: a bus with nothing left over, as when the game starts over in one process.
    static void Clear();

private:
    template <class P>
    using TriggerArg = std::conditional_t<std::is_convertible_v<std::decay_t<P>, const char*> &&
                                              std::is_pointer_v<std::decay_t<P>>,
                                          std::string, std::decay_t<P>>;

    struct ChainBase {
        std::type_index signature;
        std::string signatureName;
        ChainBase(std::type_index sig, std::string name) : signature(sig), signatureName(std::move(name)) {}
        virtual ~ChainBase() = default;
        virtual size_t Size() const = 0;
        // Drops listeners whose owner is gone: nobody could remove them any more.
        virtual void PruneDead() = 0;
    };
    template <class... A>
    struct Chain final : ChainBase {
        std::vector<std::shared_ptr<const CallBack<A...>>> list;
        Chain() : ChainBase(typeid(CallBack<A...>), CallBack<A...>::SignatureName()) {}
        size_t Size() const override { return list.size(); }
        void PruneDead() override {
            std::erase_if(list, [](const auto& cb) { return !cb->key().OwnerAlive(); });
        }
    };
    using Table = std::unordered_map<EventType, std::unique_ptr<ChainBase>>;
    static Table& _evenDic();

    static void WarnAdd(EventType e, const std::string& registered, const std::string& adding);
    static void WarnRemove(EventType e, const std::string& registered, const std::string& removing);
    static void WarnTrigger(EventType e);
    static void OnListenerMoved(EventType e);

    template <class... A>
    static Chain<A...>* OnListenerAdding(EventType e) {
        auto& table = _evenDic();
        auto& slot = table[e];
        if (slot) {
            slot->PruneDead();
            if (slot->Size() == 0) slot.reset();
        }
        if (!slot) {
            slot = std::make_unique<Chain<A...>>();
            return static_cast<Chain<A...>*>(slot.get());
        }
        if (slot->signature != std::type_index(typeid(CallBack<A...>))) {
            WarnAdd(e, slot->signatureName, CallBack<A...>::SignatureName());
            return nullptr;
        }
        return static_cast<Chain<A...>*>(slot.get());
    }

    template <class... A>
    static Chain<A...>* OnListenerRemoving(EventType e) {
        auto& table = _evenDic();
        auto it = table.find(e);
        if (it == table.end()) return nullptr;
        if (it->second->signature != std::type_index(typeid(CallBack<A...>))) {
            WarnRemove(e, it->second->signatureName, CallBack<A...>::SignatureName());
            return nullptr;
        }
        return static_cast<Chain<A...>*>(it->second.get());
    }

    template <class... A>
    static void Dispatch(EventType e, const A&... args) {
        auto& table = _evenDic();
        auto it = table.find(e);
        if (it == table.end()) return;
        if (it->second->signature != std::type_index(typeid(CallBack<A...>))) {
            WarnTrigger(e);
            return;
        }
        auto* chain = static_cast<Chain<A...>*>(it->second.get());
        // Listeners added or removed by a listener count from the next trigger.
        auto snapshot = chain->list;
        bool sawDead = false;
        for (const auto& cb : snapshot) {
            if (!cb->key().OwnerAlive()) {
                sawDead = true;
                continue;
            }
            (*cb)(args...);
        }
        if (sawDead) {
            auto again = table.find(e);
            if (again != table.end()) {
                again->second->PruneDead();
                OnListenerMoved(e);
            }
        }
    }
};
