#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Slider;
}

namespace tobrins::ui::common {

// A bar with its count as text ("current / target" through a two-parameter key). Parts: "Slider"
// (the bar), "Filled" (shown once full) and "Text".
class ProgressBar : public platform::engine::Behaviour {
public:
    static ProgressBar& Build(platform::engine::GameObject& parent, const char* name);

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<ProgressBar>();
    }

    // A target of 0 (or below) has no fraction to show: the bar stays empty, the text still gives
    // both numbers.
    void SetValue(std::int32_t current, std::int32_t target);
    // The place of value between a and b; an empty bar when a equals b.
    void SetValue(const platform::numeric::BigInteger& a, const platform::numeric::BigInteger& b,
                  const platform::numeric::BigInteger& value);
    bool IsFilled() const;

private:
    void Bind() const;
    void Show(float fraction);

    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<platform::ui::Slider> progressBar_;
    mutable std::weak_ptr<platform::engine::GameObject> filledProgressBar_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> progressText_;
};

}  // namespace tobrins::ui::common
