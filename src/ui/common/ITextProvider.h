#pragma once

#include <string>

namespace tobrins::ui::common {

// An emitter that shows a text (an amount); T is the emitter kind itself, so the call chains with
// the emitter's setters.
template <typename T>
class ITextProvider {
public:
    virtual ~ITextProvider() = default;

    virtual T& SetText(std::string text) = 0;

protected:
    ITextProvider() = default;
    ITextProvider(const ITextProvider&) = default;
    ITextProvider& operator=(const ITextProvider&) = default;
};

}  // namespace tobrins::ui::common
