/*
 * Builds the picture-and-arrow row of a help popup and hands its parts to the animation that
 * reveals them. BuildInfo creates the objects under the names that PopupAwake later looks up, and
 * StartAnimation plays what was found there, so the names on both sides must stay the same.
 */
#include "ui/popup/promotions/InfoAnimationPopupProvider.h"

#include <cstddef>

#include "platform/engine/GameObject.h"
#include "platform/ui/Image.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/InfoPopupAnimation.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::promotions {

namespace {

// The order is both the left-to-right order of the row and the order of the animation's parts.
// BuildInfo tells pictures from arrows by the first letter, so a picture's name must start with P.
constexpr std::array<const char*, commonpopups::InfoPopupAnimation::PartCount> kInfoAnimationParts{
    "Picture1", "Arrow1", "Picture2", "ArrowReversed", "Picture3", "Arrow2", "Picture4"};
constexpr const char* kInfoAnimationArrow = "ui.icon.surprise.arrow";

}  // namespace

void InfoAnimationPopupProvider::BuildInfo(platform::engine::GameObject& root, const Look& look) {
    platform::engine::GameObject& content = BuildFrame(root, 0.5f);
    commonpopups::parts::Text(content, "Header", 330.0f, 80.0f, look.Header);
    commonpopups::parts::Text(content, "Text", 180.0f, 180.0f, look.Text);
    platform::engine::GameObject& info =
        ui::common::parts::Child(content, "InfoRoot", {0.0f, -120.0f}, {900.0f, 200.0f});
    // Seven parts 130 apart run from -390 to -390 + 6 * 130 = 390, even on both sides of the
    // middle.
    float x = -390.0f;
    std::size_t picture = 0;
    for (const char* part : kInfoAnimationParts) {
        const bool isPicture = part[0] == 'P';
        platform::ui::Image& image = commonpopups::parts::Picture(
            info, part, x, 0.0f, isPicture ? 150.0f : 70.0f, isPicture ? 150.0f : 50.0f);
        // The index moves on only for pictures, so the four P names use up the four entries of
        // look.Pictures exactly.
        ui::common::ImageExtensions::SetSpriteByName(
            image, isPicture ? look.Pictures[picture++] : kInfoAnimationArrow);
        x += 130.0f;
    }
    auto& animation = info.AddComponent<commonpopups::InfoPopupAnimation>();
    commonpopups::InfoPopupAnimation::Parts parts{};
    for (std::size_t index = 0; index < parts.size(); ++index) {
        parts[index] = info.FindChild(kInfoAnimationParts[index]);
    }
    animation.SetParts(parts);
    animation.SetTiming(0.2, 0.1, 0.3);
}

void InfoAnimationPopupProvider::PopupAwake() {
    infoRoot_ = ui::common::parts::ComponentAt<commonpopups::InfoPopupAnimation>(Owner(), "Content/InfoRoot");
}

void InfoAnimationPopupProvider::StartAnimation() {
    // Without a found animation the call does nothing.
    if (commonpopups::InfoPopupAnimation* animation = infoRoot_.Get(); animation != nullptr) {
        animation->StartAnimation();
    }
}

}  // namespace tobrins::ui::popup::promotions
