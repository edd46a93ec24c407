#pragma once

#include <cstdint>
#include <memory>

#include "platform/engine/Behaviour.h"

namespace tobrins::platform::ui {
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::vudovorav {

// The bar over a collector or the upgrade station: ten times the coins still missing, and a fill
// by the share collected.
class VudovoravProgressBar : public platform::engine::Behaviour {
public:
    VudovoravProgressBar() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravProgressBar(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Either may be missing; what is there is drawn.
    void SetViews(platform::ui::Text* text, platform::ui::Image* fill) {
        text_ = text;
        fill_ = fill;
    }

    void SetProgress(std::int64_t value, std::int64_t maxValue);

protected:
    VudovoravProgressBar(const VudovoravProgressBar& other)
        : Behaviour(other), text_(other.text_), fill_(other.fill_) {}

private:
    platform::ui::Text* text_ = nullptr;
    platform::ui::Image* fill_ = nullptr;
};

}  // namespace tobrins::vudovorav
