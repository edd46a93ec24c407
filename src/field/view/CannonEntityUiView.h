#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "field/ICannonUiView.h"
#include "field/view/EntityUiView.h"

namespace tobrins::field::view {

// The cannon's overlay: the countdown to the next free tobrin, its progress and the level of the
// tobrin it will bring. Its parts: those of EntityUiView ("Level", "Time") and "Progress" (an
// image filled to the progress).
class CannonEntityUiView : public EntityUiView, public field::ICannonUiView {
public:
    static constexpr const char* ProgressPath = "Progress";

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    static void Build(platform::engine::GameObject& root);

    bool IsDestroyed() const override { return EntityUiView::IsDestroyed(); }
    void ShowState(common::VisualState state) override;
    void SetRemainingTime(const std::string& text) override { EntityUiView::SetRemainingTime(text); }
    void SetProgress(float progress) override;
    void SetLevel(std::int32_t level) override { EntityUiView::SetLevel(level); }

    common::VisualState State() const { return state_; }

private:
    common::VisualState state_ = common::VisualState::Default;
};

}  // namespace tobrins::field::view
