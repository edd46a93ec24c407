#pragma once

#include <memory>
#include <string>

#include "platform/engine/Behaviour.h"
#include "platform/ui/ComponentRef.h"
#include "ui/mail/LetterRewardView.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Image;
}

namespace tobrins::ui::popup::mail {

// One reward tile of a letter: its background, icon, amount and name; a chest shows its chest
// picture in place of the icon and no amount.
//
//   <tile>
//     Background, Icon, ChestImage, Amount, Title
class MailRewardsViewProvider : public platform::engine::Behaviour {
public:
    static constexpr float Width = 200.0f;
    static constexpr float Height = 240.0f;

    static MailRewardsViewProvider& Build(platform::engine::GameObject& parent, const std::string& name);

    void SetView(const ui::mail::LetterRewardView& view);
    const ui::mail::LetterRewardView& View() const { return view_; }

protected:
    void Awake() override;

private:
    platform::ui::ComponentRef<platform::ui::Image> background_;
    platform::ui::ComponentRef<platform::ui::Image> icon_;
    platform::ui::ComponentRef<platform::ui::Image> chestImage_;
    platform::ui::ComponentRef<tobrins::common::UILocale> amount_;
    platform::ui::ComponentRef<tobrins::common::UILocale> title_;
    ui::mail::LetterRewardView view_;
};

}  // namespace tobrins::ui::popup::mail
