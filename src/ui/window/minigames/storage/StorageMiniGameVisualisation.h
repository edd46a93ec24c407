#pragma once

#include <memory>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "ui/window/minigames/storage/IStorageMiniGameVisualiser.h"

namespace tobrins::ui::window::minigames::storage {

// The storage game's area in the mini-game window. Parts, by path under its object: "JettonsSection" (the
// jettons strip), "UltimatePrize" (the ultimate prize element), "Elements" (the crates' grid),
// "Templates/Element" (the hidden crate template) and "UltimatePrizeWindow" (hidden until the ultimate prize
// is found).
class StorageMiniGameVisualisation : public platform::engine::Behaviour, public IStorageMiniGameVisualiser {
public:
    static constexpr std::string_view TemplateKey = "StorageMiniGameVisualisation";
    // The crates' cells and the room between them, in the canvas's units.
    static constexpr float CellSize = 220.0f;
    static constexpr float CellSpacing = 20.0f;

    struct Timings {
        float OpenElementShowDuration = 0.3f;
        float DelayAfterStartRewardAnimationOnElement = 0.08f;
        float DelayBeforeNewFieldShowed = 0.6f;
        float DelayBeforeUltimatePrizeWindowOpen = 0.4f;
        float UltimatePrizeWindowShowDuration = 1.2f;
        float RowAppearAnimationDuration = 0.08f;
        bool IsDisappearAnimationReversed = true;
    };

    // Builds the area into the given object (the template's root), stretched over its parent.
    static StorageMiniGameVisualisation& Build(platform::engine::GameObject& root);

    StorageMiniGameVisualisation() = default;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::unique_ptr<StorageMiniGameVisualisation>(new StorageMiniGameVisualisation(*this));
    }

    const Timings& GetTimings() const { return timings_; }
    void SetTimings(const Timings& timings) { timings_ = timings; }

    MiniGameJettonsSection* JettonsSection() override;
    platform::engine::GameObject& VisualiserRoot() override { return Owner(); }
    StorageFieldElementView* ElementView() override;
    StorageUltimatePrizeElementView* UltimatePrizeElementView() override;
    platform::engine::Transform* ElementsRoot() override;
    platform::ui::GridLayoutGroup* GridLayout() override;
    storage::UltimatePrizeWindow* UltimatePrizeWindow() override;
    float OpenElementShowDuration() const override { return timings_.OpenElementShowDuration; }
    float DelayAfterStartRewardAnimationOnElement() const override {
        return timings_.DelayAfterStartRewardAnimationOnElement;
    }
    float DelayBeforeNewFieldShowed() const override { return timings_.DelayBeforeNewFieldShowed; }
    float DelayBeforeUltimatePrizeWindowOpen() const override {
        return timings_.DelayBeforeUltimatePrizeWindowOpen;
    }
    float UltimatePrizeWindowShowDuration() const override {
        return timings_.UltimatePrizeWindowShowDuration;
    }
    float RowAppearAnimationDelay() const override { return timings_.RowAppearAnimationDuration; }
    bool IsDisappearAnimationReversed() const override { return timings_.IsDisappearAnimationReversed; }

protected:
    StorageMiniGameVisualisation(const StorageMiniGameVisualisation& other)
        : platform::engine::Behaviour(other), IStorageMiniGameVisualiser(other), timings_(other.timings_) {}

private:
    Timings timings_;
};

}  // namespace tobrins::ui::window::minigames::storage
