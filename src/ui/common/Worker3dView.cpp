/*
 * Puts a worker made from a template under a container and dresses it for display. The container
 * is a plain pointer into the object tree, so cloning takes two steps: the pointer is copied as it
 * is, then exchanged for its counterpart through the clone map.
 */
#include "ui/common/Worker3dView.h"

#include "field/view/WorkerEntityWorldView.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"

namespace tobrins::ui::common {

// Until OnCloned runs, the copy still points at the source's container.
std::unique_ptr<platform::engine::Behaviour> Worker3dView::Clone() const {
    auto copy = std::make_unique<Worker3dView>();
    copy->viewsContainer_ = viewsContainer_;
    return copy;
}

void Worker3dView::OnCloned(const platform::engine::CloneMap& map) {
    viewsContainer_ = map.Map(viewsContainer_);
}

field::view::WorkerEntityWorldView* Worker3dView::Show(std::int32_t level,
                                                       config::WorkerModelType workerModelType,
                                                       field::view::WeaponType weaponType,
                                                       const platform::engine::ViewTemplate& workerTemplate) {
    platform::engine::GameObject& container = viewsContainer_ != nullptr ? *viewsContainer_ : Owner();
    auto* worker = workerTemplate.InstantiateAs<field::view::WorkerEntityWorldView>(container);
    if (worker == nullptr) {
        return nullptr;
    }
    // The layer is set once the instance exists, so that its child objects get it too.
    worker->Owner().SetRenderLayerRecursively(Layer);
    worker->Owner().SetActive(true);
    worker->SetViewVariant(workerModelType);
    worker->SetWeapon(weaponType);
    worker->UpdateSkin(level);
    worker->PlayHitAnimation();
    return worker;
}

}  // namespace tobrins::ui::common
