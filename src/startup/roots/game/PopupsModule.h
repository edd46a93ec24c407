#pragma once

#include <memory>

#include "startup/roots/game/SceneService.h"

namespace tobrins::platform::engine {
class ViewTemplateRegistry;
}  // namespace tobrins::platform::engine
namespace tobrins::ui::popup {
class PopupController;
class PopupControllerFactory;
}  // namespace tobrins::ui::popup

namespace tobrins::startup {

class GameContext;

// The popup manager with its controller tables and the popup view templates.
class PopupsModule final {
public:
    explicit PopupsModule(GameContext& ctx);
    ~PopupsModule();
    PopupsModule(const PopupsModule&) = delete;
    PopupsModule& operator=(const PopupsModule&) = delete;

    void BindPopups();

    ui::popup::PopupController& PopupController() const {
        return SceneService(popupController_, "PopupController");
    }

    // The popup view templates, which also hold the offer views the offer popups place.
    const platform::engine::ViewTemplateRegistry& PopupTemplates() const {
        return SceneService(popupTemplates_, "PopupTemplates");
    }

    // What is built so far, for the modules that read it while the scene is being built.
    ui::popup::PopupControllerFactory* FindPopupControllerFactory() const {
        return popupControllerFactory_.get();
    }

private:
    friend class GameContext;

    // The ad reward popups: the mystery barrel's, the offline income's (the main game's and a live
    // event's) and the doubled income's, over what the ads module shares among them.
    void RegisterAdPopups();

    GameContext& ctx_;

    // The popup manager with its controller tables and the popup view templates it builds from.
    std::unique_ptr<ui::popup::PopupControllerFactory> popupControllerFactory_;
    std::unique_ptr<platform::engine::ViewTemplateRegistry> popupTemplates_;
    std::unique_ptr<ui::popup::PopupController> popupController_;
};

}  // namespace tobrins::startup
