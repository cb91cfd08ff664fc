#pragma once

#include <cstddef>
#include <type_traits>
#include <utility>

namespace engine {

namespace detail {
// Outlives its object for as long as a handle refers to it. Main thread only.
struct Life {
    int references = 1;
    bool alive = true;
};

void Release(Life* life);
[[noreturn]] void ThrowEmptyHandle();
}  // namespace detail

// The base of everything that a Handle can refer to.
class Tracked {
public:
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;

protected:
    Tracked() = default;
    ~Tracked() {
        Expire();
        detail::Release(life_);
    }
    // Makes every handle read as empty from now on.
    void Expire() { life_->alive = false; }

private:
    template <class T>
    friend class Handle;

    detail::Life* life_ = new detail::Life;
};

// A reference that reads as empty once its object is gone. Whatever outlives a call holds one of these, never a raw
// pointer. Following an empty handle throws; the world turns that into a warning and goes on with the next component.
// T may be an incomplete type wherever the handle is only stored.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(std::nullptr_t) {}
    Handle(T* target) : Handle(target, target ? static_cast<const Tracked*>(target)->life_ : nullptr) {}
    Handle(const Handle& other) : Handle(other.target_, other.life_) {}
    Handle(Handle&& other) noexcept : target_(other.target_), life_(std::exchange(other.life_, nullptr)) {}
    ~Handle() { detail::Release(life_); }

    Handle& operator=(Handle other) noexcept {
        std::swap(target_, other.target_);
        std::swap(life_, other.life_);
        return *this;
    }

    // Null when empty. Objects are deleted only between frames, so the pointer is good until the caller returns or
    // waits.
    T* Get() const { return life_ && life_->alive ? target_ : nullptr; }
    operator T*() const { return Get(); }
    T* operator->() const {
        if (!Get()) detail::ThrowEmptyHandle();
        return target_;
    }
    T& operator*() const { return *operator->(); }

private:
    Handle(T* target, detail::Life* life) : target_(target), life_(life) {
        if (life_) ++life_->references;
    }

    T* target_ = nullptr;
    detail::Life* life_ = nullptr;
};

}  // namespace engine
