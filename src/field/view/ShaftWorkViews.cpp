#include "field/view/ShaftWorkViews.h"

#include "field/Shaft.h"
#include "field/view/EntityUiViewSpawner.h"

namespace tobrins::field::view {

ShaftWorkViews::ShaftWorkViews(const EntityUiViewSpawner& overlays) : overlays_(overlays) {}

void ShaftWorkViews::EnableAnimationElements(const Shaft&) {}

void ShaftWorkViews::PlayGearsInAnimation(const Shaft&) {}

void ShaftWorkViews::PlayMoveInAnimation(const Shaft&) {}

bool ShaftWorkViews::PlayMoveOutAnimation(const Shaft&) {
    return false;
}

void ShaftWorkViews::ShowIncomeEffect(const Shaft&) {}

std::shared_ptr<IShaftWorkUiView> ShaftWorkViews::GetUiView(const Shaft& shaft) {
    return overlays_.Get<IShaftWorkUiView>(shaft);
}

void ShaftWorkViews::SendCoinEmitters(const Shaft&, const std::string&) {}

}  // namespace tobrins::field::view
