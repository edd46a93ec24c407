/*
 * Shows one model at a time under the "Root" child that Build makes. SetModel destroys the shown
 * model, instantiates the given template, sets its render layer and keeps only a weak handle to
 * it.
 */
#include "ui/common/Custom3dModel.h"

#include "ui/common/WidgetParts.h"

namespace tobrins::ui::common {

Custom3dModel& Custom3dModel::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = parts::Child(parent, name, {0.0f, 0.0f}, {240.0f, 240.0f});
    parts::Child(root, "Root", {0.0f, 0.0f}, {240.0f, 240.0f});
    return root.AddComponent<Custom3dModel>();
}

platform::engine::GameObject* Custom3dModel::Model() const {
    const auto model = model_.lock();
    // An object can be marked destroyed while something still holds it, so a successful lock alone
    // does not mean the model is shown.
    return model != nullptr && !model->IsDestroyed() ? model.get() : nullptr;
}

void Custom3dModel::SetModel(const platform::engine::ViewTemplate& model) {
    if (platform::engine::GameObject* shown = Model()) {
        platform::engine::Destroy(*shown);
    }
    // Done before the early returns, so that an empty or failing template leaves no handle to the
    // old model.
    model_.reset();
    if (model.IsEmpty()) {
        return;
    }
    platform::engine::GameObject* root = Owner().FindChild("Root");
    platform::engine::GameObject* made = model.Instantiate(root != nullptr ? *root : Owner());
    if (made == nullptr) {
        return;
    }
    // Children the model keeps switched off take the layer too, so they show on it once switched on.
    made->SetRenderLayerRecursively(Layer);
    model_ = made->Weak();
}

}  // namespace tobrins::ui::common
