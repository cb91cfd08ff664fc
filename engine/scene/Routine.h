#pragma once

#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <utility>

namespace engine {

// Names a running routine, so that it can be stopped. Zero names none.
using RoutineId = uint64_t;

namespace detail {

// Where a routine stands and what it waits for. The routines that it awaits share the record.
struct Suspension {
    enum class Kind { Frame, GameTime, RealTime, Condition };

    std::coroutine_handle<> resume;
    Kind kind = Kind::Frame;
    double seconds = 0;
    std::function<bool()> condition;
};

struct PromiseBase {
    struct ReturnToCaller : std::suspend_always {
        template <class Promise>
        std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> finished) const noexcept {
            return finished.promise().caller;
        }
    };

    std::suspend_always initial_suspend() noexcept { return {}; }
    ReturnToCaller final_suspend() noexcept { return {}; }
    void unhandled_exception() { error = std::current_exception(); }

    Suspension* suspension = nullptr;
    std::coroutine_handle<> caller = std::noop_coroutine();
    std::exception_ptr error;
};

template <class T>
struct Result {
    void return_value(T result) { value = std::move(result); }
    T Take() { return std::move(*value); }
    std::optional<T> value;
};

template <>
struct Result<void> {
    void return_void() {}
    void Take() {}
};

template <Suspension::Kind kKind>
struct Wait : std::suspend_always {
    explicit Wait(float time = 0) : seconds(time) {}

    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) const {
        *routine.promise().suspension = {routine, kKind, seconds, {}};
    }

    float seconds;
};

}  // namespace detail

// A timed sequence that gives a T. It does nothing until a component runs it (Component::Run) or another routine
// awaits it. Its parameters should be values and handles, since a reference may be stale after the first wait.
//
// GCC 12 destroys a braced aggregate or a lambda's by-value captures twice when they are written inside a co_await
// expression. Give such an argument a name in a statement of its own first.
template <class T>
class [[nodiscard]] Task {
public:
    struct promise_type : detail::PromiseBase, detail::Result<T> {
        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
    };

    Task(Task&& other) noexcept : frame_(std::exchange(other.frame_, {})) {}
    Task& operator=(Task&&) = delete;
    ~Task() {
        if (frame_) frame_.destroy();
    }

    bool await_ready() const { return false; }
    template <class Promise>
    std::coroutine_handle<> await_suspend(std::coroutine_handle<Promise> caller) {
        frame_.promise().suspension = caller.promise().suspension;
        frame_.promise().caller = caller;
        return frame_;
    }
    T await_resume() {
        if (frame_.promise().error) std::rethrow_exception(frame_.promise().error);
        return frame_.promise().Take();
    }

private:
    friend class Scheduler;

    explicit Task(std::coroutine_handle<promise_type> frame) : frame_(frame) {}

    std::coroutine_handle<promise_type> frame_;
};

using Routine = Task<void>;

// What a routine can await. Each of these three lasts until the next frame at least.
using NextFrame = detail::Wait<detail::Suspension::Kind::Frame>;
using Seconds = detail::Wait<detail::Suspension::Kind::GameTime>;
using RealSeconds = detail::Wait<detail::Suspension::Kind::RealTime>;

// Waits until the condition holds, looking once a frame; not at all when it holds already. Capture by reference:
//     co_await Until([&] { return transfer.done; });
class Until {
public:
    template <class Condition>
    explicit Until(Condition condition) : condition_(std::move(condition)) {}

    bool await_ready() const { return condition_(); }
    template <class Promise>
    void await_suspend(std::coroutine_handle<Promise> routine) {
        *routine.promise().suspension = {routine, detail::Suspension::Kind::Condition, 0, std::move(condition_)};
    }
    void await_resume() const {}

private:
    std::function<bool()> condition_;
};

}  // namespace engine
