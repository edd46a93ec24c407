#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "field/view/IAdditionalFillUiProvider.h"
#include "field/view/IEntityUiView.h"
#include "field/view/ILevelTextUiProvider.h"
#include "field/view/INewLevelTextUiProvider.h"
#include "field/view/IProgressBarBackgroundPresenter.h"
#include "field/view/IRemainingTimeUiProvider.h"
#include "field/view/IResourceAmountTextUiProvider.h"
#include "field/view/ISceneObjectProvider.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/tween/Tween.h"
#include "platform/ui/ComponentRef.h"
#include "platform/ui/Vector2.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::field::view {

// The overlay of a tobrin, a dynamite, a resource or a rock: a level or amount label over the
// entity, and the remaining-time label the mining shows. Its parts, by path under its object:
// "Level", "Amount" and "Time" (texts); for a rock "Bar" (the progress ring: "Bar/Background" and
// "Bar/MineBackground", the backgrounds out of and in mining, "Bar/Green", the fill, and
// "Bar/Orange", a dragged dynamite's preview); for a tobrin or dynamite "NewLevel" (the number a
// level-up pops up). An overlay template leaves out what it does not show.
class EntityUiView : public platform::engine::Behaviour,
                     public IEntityUiView,
                     public ISceneObjectProvider,
                     public ILevelTextUiProvider,
                     public IResourceAmountTextUiProvider,
                     public IRemainingTimeUiProvider,
                     public IProgressBarBackgroundPresenter,
                     public IAdditionalFillUiProvider,
                     public INewLevelTextUiProvider {
public:
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* AmountPath = "Amount";
    static constexpr const char* TimePath = "Time";
    static constexpr const char* BarPath = "Bar";
    static constexpr const char* BackgroundPath = "Bar/Background";
    static constexpr const char* MineBackgroundPath = "Bar/MineBackground";
    static constexpr const char* GreenPath = "Bar/Green";
    static constexpr const char* OrangePath = "Bar/Orange";
    static constexpr const char* NewLevelPath = "NewLevel";
    // How long the new level shows.
    static constexpr double NewLevelSeconds = 1.0;
    // Where the bar moves while a dynamite preview shows, from where it was made.
    static constexpr platform::ui::Vector2 AdditionalFillModeOffset{0.0f, 8.0f};

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The overlay's tree on root, with the labels asked for.
    static void Build(platform::engine::GameObject& root, bool withLevel, bool withAmount, bool withTime);
    // The progress ring of a rock, under the labels.
    static void BuildBar(platform::engine::GameObject& root);
    // The number a level-up pops up.
    static void BuildNewLevel(platform::engine::GameObject& root);

    bool IsDestroyed() const override;
    platform::engine::GameObject& SceneObject() const override;
    void SetLevel(std::int32_t level) override;
    void SetResourceAmount(const std::string& readableAmount) override;
    // The time label's text and whether it shows.
    void SetRemainingTime(const std::string& text);
    void SetRemainingTimeVisible(bool isVisible);

    // One bar and one time text, whatever the state.
    platform::ui::Text* RemainingTimeText(common::VisualState state) const override;
    platform::ui::Image* RemainingTimeProgressBar(common::VisualState state) const override;
    void SetIsInMineState(bool isInMineState) override;
    void SetIsDynamiteOver(bool isDynamiteOver) override;
    void SetAdditionalFillAmount(float shown, float added) override;
    void PlayNewLevel(std::int32_t level) override;

    bool IsInMineState() const { return isInMineState_; }
    bool IsDynamiteOver() const { return isDynamiteOver_; }
    const platform::ui::Text* NewLevelText() const { return newLevel_.Get(); }
    const platform::ui::Image* OrangeFill() const { return orange_.Get(); }

    const platform::ui::Text* LevelText() const { return level_.Get(); }
    const platform::ui::Text* AmountText() const { return amount_.Get(); }
    const platform::ui::Text* TimeText() const { return time_.Get(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void RefreshBackground();

    platform::ui::ComponentRef<platform::ui::Text> level_;
    platform::ui::ComponentRef<platform::ui::Text> amount_;
    platform::ui::ComponentRef<platform::ui::Text> time_;
    platform::ui::ComponentRef<platform::ui::Text> newLevel_;
    platform::ui::ComponentRef<platform::ui::Image> green_;
    platform::ui::ComponentRef<platform::ui::Image> orange_;
    platform::ui::ComponentRef<platform::ui::Image> background_;
    platform::ui::ComponentRef<platform::ui::Image> mineBackground_;
    platform::ui::Vector2 barOffset_{0.0f, 0.0f};
    bool isInMineState_ = false;
    bool isDynamiteOver_ = false;
    platform::engine::tween::Tween newLevelTween_;
};

}  // namespace tobrins::field::view
