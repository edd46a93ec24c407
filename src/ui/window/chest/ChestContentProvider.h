#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "meta/chests/ChestContentViewData.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/ui/Color.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class ISpriteProvider;
class UILocale;
}  // namespace tobrins::common
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Image;
}
namespace tobrins::ui::tooltip {
class Tooltip;
}

namespace tobrins::ui::window::chest {

// One row of a chest's contents: the reward's icon with its tooltip, its amount with the magic
// level's bonus after it, and the marker of that bonus.
//
// Its parts, by path under its object: "Icon" (the picture, carrying the tooltip), "Label" (a
// text of two parameters: the amount and the bonus) and, when the template has one,
// "MagicLevelMarker".
class ChestContentProvider : public platform::engine::Behaviour {
public:
    using ViewData = meta::chests::ChestContentViewData;

    static constexpr std::string_view InfoBubbleToken = "ChestOpenWindow_InfoBubble";

    explicit ChestContentProvider(std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);
    ~ChestContentProvider() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The row's tree under root, without the view.
    static void BuildParts(platform::engine::GameObject& root, const std::string& labelToken,
                           bool withMarker);

    virtual void SetValue(const ViewData& data);

    // What a row with a bonus writes after its amount: the bonus per cent for elixir, the bonus
    // amount for anything else; nothing without a bonus.
    static std::string BonusSuffix(const ViewData& data);

protected:
    ChestContentProvider(const ChestContentProvider& other);
    void Awake() override;

private:
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites_;
    platform::ui::ComponentRef<tobrins::common::UILocale> label_;
    platform::ui::ComponentRef<platform::ui::Image> icon_;
    std::weak_ptr<platform::engine::GameObject> magicLevelMarker_;
    platform::ui::ComponentRef<tooltip::Tooltip> tooltip_;
};

}  // namespace tobrins::ui::window::chest
