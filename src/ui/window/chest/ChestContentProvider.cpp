/*
 * Fills one row of a chest's contents from its view data. BuildParts makes the child objects,
 * Awake looks them up by the same names, and SetValue writes the amount, icon, marker and tooltip
 * through the references found. Awake has to come before SetValue: until then the references are
 * empty, and the label, icon and tooltip would be left as they were built.
 */
#include "ui/window/chest/ChestContentProvider.h"

#include <utility>

#include <fmt/format.h>

#include "common/FloatExtensions.h"
#include "common/ISpriteProvider.h"
#include "common/Locale.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/ui/Image.h"
#include "ui/tooltip/Tooltip.h"
#include "ui/tooltip/TooltipTransform.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::window::chest {

using platform::engine::GameObject;
using portrait::parts::Part;

ChestContentProvider::ChestContentProvider(std::shared_ptr<const tobrins::common::ISpriteProvider> sprites)
    : sprites_(std::move(sprites)) {}

// Takes over the sprites only. The copy's references to parts start empty, so that its own Awake
// binds it to the parts under its own object.
ChestContentProvider::ChestContentProvider(const ChestContentProvider& other)
    : platform::engine::Behaviour(other), sprites_(other.sprites_) {}

ChestContentProvider::~ChestContentProvider() = default;

std::unique_ptr<platform::engine::Behaviour> ChestContentProvider::Clone() const {
    return std::unique_ptr<ChestContentProvider>(new ChestContentProvider(*this));
}

void ChestContentProvider::BuildParts(GameObject& root, const std::string& labelToken, bool withMarker) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({150.0f, 150.0f});
    GameObject& icon = Part(root, "Icon", {0.0f, 20.0f}, {90.0f, 90.0f});
    portrait::parts::Picture(icon);
    icon.AddComponent<tooltip::TooltipTransform>();
    portrait::parts::Label(Part(root, "Label", {0.0f, -50.0f}, {150.0f, 36.0f}), labelToken);
    if (withMarker) {
        GameObject& marker = Part(root, "MagicLevelMarker", {55.0f, 55.0f}, {30.0f, 30.0f});
        portrait::parts::Picture(marker).SetColor({0.6f, 0.3f, 0.9f, 1.0f});
        marker.SetActive(false);
    }
}

void ChestContentProvider::Awake() {
    const platform::engine::ViewBinder binder(Owner());
    label_.Reset(&binder.Component<tobrins::common::UILocale>("Label"));
    icon_.Reset(&binder.Component<platform::ui::Image>("Icon"));
    tooltip_.Reset(&binder.Component<tooltip::TooltipTransform>("Icon"));
    // The marker is the one optional part, so it is looked up without the binder, and its handle
    // stays empty in a row built without it.
    if (GameObject* marker = Owner().FindChild("MagicLevelMarker")) {
        magicLevelMarker_ = marker->Weak();
    }
}

std::string ChestContentProvider::BonusSuffix(const ViewData& data) {
    // BonusValue alone decides whether there is a suffix, even for elixir, which then writes
    // MagicLevelBonus instead. A BonusValue of "5" gives "(+5)", or "15%" for elixir with a
    // MagicLevelBonus of 0.15.
    if (data.BonusValue.empty()) {
        return {};
    }
    if (data.RewardType == config::UniversalRewardType::Elixir) {
        // Seven significant digits, as a single-precision number is written: 0.15 makes "15%", not the
        // "15.000001%" its shortest exact text would give.
        return fmt::format("{:.7g}%", data.MagicLevelBonus * 100.0f);
    }
    return "(+" + data.BonusValue + ")";
}

void ChestContentProvider::SetValue(const ViewData& data) {
    if (auto* label = label_.Get()) {
        // Both parameters are passed even without a bonus; the second is then an empty text.
        label->SetParams({data.BaseValue, BonusSuffix(data)});
    }
    if (auto* icon = icon_.Get()) {
        portrait::parts::ShowSprite(*icon, data.IconName, sprites_.get(), Owner().Name());
    }
    portrait::parts::Show(magicLevelMarker_, !data.BonusValue.empty());
    if (auto* tooltip = tooltip_.Get()) {
        tooltip->SetResource(data.RewardType);
        // Cleared first, so that a row filled again without a bonus does not keep the line of its
        // last value.
        tooltip->Prefix.clear();
        if (data.MagicLevelBonus > 0.0f) {
            const tobrins::common::LocaleArguments percent{
                tobrins::common::FloatExtensions::ToPercent(data.MagicLevelBonus)};
            const tobrins::common::Locale* locale = tobrins::common::UILocale::CurrentLocale();
            tooltip->Prefix = (locale != nullptr ? locale->GetLocale(InfoBubbleToken, percent)
                                                 : std::string(InfoBubbleToken)) +
                              "<br>";
        }
    }
}

}  // namespace tobrins::ui::window::chest
