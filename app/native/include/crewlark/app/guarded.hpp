#pragma once
// A value behind its own mutex whose lock remembers when a holder failed. A thread that leaves a
// lock by an exception marks it poisoned for good; later holders still get the value and can ask
// whether it was poisoned, and each owner decides what that means (the note log stops taking notes,
// the model status reads as off, the session and the report are used as they are).

#include <atomic>
#include <exception>
#include <mutex>
#include <utility>

namespace crewlark::app {

template <typename T>
class Guarded {
public:
    Guarded() = default;
    explicit Guarded(T value) : value_(std::move(value)) {}
    Guarded(const Guarded&) = delete;
    Guarded& operator=(const Guarded&) = delete;

    // Holds the mutex while it lives; leaving its scope by an exception poisons the value.
    class Lock {
    public:
        explicit Lock(Guarded& owner) : owner_(&owner), guard_(owner.mutex_), unwinding_(std::uncaught_exceptions()) {}
        Lock(const Lock&) = delete;
        Lock& operator=(const Lock&) = delete;
        ~Lock() {
            if (std::uncaught_exceptions() > unwinding_) owner_->poisoned_.store(true);
        }
        T& operator*() const { return owner_->value_; }
        T* operator->() const { return &owner_->value_; }
        // True when some earlier holder failed while holding the lock.
        bool poisoned() const { return owner_->poisoned_.load(); }

    private:
        Guarded* owner_;
        std::lock_guard<std::mutex> guard_;
        int unwinding_;
    };

    Lock lock() { return Lock(*this); }
    bool poisoned() const { return poisoned_.load(); }
    // Tests only: forgets an earlier failure, so a test that poisons a process-wide value can put it
    // back as it found it.
    void clear_poison_for_tests() { poisoned_.store(false); }

private:
    std::mutex mutex_;
    std::atomic<bool> poisoned_{false};
    T value_{};
};

}  // namespace crewlark::app
