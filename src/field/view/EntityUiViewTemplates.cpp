/*
 * Registers a builder for each overlay template. The four labelled overlays share one
 * parameterised builder around EntityUiView, the gate, portal and cannon have their own, and the
 * shaft overlays register themselves.
 */
#include "field/view/EntityUiViewTemplates.h"

#include <string>

#include "field/view/CannonEntityUiView.h"
#include "field/view/EntityUiView.h"
#include "field/view/ShaftEntityUiView.h"
#include "field/view/ThreeStateEntityUiView.h"
#include "field/view/ViewParts.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"

namespace tobrins::field::view {

void EntityUiViewTemplates::Register(platform::engine::ViewTemplateRegistry& registry) {
    using platform::engine::GameObject;
    enum Extra { None, Bar, NewLevel };
    const auto labelled = [&registry](std::string_view key, bool withLevel, bool withAmount, bool withTime,
                                      Extra extra) {
        // The builder runs after this call has returned, so it copies the flags and extra instead
        // of referring to them.
        registry.Register(std::string(key), [withLevel, withAmount, withTime, extra](GameObject& root) {
            EntityUiView::Build(root, withLevel, withAmount, withTime);
            if (extra == Bar) {
                EntityUiView::BuildBar(root);
            } else if (extra == NewLevel) {
                EntityUiView::BuildNewLevel(root);
            }
            // The component sits on the root because the spawner looks for IEntityUiView there and
            // destroys an instance without one.
            root.AddComponent<EntityUiView>();
            parts::PassPresses(root);
        });
    };
    // The flags are level, amount and time, so this one gets level and time labels plus the
    // progress ring. The names are this struct's key constants, not entity classes.
    labelled(FilledEntity, true, false, true, Bar);
    labelled(Worker, true, false, false, NewLevel);
    labelled(Dynamite, true, false, false, NewLevel);
    labelled(Resource, false, true, false, None);
    registry.Register(std::string(Gate), [](GameObject& root) {
        ThreeStateEntityUiView::Build(root);
        parts::PassPresses(root);
    });
    registry.Register(std::string(Portal), [](GameObject& root) {
        ThreeStateEntityUiView::Build(root);
        parts::PassPresses(root);
    });
    registry.Register(std::string(Cannon), [](GameObject& root) {
        CannonEntityUiView::Build(root);
        parts::PassPresses(root);
    });
    ShaftEntityUiView::Register(registry);
}

}  // namespace tobrins::field::view
