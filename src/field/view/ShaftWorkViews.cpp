/*
 * Passes each step of the shaft work on to that shaft's view. Views are looked up on every call
 * and not kept, so a replaced view needs no notice here, and a shaft without a world view is
 * skipped.
 */
#include "field/view/ShaftWorkViews.h"

#include "field/Shaft.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "field/view/ShaftEntityWorldView.h"

namespace tobrins::field::view {

// Both spawners are borrowed and must outlive this object.
ShaftWorkViews::ShaftWorkViews(const EntityUiViewSpawner& overlays, const EntityWorldViewSpawner* worldViews)
    : overlays_(overlays), worldViews_(worldViews) {}

std::shared_ptr<ShaftEntityWorldView> ShaftWorkViews::WorldView(const Shaft& shaft) const {
    return worldViews_ != nullptr ? worldViews_->Get<ShaftEntityWorldView>(shaft) : nullptr;
}

void ShaftWorkViews::EnableAnimationElements(const Shaft& shaft) {
    if (const auto view = WorldView(shaft)) {
        // The type picks the variant in every map before the maps are enabled.
        view->EnableAnimationElements(shaft.Type());
    }
}

void ShaftWorkViews::PlayGearsInAnimation(const Shaft& shaft) {
    if (const auto view = WorldView(shaft)) {
        view->PlayGearsInAnimation();
    }
}

void ShaftWorkViews::PlayMoveInAnimation(const Shaft& shaft) {
    if (const auto view = WorldView(shaft)) {
        view->PlayMoveInAnimation();
    }
}

bool ShaftWorkViews::PlayMoveOutAnimation(const Shaft& shaft) {
    const auto view = WorldView(shaft);
    // False tells the caller there is no view to animate. True means only that a view was asked:
    // one without an animator plays nothing.
    if (view == nullptr) {
        return false;
    }
    view->PlayMoveOutAnimation();
    return true;
}

void ShaftWorkViews::ShowIncomeEffect(const Shaft& shaft) {
    if (const auto view = WorldView(shaft)) {
        view->ShowIncomeEffect();
    }
}

std::shared_ptr<IShaftWorkUiView> ShaftWorkViews::GetUiView(const Shaft& shaft) {
    return overlays_.Get<IShaftWorkUiView>(shaft);
}

void ShaftWorkViews::SendCoinEmitters(const Shaft&, const std::string&) {}

}  // namespace tobrins::field::view
