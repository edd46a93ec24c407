#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace tobrins::platform::reflect {

template <typename Signature>
class FunctionRef;

// A non-owning reference to a callable, for visitors that are called while the caller waits:
// no allocation, unlike std::function. The callable must outlive the call.
template <typename R, typename... Args>
class FunctionRef<R(Args...)> {
public:
    template <typename F>
    requires(!std::is_same_v<std::remove_cvref_t<F>, FunctionRef> && std::is_invocable_r_v<R, F&, Args...>)
        FunctionRef(F&& callable)
    noexcept  // NOLINT(google-explicit-constructor): used like a lambda parameter
        : object_(const_cast<void*>(static_cast<const void*>(std::addressof(callable)))),
          call_([](void* object, Args... args) -> R {
              return std::invoke(*static_cast<std::add_pointer_t<F>>(object), std::forward<Args>(args)...);
          }) {}

    R operator()(Args... args) const { return call_(object_, std::forward<Args>(args)...); }

private:
    void* object_;
    R (*call_)(void*, Args...);
};

}  // namespace tobrins::platform::reflect
