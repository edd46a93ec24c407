/*
 * Declares the list item of the pass info popup together with the plain value that describes it,
 * so a controller can prepare items without touching any game object.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "common/ChestVisualType.h"
#include "platform/engine/Behaviour.h"
#include "platform/numeric/BigInteger.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::ui {
class Image;
}
namespace tobrins::ui::common {
class ChestThirdDRender;
}

namespace tobrins::ui::popup::adventure {

// One item of the pass info popup: an amount, a picture (an icon, or a chest), and its name.
//
//   Amount, Icon, ChestRoot/Chest, Label
class AdventurePremiumPassInfoElement : public platform::engine::Behaviour {
public:
    struct ViewData {
        platform::numeric::BigInteger Amount;
        // A sprite name; empty for none.
        std::string Icon;
        // Set for chest rewards, which then leave Icon empty; without a value the chest's root is
        // hidden.
        std::optional<tobrins::common::ChestVisualType> Chest;
        std::string LabelToken;

        // Compares all four fields, so two items with the same look but different amounts are
        // unequal.
        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    static AdventurePremiumPassInfoElement& Build(platform::engine::GameObject& parent);
    // Copies neither the value nor the references, which point into this element's tree; the clone
    // binds to its own owner later.
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<AdventurePremiumPassInfoElement>();
    }

    void SetValue(const ViewData& value);
    const ViewData& Value() const { return value_; }

private:
    void Bind() const;

    ViewData value_;
    // Mutable, with the references below, because Bind is const and fills them on demand.
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> amount_;
    mutable platform::ui::ComponentRef<platform::ui::Image> icon_;
    mutable platform::ui::ComponentRef<ui::common::ChestThirdDRender> chest_;
    // Weak, so this element does not keep the object alive by itself.
    mutable std::weak_ptr<platform::engine::GameObject> chestRoot_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> label_;
};

}  // namespace tobrins::ui::popup::adventure
