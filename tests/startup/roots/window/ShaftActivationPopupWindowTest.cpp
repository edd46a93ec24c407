// Runs under a virtual display (see tests/platform/backend/RunWithDisplay.sh): in the game's
// window, a shaft's activation request opens its popup, and a mouse click on the popup's close
// button closes it.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "field/Field.h"
#include "field/IActivationRequestService.h"
#include "field/Shaft.h"
#include "platform/ui/Button.h"
#include "platform/ui/Rect.h"
#include "platform/ui/RectTransform.h"
#include "startup/roots/window/GameWindowFixture.h"
#include "ui/popup/PopupController.h"
#include "ui/popup/shaftactivate/ShaftActivatePopupProvider.h"
#include "ui/root/UIBlockerService.h"

namespace tobrins::startup {
namespace {

using ui::popup::shaftactivate::ShaftActivatePopupProvider;

class ShaftActivationPopupWindowTest : public test_support::GameWindowFixture {
protected:
    void Click(const platform::ui::Button& button) {
        const platform::ui::Rect rect = platform::ui::RectTransform::Of(button.Owner()).ScreenRect();
        const platform::ui::Vector2 centre{rect.x + rect.width / 2.0f, rect.y + rect.height / 2.0f};
        // The display reports where its own pointer is once it enters the window: let that pass first.
        PushMouse(SDL_MOUSEMOTION, centre);
        Frame();
        Frame();
        PushMouse(SDL_MOUSEBUTTONDOWN, centre);
        Frame();
        PushMouse(SDL_MOUSEBUTTONUP, centre);
        Frame();
    }
};

TEST_F(ShaftActivationPopupWindowTest, AShaftsActivationRequestOpensItsPopupAndItsCloseButtonClosesIt) {
    ASSERT_NE(window, nullptr) << "no window under the virtual display";
    Boot(&router);
    ASSERT_TRUE(RunUntil([this] { return GameReady(); }));
    RunFrames(10);
    const auto shafts = Game()->Field().GetAll<field::Shaft>();
    ASSERT_FALSE(shafts.empty()) << "the first level has shafts";
    ui::popup::PopupController& popups = Game()->PopupController();

    Game()->IActivationRequestService().OnActivateButtonClicked(shafts.front());
    ShaftActivatePopupProvider* popup = nullptr;
    ASSERT_TRUE(popups.TryGetPopupOfType(popup));
    ASSERT_TRUE(RunUntil([this] { return !Game()->UIBlockerService().IsBlocked(); }, 60))
        << "input is free once the popup has opened";
    ASSERT_NE(popup->CloseButton(), nullptr);

    Click(*popup->CloseButton());
    ASSERT_TRUE(RunUntil([&popups] { return !popups.IsAnyPopupOpen(); }, 60));
    EXPECT_FALSE(Game()->UIBlockerService().IsBlocked());
}

}  // namespace
}  // namespace tobrins::startup
