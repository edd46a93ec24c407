#include "ui/window/minigames/storage/StorageMiniGameVisualisation.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/ui/GridLayoutGroup.h"
#include "platform/ui/RectTransform.h"
#include "ui/window/minigames/MiniGameJettonsSection.h"
#include "ui/window/minigames/storage/StorageFieldElementView.h"
#include "ui/window/minigames/storage/StorageUltimatePrizeElementView.h"

namespace tobrins::ui::window::minigames::storage {

StorageMiniGameVisualisation& StorageMiniGameVisualisation::Build(platform::engine::GameObject& root) {
    platform::ui::RectTransform::Of(root).StretchToParent();
    MiniGameJettonsSection::Build(root);
    StorageUltimatePrizeElementView::Build(root);

    // The crates fill the rest from the top, a column per first index of the field.
    platform::engine::GameObject& elements = root.CreateChild("Elements");
    auto& rect = platform::ui::RectTransform::Of(elements);
    rect.SetAnchors({0.0f, 0.0f}, {1.0f, 1.0f});
    rect.SetPivot({0.5f, 1.0f});
    rect.SetSizeDelta({-40.0f, -760.0f});
    rect.SetAnchoredPosition({0.0f, -740.0f});
    auto& grid = elements.AddComponent<platform::ui::GridLayoutGroup>();
    grid.SetCellSize({CellSize, CellSize});
    grid.SetSpacing({CellSpacing, CellSpacing});
    grid.SetStartCorner(platform::ui::GridLayoutGroup::Corner::UpperLeft);
    // Filled down each column first: the view [i][j] stands in column i, row j.
    grid.SetStartAxis(platform::ui::GridLayoutGroup::Axis::Vertical);
    grid.SetChildAlignment(platform::ui::TextAnchor::UpperCenter);
    grid.SetConstraint(platform::ui::GridLayoutGroup::Constraint::FixedColumnCount);
    grid.SetConstraintCount(4);

    platform::engine::GameObject& templates = root.CreateChild("Templates");
    StorageFieldElementView::Build(templates);
    templates.SetActive(false);

    UltimatePrizeWindow::Build(root);
    return root.AddComponent<StorageMiniGameVisualisation>();
}

MiniGameJettonsSection* StorageMiniGameVisualisation::JettonsSection() {
    platform::engine::GameObject* section = Owner().FindChild("JettonsSection");
    return section != nullptr ? section->GetComponent<MiniGameJettonsSection>() : nullptr;
}

StorageFieldElementView* StorageMiniGameVisualisation::ElementView() {
    platform::engine::GameObject* element = Owner().FindChild("Templates/Element");
    return element != nullptr ? element->GetComponent<StorageFieldElementView>() : nullptr;
}

StorageUltimatePrizeElementView* StorageMiniGameVisualisation::UltimatePrizeElementView() {
    platform::engine::GameObject* element = Owner().FindChild("UltimatePrize");
    return element != nullptr ? element->GetComponent<StorageUltimatePrizeElementView>() : nullptr;
}

platform::engine::Transform* StorageMiniGameVisualisation::ElementsRoot() {
    platform::engine::GameObject* elements = Owner().FindChild("Elements");
    return elements != nullptr ? &elements->GetTransform() : nullptr;
}

platform::ui::GridLayoutGroup* StorageMiniGameVisualisation::GridLayout() {
    platform::engine::GameObject* elements = Owner().FindChild("Elements");
    return elements != nullptr ? elements->GetComponent<platform::ui::GridLayoutGroup>() : nullptr;
}

storage::UltimatePrizeWindow* StorageMiniGameVisualisation::UltimatePrizeWindow() {
    platform::engine::GameObject* window = Owner().FindChild("UltimatePrizeWindow");
    return window != nullptr ? window->GetComponent<storage::UltimatePrizeWindow>() : nullptr;
}

}  // namespace tobrins::ui::window::minigames::storage
