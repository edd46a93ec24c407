#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::ui {
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::vudovorav {

// The bar over a collector or the upgrade station: ten times the coins still missing, and a fill
// by the share collected. Its views are drawn by the window over the drive and may come and go:
// views given later show the last progress at once, and views that were destroyed are left alone.
class VudovoravProgressBar : public platform::engine::Behaviour {
public:
    VudovoravProgressBar() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<platform::engine::Behaviour>(new VudovoravProgressBar(*this));
    }
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Either may be missing; what is there is drawn.
    void SetViews(platform::ui::Text* text, platform::ui::Image* fill);

    void SetProgress(std::int64_t value, std::int64_t maxValue);

protected:
    VudovoravProgressBar(const VudovoravProgressBar& other)
        : Behaviour(other), text_(other.text_), fill_(other.fill_), progress_(other.progress_) {}

private:
    struct Progress {
        std::int64_t Value = 0;
        std::int64_t MaxValue = 0;
    };

    void Draw() const;

    platform::ui::ComponentRef<platform::ui::Text> text_;
    platform::ui::ComponentRef<platform::ui::Image> fill_;
    // None until the first SetProgress.
    std::optional<Progress> progress_;
};

}  // namespace tobrins::vudovorav
