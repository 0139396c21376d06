// Base of the process-wide objects (RunData, GameFiles, EventManager,
// IdPools): created on first use, under a lock with a second check inside it.
// resetInstance() drops the instance so that a test or a fresh run starts
// from a newly constructed one.
#pragma once

#include <atomic>
#include <memory>
#include <mutex>

namespace lingka {

template <class T>
class Singleton {
public:
    static T& instance() {
        T* p = ptr().load(std::memory_order_acquire);
        if (!p) {
            std::lock_guard lock(mutex());
            p = ptr().load(std::memory_order_relaxed);
            if (!p) {
                holder() = std::make_unique<T>();
                p = holder().get();
                ptr().store(p, std::memory_order_release);
            }
        }
        return *p;
    }

    // Main thread only, with no reference to the old instance kept.
    static void resetInstance() {
        std::lock_guard lock(mutex());
        ptr().store(nullptr, std::memory_order_release);
        holder().reset();
    }

protected:
    Singleton() = default;

private:
    static std::atomic<T*>& ptr() {
        static std::atomic<T*> p{nullptr};
        return p;
    }
    static std::unique_ptr<T>& holder() {
        static std::unique_ptr<T> h;
        return h;
    }
    static std::mutex& mutex() {
        static std::mutex m;
        return m;
    }
};

}  // namespace lingka
