#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "config/ChestConfig.h"
#include "platform/engine/Behaviour.h"
#include "platform/task/Task.h"
#include "platform/ui/ComponentRef.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
}

namespace tobrins::ui::window::chest {

// The opening of one chest whose contents are already the player's: the closed chest with the
// magic level and its bonus, opened by a tap, then its rewards handed out one per tap, the base
// ones first, then the bonus ones.
//
// Declared here with what the chest-open popup needs: the 3D chest, the sounds and the reward
// summaries come with the shared reward windows. Its parts, by path under its object: "Header"
// (the chest's id, the magic level and the bonus in per cent as parameters), "Items" (where each
// item is shown in its turn) and "TapButton", a full-screen button that takes the taps.
class ChestRewardWindow : public platform::engine::Behaviour {
public:
    struct ViewData {
        config::ChestConfig ChestConfig;
        // Made hidden by the reward view creator; shown here one per tap.
        std::vector<std::weak_ptr<platform::engine::GameObject>> BaseItems;
        std::vector<std::weak_ptr<platform::engine::GameObject>> BonusItems;
        std::int32_t MagicLevel = 0;
        float ChestBonus = 0.0f;
    };

    ChestRewardWindow() = default;
    ~ChestRewardWindow() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // The window's tree under parent, with the window on its object.
    static ChestRewardWindow& Build(platform::engine::GameObject& parent);

    // Completes after the tap on the last item (or the opening tap of a chest with none); a
    // destroyed window ends the show as cancelled.
    platform::task::Task<> Show(ViewData viewData);

    platform::ui::Button* TapButton() const { return tapButton_.Get(); }
    tobrins::common::UILocale* Header() const { return header_.Get(); }
    platform::engine::GameObject* ItemsRoot() const { return items_.lock().get(); }

protected:
    ChestRewardWindow(const ChestRewardWindow& other);
    void Awake() override;

private:
    platform::task::Task<> NextTap();

    platform::ui::ComponentRef<platform::ui::Button> tapButton_;
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
    std::weak_ptr<platform::engine::GameObject> items_;
};

}  // namespace tobrins::ui::window::chest
