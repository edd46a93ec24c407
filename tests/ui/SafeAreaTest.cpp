/*
 * Checks that adapting a view stretches its content over the safe area's share of the screen, and
 * changes nothing while no content is set.
 */
#include "ui/common/AbstractAdaptiveUI.h"

#include <gtest/gtest.h>

#include "platform/device/DeviceInfo.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/RectTransform.h"
#include "ui/UiFrameworkFixture.h"

namespace tobrins::ui::common {
namespace {

class SafeAreaTestView final : public AbstractAdaptiveUI {};

class SafeAreaTest : public testsupport::UiFrameworkTest {};

TEST_F(SafeAreaTest, TheSafeAreaContentTakesTheSafeAreasShareOfTheScreen) {
    device.SetScreenSize({1080, 2400});
    // The area starts at 96 of 2400, and 96 / 2400 = 0.04, the expected lower anchor. It ends at
    // 96 + 2304 = 2400, so the upper anchor is 1.
    device.SetSafeArea(platform::device::ScreenRect{0, 96, 1080, 2304});
    platform::engine::GameObject& object = roots_.WindowRoot()->CreateChild("View");
    auto& view = object.AddComponent<SafeAreaTestView>();
    auto& content = platform::ui::RectTransform::Of(object.CreateChild("Content"));
    // Quarter anchors match no edge of the safe area, so both doing nothing and adapting can be
    // told from them.
    content.SetAnchors({0.25f, 0.25f}, {0.75f, 0.75f});

    view.Adapt();
    EXPECT_EQ(content.AnchorMin(), (platform::ui::Vector2{0.25f, 0.25f})) << "no content set: left alone";

    view.SetSafeAreaContent(&content);
    view.Adapt();
    EXPECT_FLOAT_EQ(content.AnchorMin().x, 0.0f);
    EXPECT_FLOAT_EQ(content.AnchorMin().y, 0.04f);
    EXPECT_FLOAT_EQ(content.AnchorMax().x, 1.0f);
    EXPECT_FLOAT_EQ(content.AnchorMax().y, 1.0f);
}

}  // namespace
}  // namespace tobrins::ui::common
