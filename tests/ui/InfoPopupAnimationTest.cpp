#include "ui/popup/commonpopups/InfoPopupAnimation.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "platform/engine/GameObject.h"
#include "platform/engine/Vector3.h"
#include "ui/UiFrameworkFixture.h"

namespace tobrins::ui::popup::commonpopups {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;

class InfoPopupAnimationTest : public testsupport::UiFrameworkTest {
protected:
    InfoPopupAnimationTest() {
        GameObject& popup = roots_.PopupRootOverResources()->CreateChild("InfoPopup");
        for (std::size_t index = 0; index < InfoPopupAnimation::PartCount; ++index) {
            parts_[index] = &popup.CreateChild("Part" + std::to_string(index));
        }
        animation_ = &popup.AddComponent<InfoPopupAnimation>();
        animation_->SetParts(parts_);
        // A tenth of a second before the first part, each part a tenth, a twentieth between parts.
        animation_->SetTiming(0.1, 0.05, 0.1);
    }
    Vector3 Scale(std::size_t index) const { return parts_[index]->GetTransform().localScale; }
    // Where part `index` stands against `expected`, to a ten-thousandth.
    bool At(std::size_t index, const Vector3& expected) const {
        const Vector3 scale = Scale(index);
        return std::abs(scale.x - expected.x) < 1e-4F && std::abs(scale.y - expected.y) < 1e-4F &&
               std::abs(scale.z - expected.z) < 1e-4F;
    }
    static Vector3 Target(std::size_t index) {
        return index == InfoPopupAnimation::MirroredPart ? Vector3{-1.0F, 1.0F, 1.0F} : Vector3::One();
    }

    InfoPopupAnimation::Parts parts_{};
    InfoPopupAnimation* animation_ = nullptr;
};

// The parts grow one after another; played through, or cut short by switching the component off,
// every part ends at its own scale, the mirrored arrow mirrored.
TEST_F(InfoPopupAnimationTest, ThePartsAppearInTurnAndEndAtTheirScale) {
    for (const bool switchedOff : {false, true}) {
        SCOPED_TRACE(switchedOff ? "switched off mid-reveal" : "played through");
        animation_->SetEnabled(true);
        animation_->StartAnimation();
        for (std::size_t index = 0; index < InfoPopupAnimation::PartCount; ++index) {
            EXPECT_TRUE(At(index, Vector3::Zero())) << "part " << index;
        }
        RunFrames(4);
        EXPECT_TRUE(At(0, Vector3::Zero())) << "the start delay holds the first part";
        RunFrames(14);
        EXPECT_TRUE(At(0, Target(0))) << "the first part has grown";
        EXPECT_TRUE(At(6, Vector3::Zero())) << "the last part waits its turn";
        if (switchedOff) {
            animation_->SetEnabled(false);
        } else {
            RunFrames(80);
        }
        for (std::size_t index = 0; index < InfoPopupAnimation::PartCount; ++index) {
            EXPECT_TRUE(At(index, Target(index))) << "part " << index;
        }
    }
}

// A part left out of the popup's template is skipped; the others still reveal.
TEST_F(InfoPopupAnimationTest, AMissingPartIsSkipped) {
    InfoPopupAnimation::Parts some = parts_;
    some[1] = nullptr;
    animation_->SetParts(some);
    animation_->StartAnimation();
    RunFrames(100);
    EXPECT_TRUE(At(6, Target(6)));
    EXPECT_TRUE(At(1, Vector3::One())) << "never touched";
}

}  // namespace
}  // namespace tobrins::ui::popup::commonpopups
