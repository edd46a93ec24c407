#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::banners {

// The running break from ads, with the time it has left, in a banner slot.
class TemporaryNoAdsBanner_Active : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ViewName = "TemporaryNoAdsBanner_Active";

    TemporaryNoAdsBanner_Active() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    void SetTitle(tobrins::common::UILocale* title);
    tobrins::common::UILocale* Title() const { return title_.Get(); }

    // The break ends at this Unix second of the server clock.
    void Fill(std::int64_t endTimestamp);
    void UpdateTime();
    // Never below 0.
    std::int64_t SecondsLeft() const;

private:
    TemporaryNoAdsBanner_Active(const TemporaryNoAdsBanner_Active& other) = default;

    platform::ui::ComponentRef<tobrins::common::UILocale> title_;
    std::int64_t endTimestamp_ = 0;
};

}  // namespace tobrins::ui::banners
