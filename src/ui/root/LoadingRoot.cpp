/*
 * Builds the holder of the loading windows and keeps its window pointers right when the interface
 * is cloned. Build makes two window objects, hides them and records their components; the third
 * pointer stays null until SetFirstLoadingWindow is called.
 */
#include "ui/root/LoadingRoot.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "ui/window/loading/EventLoadingWindowProvider.h"
#include "ui/window/loading/MainLoadingWindowProvider.h"

namespace tobrins::ui {

std::unique_ptr<platform::engine::Behaviour> LoadingRoot::Clone() const {
    return std::make_unique<LoadingRoot>(*this);
}

// Clone copies the pointers as they are, so until this runs the copy still points at the windows
// of its source.
void LoadingRoot::OnCloned(const platform::engine::CloneMap& map) {
    mainLoadingWindow_ = map.Map(mainLoadingWindow_);
    eventLoadingWindow_ = map.Map(eventLoadingWindow_);
    firstLoadingWindow_ = map.Map(firstLoadingWindow_);
}

LoadingRoot& LoadingRoot::Build(platform::engine::GameObject& object) {
    platform::engine::GameObject& main = object.CreateChild("MainLoadingWindow");
    auto& mainWindow = window::loading::MainLoadingWindowProvider::Build(main, false);
    main.SetActive(false);
    platform::engine::GameObject& event = object.CreateChild("EventLoadingWindow");
    auto& eventWindow = window::loading::EventLoadingWindowProvider::Build(event);
    event.SetActive(false);

    auto& root = object.AddComponent<LoadingRoot>();
    root.mainLoadingWindow_ = &mainWindow;
    root.eventLoadingWindow_ = &eventWindow;
    return root;
}

}  // namespace tobrins::ui
