/*
 * Builds two check marks in the same place and switches them from a reward's state. SetState shows
 * at most one of them, and none for a reward that is not claimed.
 */
#include "ui/popup/cones/ConesCheckmarkElement.h"

#include "meta/cones/ConesProgressbarViewData.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::popup::cones {

ConesCheckmarkElement& ConesCheckmarkElement::Build(platform::engine::GameObject& parent) {
    platform::engine::GameObject& root =
        common::parts::Child(parent, "Checkmark", {0.0f, 0.0f}, {64.0f, 64.0f});
    for (const char* name : {"PremiumCheckmark", "BasicCheckmark"}) {
        auto& image = common::parts::Child(root, name, {0.0f, 0.0f}, {64.0f, 64.0f})
                          .AddComponent<platform::ui::Image>();
        image.SetRaycastTarget(false);
        common::ImageExtensions::SetSpriteByName(image, "marker_icon_check");
        // Both start hidden, so a row shows no mark before its first SetState.
        image.Owner().SetActive(false);
    }
    return root.AddComponent<ConesCheckmarkElement>();
}

void ConesCheckmarkElement::SetState(const meta::cones::ConesRewardViewData& data) {
    const bool claimed = data.RewardState == meta::cones::ConesRewardState::Claimed;
    // On a premium line a claimed reward whose premium half is still to buy shows the premium mark.
    const bool premiumMark = claimed && !data.WithoutPremium && !data.HasPremium;
    // A claimed reward on a premium line gets the premium mark while HasPremium is false and the
    // basic mark once it is true. With WithoutPremium set, a claimed reward gets the basic mark
    // either way.
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "PremiumCheckmark"), premiumMark);
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "BasicCheckmark"), claimed && !premiumMark);
}

}  // namespace tobrins::ui::popup::cones
