/*
 * Shows one chest model at a time and drives its animator. Build makes a widget with a "Root"
 * child and gives it the default templates; SetChestType picks a template by the look's numeric
 * value, destroys the previous model, instantiates the new one and caches its animator. The
 * animation setters work through that cached pointer and do nothing while no model is shown. The
 * model is held weakly and the animator as a plain pointer, so ChestView is checked before the
 * animator is used.
 */
#include "ui/common/ChestThirdDRender.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>

#include "common/Constants.h"
#include "platform/engine/animation/Animator.h"
#include "platform/log/Logger.h"
#include "platform/ui/Image.h"
#include "ui/common/ChestThirdDModel.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {

ChestThirdDRender& ChestThirdDRender::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {240.0f, 240.0f});
    parts::Child(root, "Root", {0.0f, 0.0f}, {240.0f, 240.0f});
    auto& render = root.AddComponent<ChestThirdDRender>();
    render.SetChestVisuals(DefaultChestVisuals());
    return render;
}

std::vector<platform::engine::ViewTemplate> ChestThirdDRender::DefaultChestVisuals() {
    std::vector<platform::engine::ViewTemplate> visuals;
    // One template is appended for each value from 0 to Mega, so a template's position equals its
    // look's value, which is what SetChestType indexes by.
    for (std::int32_t look = 0; look <= static_cast<std::int32_t>(tobrins::common::ChestVisualType::Mega);
         ++look) {
        const std::string picture =
            tobrins::common::Constants::IconNames::Chest(static_cast<tobrins::common::ChestVisualType>(look));
        // The picture name is captured by copy because the template keeps this function after the
        // loop pass has ended.
        visuals.emplace_back(picture, [picture](platform::engine::GameObject& model) {
            platform::ui::RectTransform::Of(model).SetSizeDelta({240.0f, 240.0f});
            ImageExtensions::SetSpriteByName(model.AddComponent<platform::ui::Image>(), picture);
            model.AddComponent<ChestThirdDModel>();
        });
    }
    return visuals;
}

// Only the templates are copied. The copy has no look and no model, so its first SetChestType
// builds one of its own.
std::unique_ptr<platform::engine::Behaviour> ChestThirdDRender::Clone() const {
    auto copy = std::make_unique<ChestThirdDRender>();
    copy->chestVisuals_ = chestVisuals_;
    return copy;
}

platform::engine::GameObject* ChestThirdDRender::ChestView() const {
    const auto view = chestView_.lock();
    return view != nullptr && !view->IsDestroyed() ? view.get() : nullptr;
}

void ChestThirdDRender::SetChestType(tobrins::common::ChestVisualType type) {
    // Comparing the look is not enough: Clear leaves chestVisualType_ set, so without the view
    // check the same look would show nothing after Clear.
    if (chestVisualType_ == type && ChestView() != nullptr && animator_ != nullptr) {
        return;
    }
    chestVisualType_ = type;
    Clear();
    const auto index = static_cast<std::size_t>(type);
    // With three templates the values 0 to 2 pass and 3 is logged. The old model is already gone
    // by then.
    if (static_cast<std::int32_t>(type) < 0 || index >= chestVisuals_.size()) {
        platform::log::Logger::Error("UI> No chest model for the chest look {} ({} models)",
                                     static_cast<std::int32_t>(type), chestVisuals_.size());
        return;
    }
    platform::engine::GameObject* root = Owner().FindChild("Root");
    platform::engine::GameObject* model = chestVisuals_[index].Instantiate(root != nullptr ? *root : Owner());
    if (model == nullptr) {
        return;
    }
    chestView_ = model->Weak();
    // A model without this component is still shown, but animator_ stays null: the animation
    // setters ignore it, and asking for the same look again rebuilds it.
    if (auto* chest = model->GetComponent<ChestThirdDModel>()) {
        animator_ = &chest->Animator();
    }
}

void ChestThirdDRender::Clear() {
    if (platform::engine::GameObject* view = ChestView()) {
        platform::engine::Destroy(*view);
    }
    chestView_.reset();
    // The animator belongs to the model's component, so the pointer must be dropped together with
    // the model.
    animator_ = nullptr;
}

void ChestThirdDRender::SetClickAnimation() {
    if (ChestView() != nullptr && animator_ != nullptr) {
        animator_->SetTrigger("Click");
    }
}

void ChestThirdDRender::SetClosedWithAttractionAnimation() {
    if (ChestView() != nullptr && animator_ != nullptr) {
        animator_->SetTrigger("PlayOnce");
        animator_->SetBool("Static", false);
        animator_->SetBool("Closed", true);
    }
}

void ChestThirdDRender::SetClosedStaticAnimation() {
    if (ChestView() != nullptr && animator_ != nullptr) {
        animator_->SetTrigger("PlayOnce");
        animator_->SetBool("Static", true);
        animator_->SetBool("Closed", true);
    }
}

}  // namespace tobrins::ui::common
