#pragma once

#include <string_view>

namespace tobrins::ui::common {

// An emitter that shows an icon; T is the emitter kind itself, so the call chains with the
// emitter's setters.
template <typename T>
class IIconProvider {
public:
    virtual ~IIconProvider() = default;

    // A sprite name of the loaded mode's sprites.
    virtual T& SetIcon(std::string_view sprite) = 0;

protected:
    IIconProvider() = default;
    IIconProvider(const IIconProvider&) = default;
    IIconProvider& operator=(const IIconProvider&) = default;
};

}  // namespace tobrins::ui::common
