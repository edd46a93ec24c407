/*
 * Creates the rotated parent object for the adventure map and the two fogs that lie in it, and
 * passes fog commands on to their views. The fogs can be made with the container or later through
 * CreateFogs. Until a view exists its layer ignores commands and does not replay them afterwards.
 */
#include "ui/adventure/AdventureModeContainer.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/Logger.h"
#include "platform/ui/Color.h"
#include "platform/world/SpriteRenderer.h"
#include "ui/adventure/AdventureFog.h"

namespace tobrins::ui::adventure {

// Delegating first means the object is already fully constructed when the fogs are made, so the
// destructor still removes the scene objects if CreateFogs throws.
AdventureModeContainer::AdventureModeContainer(platform::engine::GameObject& parent,
                                               const platform::engine::ViewTemplateRegistry& templates,
                                               std::string_view fogTemplate)
    : AdventureModeContainer(parent) {
    CreateFogs(templates, fogTemplate);
}

AdventureModeContainer::AdventureModeContainer(platform::engine::GameObject& parent) {
    platform::engine::GameObject& objects = parent.CreateChild("AdventureObjects");
    // Held weakly because the scene owns the object and may destroy it before the container goes.
    objects_ = objects.Weak();
    objects.GetTransform().localRotation = LyingOnTheField;
}

void AdventureModeContainer::CreateFogs(const platform::engine::ViewTemplateRegistry& templates,
                                        std::string_view fogTemplate) {
    platform::engine::GameObject* objects = ObjectsContainer();
    // One existing view is enough to stop here, so a repeated call cannot add fogs or dim the
    // transparent one twice.
    if (objects == nullptr || transparent_.view != nullptr || opaque_.view != nullptr) {
        return;
    }
    transparent_.view = templates.InstantiateAs<AdventureFog>(fogTemplate, *objects);
    opaque_.view = templates.InstantiateAs<AdventureFog>(fogTemplate, *objects);
    if (transparent_.view == nullptr || opaque_.view == nullptr) {
        platform::log::Logger::Error("Adventure> The fog template '{}' gives no fog", fogTemplate);
    }
    // Both start hidden and stay so until their layer's SetState shows them.
    for (AdventureFog* fog : {transparent_.view, opaque_.view}) {
        if (fog != nullptr) {
            fog->SetState(false);
        }
    }
    if (transparent_.view != nullptr) {
        transparent_.view->Owner().SetName("TransparentFog");
        // The lowest closed zone shows through its fog; the zones above do not.
        if (platform::world::SpriteRenderer* sprite = transparent_.view->Sprite()) {
            platform::ui::Color colour = sprite->Color();
            // Scales the picture's own alpha instead of replacing it: 1.0 becomes 0.6, and 0.5
            // becomes 0.3.
            colour.a *= TransparentFogAlpha;
            sprite->SetColor(colour);
        }
    }
    if (opaque_.view != nullptr) {
        opaque_.view->Owner().SetName("OpaqueFog");
    }
}

AdventureModeContainer::~AdventureModeContainer() {
    // The lock fails if the scene has already removed the objects; otherwise destroying the parent
    // takes the fogs with it.
    if (const auto objects = objects_.lock()) {
        platform::engine::Destroy(*objects);
    }
}

// Changes x alone, which later placement by gate preserves. A slide takes its target x when it
// starts, so centre the fogs before calling MoveFog.
void AdventureModeContainer::CentreFogs(float x) {
    for (AdventureFog* fog : {transparent_.view, opaque_.view}) {
        if (fog != nullptr) {
            fog->GetTransform().localPosition.x = x;
        }
    }
}

void AdventureModeContainer::FogLayer::SetState(bool shown) {
    if (view != nullptr) {
        view->SetState(shown);
    }
}

void AdventureModeContainer::FogLayer::SetSizeAndPosition(tobrins::common::Int2 fromGate,
                                                          tobrins::common::Int2 toGate) {
    if (view != nullptr) {
        view->SetSizeAndPosition(fromGate, toGate);
    }
}

void AdventureModeContainer::FogLayer::MoveFog(tobrins::common::Int2 fromGate, tobrins::common::Int2 toGate) {
    if (view != nullptr) {
        view->MoveFog(fromGate, toGate);
    }
}

void AdventureModeContainer::FogLayer::ClearFog() {
    if (view != nullptr) {
        view->ClearFog();
    }
}

}  // namespace tobrins::ui::adventure
