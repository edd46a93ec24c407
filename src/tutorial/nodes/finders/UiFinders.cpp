/*
 * Resolves tutorial finder records to live scene objects: a tagged UI object, or a button or bar
 * on the overlay of a cannon, portal or shaft. An entity finder's Get settles the entity, from the
 * field or from another finder, then ViewOf fetches its overlay from the spawner and, for buttons,
 * ObjectOf turns the component into its game object. No result is kept between calls, so Get
 * reflects the field and overlays of that moment. Finders that depend on another one take it in
 * Link, which has to run before Get for that choice to count.
 */
#include "tutorial/nodes/finders/UiFinders.h"

#include <stdexcept>
#include <utility>

#include "field/Cannon.h"
#include "field/Field.h"
#include "field/Portal.h"
#include "field/Shaft.h"
#include "field/view/CannonEntityUiView.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/ShaftEntityUiView.h"
#include "field/view/ShaftLevelUpButtonView.h"
#include "field/view/ThreeStateUiView.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "tutorial/graph/TutorialNodesContainer.h"
#include "tutorial/view/TutorialUiAccessProvider.h"

namespace tobrins::tutorial {
namespace {

// The what text goes only into the message: for "shaft" it reads "The shaft has no overlay".
template <typename View>
View& ViewOf(const field::view::EntityUiViewSpawner& views, const field::Entity& entity, const char* what) {
    const std::shared_ptr<View> view = views.Get<View>(entity);
    if (view == nullptr) {
        throw std::runtime_error(std::string("The ") + what + " has no overlay");
    }
    // The shared_ptr is local, so the reference is good only while something else still owns the
    // view; use it within the call and do not keep it.
    return *view;
}

// Checks the component pointer before Owner() is called on it. A null with "collect button" gives
// "The overlay has no collect button".
template <typename Component>
platform::engine::GameObject& ObjectOf(Component* component, const char* what) {
    if (component == nullptr) {
        throw std::runtime_error(std::string("The overlay has no ") + what);
    }
    return component->Owner();
}

}  // namespace

// The id is read through Data() because data has been moved into the base by then; bases are built
// before members, so Data() is ready.
UiObjectByIdFinder::UiObjectByIdFinder(std::shared_ptr<const UiObjectByIdFinderData> data,
                                       TutorialUiAccessProvider& access)
    : TutorialSceneObjectFinder(std::move(data)), id_(Data().Id), access_(access) {}

// Takes the address of a reference, so callers never get null from here.
platform::engine::GameObject* UiObjectByIdFinder::Get() {
    return &access_.GetSceneObject(id_);
}

const field::Field& EntityViewFinderBase::FieldOf() const {
    if (field_ == nullptr) {
        // A logic_error, unlike the runtime_errors in the lookups, marks a coding mistake: a
        // finder built with a null field called FieldOf or ShaftView.
        throw std::logic_error("the finder was given no field");
    }
    return *field_;
}

// Scans in the order GetAll gives and stops at the first match. With shafts of types 2, 5, 5 and a
// request for 5, the second shaft is used; if it has no overlay, ViewOf throws and the third is
// not tried.
field::view::ShaftEntityUiView& EntityViewFinderBase::ShaftView(common::ShaftType type) const {
    for (const auto& shaft : FieldOf().GetAll<field::Shaft>()) {
        if (shaft->Type() == type) {
            return ViewOf<field::view::ShaftEntityUiView>(views_, *shaft, "shaft");
        }
    }
    // Also reached when the field has no shafts. The type is shown as its number, such as "Shaft
    // of type 5 not found".
    throw std::runtime_error("Shaft of type " + std::to_string(static_cast<int>(type)) + " not found");
}

// Stores the field's address, not a copy, so the field must outlive the finder.
CannonProgressBarFinder::CannonProgressBarFinder(std::shared_ptr<const CannonProgressBarFinderData> data,
                                                 const field::Field& field,
                                                 const field::view::EntityUiViewSpawner& views)
    : TutorialSceneObjectFinder(std::move(data)), EntityViewFinderBase(&field, views) {}

platform::engine::GameObject* CannonProgressBarFinder::Get() {
    auto& view = ViewOf<field::view::CannonEntityUiView>(Views(), *FieldOf().Get<field::Cannon>(), "cannon");
    // The bar is looked up by the path the view class declares, so a change to the overlay's
    // hierarchy has to be matched in ProgressPath.
    platform::engine::GameObject* bar = view.Owner().FindChild(field::view::CannonEntityUiView::ProgressPath);
    if (bar == nullptr) {
        throw std::runtime_error("The cannon's overlay has no progress bar");
    }
    return bar;
}

PortalActivateButtonFinder::PortalActivateButtonFinder(
    std::shared_ptr<const PortalActivateButtonFinderData> data, const field::Field& field,
    const field::view::EntityUiViewSpawner& views)
    : TutorialSceneObjectFinder(std::move(data)), EntityViewFinderBase(&field, views) {}

platform::engine::GameObject* PortalActivateButtonFinder::Get() {
    auto& view = ViewOf<field::view::ThreeStateUiView>(Views(), *FieldOf().Get<field::Portal>(), "portal");
    return &ObjectOf(view.ActivateButton(), "activate button");
}

ShaftActivateButtonFinder::ShaftActivateButtonFinder(
    std::shared_ptr<const ShaftActivateButtonFinderData> data, const field::Field& field,
    const field::view::EntityUiViewSpawner& views)
    : TutorialSceneObjectFinder(std::move(data)), EntityViewFinderBase(&field, views) {}

// The type comes straight from the record, so no Link step is needed.
platform::engine::GameObject* ShaftActivateButtonFinder::Get() {
    return &ObjectOf(ShaftView(Data().ShaftType).ActivateButton(), "activate button");
}

// Passes no field since the entity comes from another finder; FieldOf and ShaftView would throw
// logic_error if Get used them.
ShaftActivateButtonDynamicFinder::ShaftActivateButtonDynamicFinder(
    std::shared_ptr<const ShaftActivateButtonDynamicFinderData> data,
    const field::view::EntityUiViewSpawner& views)
    : TutorialSceneObjectFinder(std::move(data)), EntityViewFinderBase(nullptr, views) {}

// Resolves the record's guid to a finder; only the pointer is kept, and its answer is asked for
// later, in Get.
void ShaftActivateButtonDynamicFinder::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<EntityResultFinder>(Data().Finder);
}

platform::engine::GameObject* ShaftActivateButtonDynamicFinder::Get() {
    // An unlinked finder and a finder that answers null end in the same error. The shared_ptr
    // keeps the entity alive while its overlay is looked up.
    const std::shared_ptr<field::Entity> entity = finder_ != nullptr ? finder_->Get() : nullptr;
    if (entity == nullptr) {
        throw std::runtime_error("The entity finder named no shaft");
    }
    auto& view = ViewOf<field::view::ShaftEntityUiView>(Views(), *entity, "shaft");
    return &ObjectOf(view.ActivateButton(), "activate button");
}

ShaftCollectButtonFinder::ShaftCollectButtonFinder(std::shared_ptr<const ShaftCollectButtonFinderData> data,
                                                   const field::Field& field,
                                                   const field::view::EntityUiViewSpawner& views)
    : TutorialSceneObjectFinder(std::move(data)), EntityViewFinderBase(&field, views) {}

platform::engine::GameObject* ShaftCollectButtonFinder::Get() {
    return &ObjectOf(ShaftView(Data().ShaftType).CollectShaftButton(), "collect button");
}

ShaftRewardButtonFinder::ShaftRewardButtonFinder(std::shared_ptr<const ShaftRewardButtonFinderData> data,
                                                 const field::Field& field,
                                                 const field::view::EntityUiViewSpawner& views)
    : TutorialSceneObjectFinder(std::move(data)), EntityViewFinderBase(&field, views) {}

void ShaftRewardButtonFinder::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<ShaftTypeFinder>(Data().Finder);
}

platform::engine::GameObject* ShaftRewardButtonFinder::Get() {
    // Without a linked finder the type falls back to First, so the lookup goes on instead of
    // failing at this point.
    const common::ShaftType type = finder_ != nullptr ? finder_->Get() : common::ShaftType::First;
    return &ObjectOf(ShaftView(type).CollectShaftButton(), "collect button");
}

ShaftAutomateButtonFinder::ShaftAutomateButtonFinder(
    std::shared_ptr<const ShaftAutomateButtonFinderData> data, const field::Field& field,
    const field::view::EntityUiViewSpawner& views)
    : TutorialSceneObjectFinder(std::move(data)), EntityViewFinderBase(&field, views) {}

void ShaftAutomateButtonFinder::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<ShaftTypeFinder>(Data().Finder);
}

platform::engine::GameObject* ShaftAutomateButtonFinder::Get() {
    // Asked on each call, so a finder whose answer changes moves this one to another shaft's
    // button.
    const common::ShaftType type = finder_ != nullptr ? finder_->Get() : common::ShaftType::First;
    return &ObjectOf(ShaftView(type).AutomatizeButton(), "automate button");
}

ShaftUpgradeButtonFinder::ShaftUpgradeButtonFinder(std::shared_ptr<const ShaftUpgradeButtonFinderData> data,
                                                   const field::Field& field,
                                                   const field::view::EntityUiViewSpawner& views)
    : TutorialSceneObjectFinder(std::move(data)), EntityViewFinderBase(&field, views) {}

// ObjectOf calls Owner() on the button view, so its full definition must be included above; a
// forward declaration would not compile.
platform::engine::GameObject* ShaftUpgradeButtonFinder::Get() {
    return &ObjectOf(ShaftView(Data().ShaftType).LevelUpButtonView(), "level-up button");
}

Tutorial5UpgradeButtonFinder::Tutorial5UpgradeButtonFinder(
    std::shared_ptr<const Tutorial5UpgradeButtonFinderData> data, const field::Field& field,
    const field::view::EntityUiViewSpawner& views)
    : TutorialSceneObjectFinder(std::move(data)), EntityViewFinderBase(&field, views) {}

void Tutorial5UpgradeButtonFinder::Link(const TutorialNodesContainer& nodes) {
    finder_ = nodes.GetTutorialObject<ShaftTypeFinder>(Data().Finder);
}

// Differs from ShaftUpgradeButtonFinder in where the type comes from: the linked finder, or First
// when there is none.
platform::engine::GameObject* Tutorial5UpgradeButtonFinder::Get() {
    const common::ShaftType type = finder_ != nullptr ? finder_->Get() : common::ShaftType::First;
    return &ObjectOf(ShaftView(type).LevelUpButtonView(), "level-up button");
}

}  // namespace tobrins::tutorial
