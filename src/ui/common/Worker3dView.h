#pragma once

#include <cstdint>
#include <memory>

#include "config/WorkerModelType.h"
#include "field/view/WeaponType.h"
#include "platform/engine/Behaviour.h"

namespace tobrins::platform::engine {
class GameObject;
class ViewTemplate;
}  // namespace tobrins::platform::engine
namespace tobrins::field::view {
class WorkerEntityWorldView;
}

namespace tobrins::ui::common {

// A tobrin shown inside a popup: a copy of the field's tobrin view on the layer the interface's
// three-dimensional camera draws, dressed for a level and striking once. It stays until the popup
// goes.
class Worker3dView final : public platform::engine::Behaviour {
public:
    static constexpr const char* Layer = "UI3D";

    std::unique_ptr<platform::engine::Behaviour> Clone() const override;
    void OnCloned(const platform::engine::CloneMap& map) override;

    // Where the tobrin goes; the view's own object when unset.
    void SetViewsContainer(platform::engine::GameObject* container) { viewsContainer_ = container; }

    // The shown tobrin, or nullptr when the template gives none (logged by the template).
    field::view::WorkerEntityWorldView* Show(std::int32_t level, config::WorkerModelType workerModelType,
                                             field::view::WeaponType weaponType,
                                             const platform::engine::ViewTemplate& workerTemplate);

private:
    platform::engine::GameObject* viewsContainer_ = nullptr;
};

}  // namespace tobrins::ui::common
