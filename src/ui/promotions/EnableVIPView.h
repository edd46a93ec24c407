#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::promotions {

// The running subscription: the time left and the subscription's length in days.
class EnableVIPView : public platform::engine::Behaviour {
public:
    struct Parts {
        tobrins::common::UILocale* TimeBeforeEnd = nullptr;
        tobrins::common::UILocale* DurationSubscribtion = nullptr;
    };

    EnableVIPView() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetParts(const Parts& parts);

    // Seconds; a time left below zero shows as none.
    void SetValues(std::int64_t durationSubscribtion, std::int64_t timeBeforeEnd);
    void SetTimeBeforeEnd(std::int64_t timeBeforeEnd);

private:
    EnableVIPView(const EnableVIPView& other) = default;

    platform::ui::ComponentRef<tobrins::common::UILocale> timeBeforeEnd_;
    platform::ui::ComponentRef<tobrins::common::UILocale> durationSubscribtion_;
};

}  // namespace tobrins::ui::promotions
