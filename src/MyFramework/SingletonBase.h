#pragma once
#include <memory>
#include <mutex>

// One lazily created, process-wide instance of a plain manager T. T needs a parameterless
// constructor reachable from here (public, or befriend SingletonBase<T>).
template <class T>
class SingletonBase {
public:
    // Created on first use under T's lock. A constructor that throws leaves no instance behind;
    // the next call tries again.
    static T& Instance() {
        std::lock_guard<std::mutex> lock(lockObj);
        if (!instance) instance.reset(new T());
        return *instance;
    }
    static bool HasInstance() {
        std::lock_guard<std::mutex> lock(lockObj);
        return instance != nullptr;
    }

    SingletonBase(const SingletonBase&) = delete;
    SingletonBase& operator=(const SingletonBase&) = delete;

protected:
    SingletonBase() = default;
    ~SingletonBase() = default;

private:
    static inline std::mutex lockObj;
    static inline std::unique_ptr<T> instance;
};
