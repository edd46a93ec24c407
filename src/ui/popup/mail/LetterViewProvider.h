#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Behaviour.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/ui/ComponentRef.h"
#include "ui/mail/LetterView.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::platform::engine {
class GameObject;
}
namespace tobrins::platform::ui {
class Button;
class Image;
class Text;
}  // namespace tobrins::platform::ui

namespace tobrins::ui::popup::mail {

// One row of the mail list: the letter's icon, title and a countdown to its overdue time, with
// markers for a read and for an expired letter.
//
//   <row>            the whole row is its read button
//     Background, BackgroundRead, Icon, Title, Timer, TimerExpired, WasRead
class LetterViewProvider : public platform::engine::Behaviour {
public:
    static constexpr std::string_view ClockRed = "MailTextRed";
    static constexpr std::string_view ClockYellow = "MailTextYellow";
    static constexpr std::string_view TextWhite = "MailTextWhite";
    static constexpr std::string_view TextBlue = "MailTextBlue";
    static constexpr std::int64_t TimeToRed = 600;
    static constexpr float Height = 150.0f;

    // A row under parent.
    static LetterViewProvider& Build(platform::engine::GameObject& parent, const std::string& name);

    const ui::mail::LetterView& LetterView() const { return view_; }
    void SetLetterView(ui::mail::LetterView view);

    // The row's letter on each click.
    platform::reactive::Observable<ui::mail::LetterView> ReadButtonStream() const;
    // The row's letter once its countdown ran out.
    platform::reactive::Observable<ui::mail::LetterView> ExpiredStream() const { return expired_; }
    void UpdateTimer();

    // The text styles in use: the title's and the countdown's.
    std::string_view TextStyle() const { return textStyle_; }
    std::string_view ClockStyle() const { return clockStyle_; }

protected:
    void Awake() override;
    // The countdown ticks once a second of the game clock.
    void Update() override;

private:
    void Tick();

    platform::ui::ComponentRef<platform::ui::Image> background_;
    platform::ui::ComponentRef<platform::ui::Image> backgroundRead_;
    platform::ui::ComponentRef<platform::ui::Image> icon_;
    platform::ui::ComponentRef<platform::ui::Text> title_;
    platform::ui::ComponentRef<tobrins::common::UILocale> timerLocale_;
    platform::ui::ComponentRef<platform::ui::Text> timerText_;
    platform::ui::ComponentRef<platform::ui::Button> readButton_;
    std::weak_ptr<platform::engine::GameObject> wasReadHolder_;
    std::weak_ptr<platform::engine::GameObject> timerExpiredHolder_;
    ui::mail::LetterView view_ = ui::mail::LetterView::Empty();
    std::string_view textStyle_ = TextBlue;
    std::string_view clockStyle_ = ClockYellow;
    bool ticking_ = false;
    std::int64_t lastTick_ = 0;
    platform::reactive::Subject<ui::mail::LetterView> expired_;
};

}  // namespace tobrins::ui::popup::mail
