/*
 * Declares a panel of five texts together with the data that fills it. SetValue and the accessors
 * all go through Bound, which looks the texts up on first use, so they work without a set-up step
 * but need the owner's parts to be in place by then. Panels that extend this one reuse BuildParts
 * and the accessors.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "common/RarityType.h"
#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}

namespace tobrins::ui::popup::panels {

// A card's or item's level, rarity and description. Parts (texts): "LevelLabel", "Level",
// "RarityLabel", "Rarity" and "Description".
class InfoPanel : public platform::engine::Behaviour {
public:
    // Replaces both the level label and the rarity label when ViewData says the card is not found.
    static constexpr const char* NotFoundToken = "CardProvider_NotFoundText";
    static constexpr const char* LevelToken = "CardUpgradeProvider_LevelText";
    static constexpr const char* RarityToken = "CardUpgradeProvider_RarityText";

    struct ViewData {
        bool IsNotFound = false;
        // May be negative; SetValue shows such a level as 0.
        std::int32_t Level = 0;
        tobrins::common::RarityType Rarity = tobrins::common::RarityType::Common;
        // A string table key, not the finished text.
        std::string DescriptionToken;
    };

    static InfoPanel& Build(platform::engine::GameObject& parent, const char* name);
    // The parts alone, for the panels that extend this one.
    static platform::engine::GameObject& BuildParts(platform::engine::GameObject& parent, const char* name);

    // Copies nothing on purpose: the cached references point at the source's texts, and the clone
    // has to find those of its own owner.
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<InfoPanel>();
    }

    void SetValue(const ViewData& value);

    // Each accessor may return null when the text is missing, so callers check before use.
    tobrins::common::UILocale* LevelLabel() const { return Bound().levelLabel_.Get(); }
    tobrins::common::UILocale* Level() const { return Bound().level_.Get(); }
    tobrins::common::UILocale* RarityLabel() const { return Bound().rarityLabel_.Get(); }
    tobrins::common::UILocale* Rarity() const { return Bound().rarity_.Get(); }
    tobrins::common::UILocale* Description() const { return Bound().description_.Get(); }

private:
    const InfoPanel& Bound() const;

    // Guards the one search for all five references, which are meaningful only after Bound has
    // run.
    mutable bool bound_ = false;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> levelLabel_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> level_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> rarityLabel_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> rarity_;
    mutable platform::ui::ComponentRef<tobrins::common::UILocale> description_;
};

}  // namespace tobrins::ui::popup::panels
