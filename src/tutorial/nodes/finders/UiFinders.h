/*
 * Declares the finders that lead a tutorial to UI objects and to the buttons and bars of entity
 * overlays. TutorialSceneObjectFinder supplies the typed record and the SceneObjectFinder
 * interface, and the entity finders add EntityViewFinderBase for access to the field and overlays.
 * Control enters through Get; classes whose record refers to another finder also override Link,
 * which stores that finder before Get uses it. The record is shared and const, while the field,
 * the spawner and the UI access are borrowed, so they must outlive the finders.
 */
#pragma once

#include <memory>
#include <string>

#include "tutorial/graph/TutorialObjectWithData.h"
#include "tutorial/nodes/TutorialFinderKinds.h"
#include "tutorial/nodes/finders/CannonProgressBarFinderData.h"
#include "tutorial/nodes/finders/PortalActivateButtonFinderData.h"
#include "tutorial/nodes/finders/ShaftActivateButtonDynamicFinderData.h"
#include "tutorial/nodes/finders/ShaftActivateButtonFinderData.h"
#include "tutorial/nodes/finders/ShaftAutomateButtonFinderData.h"
#include "tutorial/nodes/finders/ShaftCollectButtonFinderData.h"
#include "tutorial/nodes/finders/ShaftRewardButtonFinderData.h"
#include "tutorial/nodes/finders/ShaftUpgradeButtonFinderData.h"
#include "tutorial/nodes/finders/Tutorial5UpgradeButtonFinderData.h"
#include "tutorial/nodes/finders/UiObjectByIdFinderData.h"

namespace tobrins::field {
// Forward declarations are enough in this header, as the types appear only by pointer and
// reference; code that calls into them needs the full headers.
class Field;
}
namespace tobrins::field::view {
class EntityUiViewSpawner;
class ShaftEntityUiView;
}  // namespace tobrins::field::view

namespace tobrins::tutorial {

class TutorialUiAccessProvider;

// A finder of one scene object, asked anew on every call.
template <typename Data>
class TutorialSceneObjectFinder : public TutorialObjectWithData<Data>, public SceneObjectFinder {
protected:
    // Protected, so only a derived finder can pass its record through here.
    explicit TutorialSceneObjectFinder(std::shared_ptr<const Data> data)
        : TutorialObjectWithData<Data>(std::move(data)) {}
};

// The UI object that carries the record's tutorial id; an empty or unknown id is an authoring
// error (TutorialUiAccessProvider).
class UiObjectByIdFinder final : public TutorialSceneObjectFinder<UiObjectByIdFinderData> {
public:
    UiObjectByIdFinder(std::shared_ptr<const UiObjectByIdFinderData> data, TutorialUiAccessProvider& access);
    platform::engine::GameObject* Get() override;

private:
    // Own copy of the record's id, taken once at construction.
    std::string id_;
    TutorialUiAccessProvider& access_;
};

// The buttons of a field entity's overlay. The entity and its overlay must be there: a missing
// cannon, portal or shaft, or a missing overlay, is an error rather than none.
class EntityViewFinderBase {
protected:
    // A null field is allowed for a finder that gets its entity elsewhere; such a finder may use
    // Views() only.
    EntityViewFinderBase(const field::Field* field, const field::view::EntityUiViewSpawner& views)
        : field_(field), views_(views) {}

    // Throws std::logic_error when the finder was built without a field.
    const field::Field& FieldOf() const;
    // The first shaft of the type and its overlay.
    field::view::ShaftEntityUiView& ShaftView(common::ShaftType type) const;
    const field::view::EntityUiViewSpawner& Views() const { return views_; }

private:
    // Null only in ShaftActivateButtonDynamicFinder; read it through FieldOf, which checks it.
    const field::Field* field_;
    const field::view::EntityUiViewSpawner& views_;
};

// The progress bar object inside the cannon's overlay. The helper base is inherited privately, as
// in the other entity finders, so its functions stay out of the public interface and outside code
// cannot convert a finder to that base, which has no virtual destructor.
class CannonProgressBarFinder final : public TutorialSceneObjectFinder<CannonProgressBarFinderData>,
                                      private EntityViewFinderBase {
public:
    CannonProgressBarFinder(std::shared_ptr<const CannonProgressBarFinderData> data,
                            const field::Field& field, const field::view::EntityUiViewSpawner& views);
    platform::engine::GameObject* Get() override;
};

// The object of the activate button on the portal's overlay. A view without the button makes Get
// throw.
class PortalActivateButtonFinder final : public TutorialSceneObjectFinder<PortalActivateButtonFinderData>,
                                         private EntityViewFinderBase {
public:
    PortalActivateButtonFinder(std::shared_ptr<const PortalActivateButtonFinderData> data,
                               const field::Field& field, const field::view::EntityUiViewSpawner& views);
    platform::engine::GameObject* Get() override;
};

// The activate button of the first shaft of the record's type; when the shaft is chosen at run
// time, ShaftActivateButtonDynamicFinder does the job.
class ShaftActivateButtonFinder final : public TutorialSceneObjectFinder<ShaftActivateButtonFinderData>,
                                        private EntityViewFinderBase {
public:
    ShaftActivateButtonFinder(std::shared_ptr<const ShaftActivateButtonFinderData> data,
                              const field::Field& field, const field::view::EntityUiViewSpawner& views);
    platform::engine::GameObject* Get() override;
};

// The activate button of the shaft its entity finder names, asked on every call.
class ShaftActivateButtonDynamicFinder final
    : public TutorialSceneObjectFinder<ShaftActivateButtonDynamicFinderData>,
      private EntityViewFinderBase {
public:
    ShaftActivateButtonDynamicFinder(std::shared_ptr<const ShaftActivateButtonDynamicFinderData> data,
                                     const field::view::EntityUiViewSpawner& views);
    // Must run before Get: until then finder_ is null and Get throws.
    void Link(const TutorialNodesContainer& nodes) override;
    platform::engine::GameObject* Get() override;

private:
    // Not owned; the linked finder must live as long as this one may be asked.
    EntityResultFinder* finder_ = nullptr;
};

// The collect button of the first shaft of the record's fixed type.
class ShaftCollectButtonFinder final : public TutorialSceneObjectFinder<ShaftCollectButtonFinderData>,
                                       private EntityViewFinderBase {
public:
    ShaftCollectButtonFinder(std::shared_ptr<const ShaftCollectButtonFinderData> data,
                             const field::Field& field, const field::view::EntityUiViewSpawner& views);
    platform::engine::GameObject* Get() override;
};

// The same button ShaftCollectButtonFinder gives, but for a type asked of another finder each time
// Get runs.
class ShaftRewardButtonFinder final : public TutorialSceneObjectFinder<ShaftRewardButtonFinderData>,
                                      private EntityViewFinderBase {
public:
    ShaftRewardButtonFinder(std::shared_ptr<const ShaftRewardButtonFinderData> data,
                            const field::Field& field, const field::view::EntityUiViewSpawner& views);
    void Link(const TutorialNodesContainer& nodes) override;
    platform::engine::GameObject* Get() override;

private:
    // Not owned. While it is null, Get takes ShaftType::First.
    ShaftTypeFinder* finder_ = nullptr;
};

// The automate button of the first shaft of the type the linked finder names.
class ShaftAutomateButtonFinder final : public TutorialSceneObjectFinder<ShaftAutomateButtonFinderData>,
                                        private EntityViewFinderBase {
public:
    ShaftAutomateButtonFinder(std::shared_ptr<const ShaftAutomateButtonFinderData> data,
                              const field::Field& field, const field::view::EntityUiViewSpawner& views);
    void Link(const TutorialNodesContainer& nodes) override;
    platform::engine::GameObject* Get() override;

private:
    // Set by Link alone; null means First, not an error as in ShaftActivateButtonDynamicFinder.
    ShaftTypeFinder* finder_ = nullptr;
};

// The level-up button for a type fixed in the record; no other finder is involved, so Link is not
// overridden.
class ShaftUpgradeButtonFinder final : public TutorialSceneObjectFinder<ShaftUpgradeButtonFinderData>,
                                       private EntityViewFinderBase {
public:
    ShaftUpgradeButtonFinder(std::shared_ptr<const ShaftUpgradeButtonFinderData> data,
                             const field::Field& field, const field::view::EntityUiViewSpawner& views);
    platform::engine::GameObject* Get() override;
};

// The level-up button for a type that is known only when Get asks the linked finder.
class Tutorial5UpgradeButtonFinder final : public TutorialSceneObjectFinder<Tutorial5UpgradeButtonFinderData>,
                                           private EntityViewFinderBase {
public:
    Tutorial5UpgradeButtonFinder(std::shared_ptr<const Tutorial5UpgradeButtonFinderData> data,
                                 const field::Field& field, const field::view::EntityUiViewSpawner& views);
    void Link(const TutorialNodesContainer& nodes) override;
    platform::engine::GameObject* Get() override;

private:
    // Kept as a pointer instead of a type, so an answer that changes between calls is followed.
    ShaftTypeFinder* finder_ = nullptr;
};

}  // namespace tobrins::tutorial
