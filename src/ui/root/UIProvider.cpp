/*
 * Assembles the interface's object tree under one canvas and gathers the pointers to its parts in
 * one component. Build creates the layers first and fills in the component last. The order of the
 * creating calls is the stacking order, so moving one of them changes what covers what. On a
 * cloned interface, OnCloned exchanges the pointers for those of the new tree.
 */
#include "ui/root/UIProvider.h"

#include "field/view/WorldUIRoot.h"
#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/GraphicRaycaster.h"
#include "platform/ui/RectTransform.h"
#include "tutorial/view/TutorialView.h"
#include "ui/common/ScreenCanvas.h"
#include "ui/root/AfterPauseRoot.h"
#include "ui/root/LoadingRoot.h"
#include "ui/root/UIBlackoutRoot.h"
#include "ui/root/UIBlockerRoot.h"

namespace tobrins::ui {
namespace {

using platform::engine::GameObject;

// Puts the new layer after the siblings the parent already has, which is what lets Build set the
// stacking by the order of its calls.
GameObject& FullScreen(GameObject& parent, const char* name) {
    GameObject& child = parent.CreateChild(name);
    platform::ui::RectTransform::Of(child).StretchToParent();
    return child;
}

}  // namespace

std::unique_ptr<platform::engine::Behaviour> UIProvider::Clone() const {
    return std::make_unique<UIProvider>(*this);
}

// Each pointer field needs its line here: one left out would go on pointing into the source tree.
// A new root therefore has to be added in the header, in Build and in this list.
void UIProvider::OnCloned(const platform::engine::CloneMap& map) {
    canvas_ = map.Map(canvas_);
    popupRoots_ = map.Map(popupRoots_);
    popupRootUnderResources_ = map.Map(popupRootUnderResources_);
    popupRootOverResources_ = map.Map(popupRootOverResources_);
    popupRootOverLoading_ = map.Map(popupRootOverLoading_);
    windowRoot_ = map.Map(windowRoot_);
    worldUIRoot_ = map.Map(worldUIRoot_);
    tutorialWorldRoot_ = map.Map(tutorialWorldRoot_);
    resourceRoot_ = map.Map(resourceRoot_);
    bottomPanelRoot_ = map.Map(bottomPanelRoot_);
    emitterRoot_ = map.Map(emitterRoot_);
    loadingRoot_ = map.Map(loadingRoot_);
    loadingWindows_ = map.Map(loadingWindows_);
    inputEventsListener_ = map.Map(inputEventsListener_);
    tutorialView_ = map.Map(tutorialView_);
    uiBlockerRoot_ = map.Map(uiBlockerRoot_);
    uiBlackoutRoot_ = map.Map(uiBlackoutRoot_);
    pauseRoot_ = map.Map(pauseRoot_);
    afterPauseRoot_ = map.Map(afterPauseRoot_);
}

UIProvider& UIProvider::Build(GameObject& object) {
    platform::ui::RectTransform::Of(object);
    auto& canvas = common::ScreenCanvas::Add(object);
    object.AddComponent<platform::ui::GraphicRaycaster>();
    // Under everything: the field's touches are what no screen above took.
    GameObject& inputEventsListener = FullScreen(object, "InputEventsListener");
    auto& worldUIRoot = field::view::WorldUIRoot::Build(FullScreen(object, "WorldUIRoot"));
    GameObject& tutorialWorldRoot = FullScreen(object, "TutorialWorldRoot");
    GameObject& bottomPanelRoot = FullScreen(object, "BottomPanelRoot");
    GameObject& windowRoot = FullScreen(object, "WindowRoot");
    // Popups of the lower layer sit under the resource bar, the rest over it; the topmost layer is
    // over the loading screen too.
    GameObject& popupRootUnderResources = FullScreen(object, "PopupRootUnderResources");
    GameObject& resourceRoot = FullScreen(object, "ResourceRoot");
    GameObject& popupRoots = FullScreen(object, "PopupRoots");
    // Nested in PopupRoots, unlike the other two popup layers, which are direct children of the
    // canvas object. Switching PopupRoots off therefore hides this layer and leaves those two
    // alone.
    GameObject& popupRootOverResources = FullScreen(popupRoots, "RootOverResources");
    GameObject& emitterRoot = FullScreen(object, "EmitterRoot");
    auto& tutorialView = tutorial::TutorialView::Build(FullScreen(object, "TutorialView"));
    // The black cover comes before the loading root, so a loading window is drawn over it, and the
    // topmost popups are drawn over both.
    auto& blackout = UIBlackoutRoot::Build(FullScreen(object, "UIBlackoutRoot"));
    auto& blocker = UIBlockerRoot::Build(FullScreen(object, "UIBlockerRoot"));
    GameObject& loadingRoot = FullScreen(object, "LoadingRoot");
    auto& loadingWindows = LoadingRoot::Build(loadingRoot);
    GameObject& popupRootOverLoading = FullScreen(object, "PopupRootOverLoading");
    auto& afterPause = AfterPauseRoot::Build(FullScreen(object, "PauseRoot"));

    // Added once the layers exist, so their Build calls cannot find the provider on the object
    // yet.
    auto& provider = object.AddComponent<UIProvider>();
    provider.canvas_ = &canvas;
    provider.popupRoots_ = &popupRoots;
    provider.popupRootUnderResources_ = &popupRootUnderResources;
    provider.popupRootOverResources_ = &popupRootOverResources;
    provider.popupRootOverLoading_ = &popupRootOverLoading;
    provider.windowRoot_ = &windowRoot;
    provider.worldUIRoot_ = &worldUIRoot;
    provider.tutorialWorldRoot_ = &tutorialWorldRoot;
    provider.resourceRoot_ = &resourceRoot;
    provider.bottomPanelRoot_ = &bottomPanelRoot;
    provider.emitterRoot_ = &emitterRoot;
    // The loading layer is kept twice: as the object to parent views to, and below as the
    // component that knows its windows.
    provider.loadingRoot_ = &loadingRoot;
    provider.loadingWindows_ = &loadingWindows;
    provider.inputEventsListener_ = &inputEventsListener;
    provider.tutorialView_ = &tutorialView;
    provider.uiBlockerRoot_ = &blocker;
    provider.uiBlackoutRoot_ = &blackout;
    // The same object seen two ways: the cover's component sits on the "PauseRoot" child, so its
    // owner is the pause root.
    provider.pauseRoot_ = &afterPause.Owner();
    provider.afterPauseRoot_ = &afterPause;
    return provider;
}

}  // namespace tobrins::ui
