#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "field/view/IEntityUiView.h"
#include "field/view/ILevelTextUiProvider.h"
#include "field/view/IResourceAmountTextUiProvider.h"
#include "field/view/ISceneObjectProvider.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Text;
}

namespace tobrins::field::view {

// The overlay of a tobrin, a dynamite, a resource or a rock: a level or amount label over the
// entity, and the remaining-time label the mining shows. Its parts, by path under its object:
// "Level", "Amount" and "Time" (texts); an overlay template leaves out what it does not show.
class EntityUiView : public platform::engine::Behaviour,
                     public IEntityUiView,
                     public ISceneObjectProvider,
                     public ILevelTextUiProvider,
                     public IResourceAmountTextUiProvider {
public:
    static constexpr const char* LevelPath = "Level";
    static constexpr const char* AmountPath = "Amount";
    static constexpr const char* TimePath = "Time";

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The overlay's tree on root, with the labels asked for.
    static void Build(platform::engine::GameObject& root, bool withLevel, bool withAmount, bool withTime);

    bool IsDestroyed() const override;
    platform::engine::GameObject& SceneObject() const override;
    void SetLevel(std::int32_t level) override;
    void SetResourceAmount(const std::string& readableAmount) override;
    // The time label's text and whether it shows.
    void SetRemainingTime(const std::string& text);
    void SetRemainingTimeVisible(bool isVisible);

    const platform::ui::Text* LevelText() const { return level_.Get(); }
    const platform::ui::Text* AmountText() const { return amount_.Get(); }
    const platform::ui::Text* TimeText() const { return time_.Get(); }

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<platform::ui::Text> level_;
    platform::ui::ComponentRef<platform::ui::Text> amount_;
    platform::ui::ComponentRef<platform::ui::Text> time_;
};

}  // namespace tobrins::field::view
