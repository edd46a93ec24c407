#pragma once

#include <functional>

namespace tobrins::platform::engine::tween {

// What a tween animates: a value read and written through a pair of functions, so any field of
// any object can be tweened. The tween calls them for as long as it runs; link the tween to the
// owner's lifetime (Tween::SetLink) when the functions refer to an object that may go away.
template <typename T>
struct TweenTarget {
    std::function<T()> get{};
    std::function<void(const T&)> set{};

    explicit operator bool() const { return get && set; }
};

// The value between from and to at an eased progress: 0 gives from, 1 gives to; overshooting eases
// pass values outside 0..1. The tween writes the exact end values itself at progress 0 and 1.
template <typename T>
using Interpolator = std::function<T(const T& from, const T& to, double progress)>;

}  // namespace tobrins::platform::engine::tween
