#pragma once

#include <array>
#include <memory>

#include "field/view/IHighlightView.h"
#include "field/view/ISceneObjectProvider.h"
#include "field/view/ITransformProvider.h"
#include "field/view/IWorldArrowProvider.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/Color.h"

namespace tobrins::common {
class ISpriteProvider;
}
namespace tobrins::platform::engine {
class ViewTemplate;
}
namespace tobrins::platform::world {
class SpriteRenderer;
}

namespace tobrins::field::view {

struct EntityViewTemplate;

// The highlight of a cell, with an arrow that can point up, right, down or left. Its parts, by path
// under its object: "Sprite" (the cell's glow) and "Arrow" (the arrow, turned about the vertical).
// The drag and the merge highlights take it from their pool as an IHighlightView.
class HighlightWorldView : public platform::engine::Behaviour,
                           public IHighlightView,
                           public ISceneObjectProvider,
                           public ITransformProvider,
                           public IWorldArrowProvider {
public:
    static constexpr const char* SpritePath = "Sprite";
    static constexpr const char* ArrowPath = "Arrow";
    // Degrees about the vertical axis for Up, Right, Down and Left, in that order.
    static constexpr std::array<float, 4> DefaultArrowRotations{0.0f, 90.0f, 180.0f, 270.0f};

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    // The glow is the template's picture, the arrow its ready picture.
    static platform::engine::ViewTemplate MakeTemplate(
        const EntityViewTemplate& data, std::shared_ptr<const common::ISpriteProvider> sprites);

    platform::engine::GameObject& SceneObject() const override;
    platform::engine::Transform& Transform() const override;
    platform::engine::GameObject* Arrow() const override;
    // A direction other than the four is a programming error: std::invalid_argument.
    void SetArrowRotation(common::Direction direction) override;
    void SetColor(const platform::ui::Color& color) override;
    // A highlight whose object has gone with its scene ignores these.
    void SetActive(bool active) override;
    void SetPosition(const platform::engine::Vector3& position) override;
    void SetArrowActive(bool active) override;

protected:
    void Awake() override;

private:
    std::array<float, 4> arrowRotations_ = DefaultArrowRotations;
    platform::world::SpriteRenderer* sprite_ = nullptr;
    platform::engine::GameObject* arrow_ = nullptr;
};

}  // namespace tobrins::field::view
