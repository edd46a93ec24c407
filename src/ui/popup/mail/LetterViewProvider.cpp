/*
 * Builds a mail row, shows a letter in it and runs the countdown to its overdue time.
 * SetLetterView stores the letter, sets everything that depends on its read and expired state and
 * starts the ticking; Update then calls Tick when the server time has changed, and Tick either
 * refreshes the timer or stops and announces the expiry. A row can be given another letter at any
 * time, so the click stream and the countdown both work from the stored view and not from a copy
 * made earlier.
 */
#include "ui/popup/mail/LetterViewProvider.h"

#include <utility>

#include "common/ServerTime.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/Button.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextAnchor.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"

namespace tobrins::ui::popup::mail {
namespace {

using platform::engine::GameObject;

// The colours of the mail's text styles.
platform::ui::Color MailStyleColor(std::string_view style) {
    if (style == LetterViewProvider::ClockRed) {
        return {0.93f, 0.26f, 0.22f, 1.0f};
    }
    if (style == LetterViewProvider::ClockYellow) {
        return {0.98f, 0.82f, 0.25f, 1.0f};
    }
    if (style == LetterViewProvider::TextWhite) {
        return platform::ui::Color::White();
    }
    // TextBlue ends here, as does any style name not tested above.
    return {0.55f, 0.72f, 0.95f, 1.0f};
}

platform::ui::Text& MailRowText(GameObject& row, const char* name, float x, float y, float width,
                                float height, platform::ui::TextAnchor alignment) {
    GameObject& child = ui::common::parts::Child(row, name, {x, y}, {width, height});
    auto& text = child.AddComponent<platform::ui::Text>();
    text.SetRaycastTarget(false);
    text.SetAlignment(alignment);
    return text;
}

}  // namespace

// Creates the children by the names that Awake looks up, and attaches the provider after them so
// that they exist by then.
LetterViewProvider& LetterViewProvider::Build(GameObject& parent, const std::string& name) {
    GameObject& row = parent.CreateChild(name);
    auto& rect = platform::ui::RectTransform::Of(row);
    rect.SetSizeDelta({900.0f, Height});
    for (const char* backdrop : {"Background", "BackgroundRead"}) {
        GameObject& child = row.CreateChild(backdrop);
        platform::ui::RectTransform::Of(child).StretchToParent();
        child.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    }
    auto& button = row.AddComponent<platform::ui::Button>();
    commonpopups::parts::Picture(row, "Icon", -370.0f, 0.0f, 110.0f, 110.0f);
    MailRowText(row, "Title", 60.0f, 25.0f, 680.0f, 60.0f, platform::ui::TextAnchor::MiddleLeft);
    // Text and locale share this object: the colour is set through the first, the remaining time
    // through the second, which is why Awake resolves the path Timer twice.
    GameObject& timer = ui::common::parts::Child(row, "Timer", {60.0f, -35.0f}, {680.0f, 50.0f});
    auto& timerText = timer.AddComponent<platform::ui::Text>();
    timerText.SetRaycastTarget(false);
    timerText.SetAlignment(platform::ui::TextAnchor::MiddleLeft);
    timer.AddComponent<tobrins::common::UILocale>().Token = "Mail_TimeLeft";
    // Has the same place and size as Timer. SetLetterView activates one of them, depending on
    // whether the letter is expired.
    GameObject& expired = ui::common::parts::Child(row, "TimerExpired", {60.0f, -35.0f}, {680.0f, 50.0f});
    auto& expiredText = expired.AddComponent<platform::ui::Text>();
    expiredText.SetRaycastTarget(false);
    expiredText.SetAlignment(platform::ui::TextAnchor::MiddleLeft);
    expired.AddComponent<tobrins::common::UILocale>().Token = "Mail_Expired";
    GameObject& wasRead = ui::common::parts::Child(row, "WasRead", {380.0f, 0.0f}, {90.0f, 90.0f});
    auto& readMark = wasRead.AddComponent<platform::ui::Image>();
    readMark.SetRaycastTarget(false);
    ui::common::ImageExtensions::SetSpriteByName(readMark, "mail_letter_read");
    // The result of FindChild is used without a check because the loop above has just created that
    // child.
    button.SetTargetGraphic(row.FindChild("Background")->GetComponent<platform::ui::Image>());
    return row.AddComponent<LetterViewProvider>();
}

void LetterViewProvider::Awake() {
    GameObject& owner = Owner();
    background_ = ui::common::parts::ComponentAt<platform::ui::Image>(owner, "Background");
    backgroundRead_ = ui::common::parts::ComponentAt<platform::ui::Image>(owner, "BackgroundRead");
    icon_ = ui::common::parts::ComponentAt<platform::ui::Image>(owner, "Icon");
    title_ = ui::common::parts::ComponentAt<platform::ui::Text>(owner, "Title");
    timerLocale_ = ui::common::parts::ComponentAt<tobrins::common::UILocale>(owner, "Timer");
    timerText_ = ui::common::parts::ComponentAt<platform::ui::Text>(owner, "Timer");
    wasReadHolder_ = ui::common::parts::ObjectAt(owner, "WasRead");
    timerExpiredHolder_ = ui::common::parts::ObjectAt(owner, "TimerExpired");
    readButton_.Reset(owner.GetComponent<platform::ui::Button>());
}

platform::reactive::Observable<ui::mail::LetterView> LetterViewProvider::ReadButtonStream() const {
    // The button is known from Awake on. A stream requested before that is connected to no button,
    // so subscribe after the row has awoken.
    platform::ui::Button* button = readButton_.Get();
    if (button == nullptr) {
        return {};
    }
    // Reads the stored view at the click, so a subscription made once keeps giving the right
    // letter after the row is refilled.
    return button->OnClick().Select([this](const platform::reactive::Unit&) { return view_; });
}

void LetterViewProvider::SetLetterView(ui::mail::LetterView view) {
    view_ = std::move(view);
    const bool expired = view_.IsExpired();
    // The bright look is for a letter that is both unread and not expired. An unread letter past
    // its time gets the blue text and the read background, though not the read mark, which follows
    // IsWasRead alone.
    const bool white = !view_.IsWasRead && !expired;
    textStyle_ = white ? TextWhite : TextBlue;
    if (auto* image = background_.Get()) {
        image->Owner().SetActive(white);
    }
    if (auto* image = backgroundRead_.Get()) {
        image->Owner().SetActive(!white);
    }
    if (auto* title = title_.Get()) {
        title->SetColor(MailStyleColor(textStyle_));
        title->SetText(view_.Title);
    }
    // This colour is provisional for a running countdown: the Tick at the end of this method
    // replaces it with the clock's red or yellow.
    if (auto* timer = timerText_.Get()) {
        timer->SetColor(MailStyleColor(textStyle_));
        timer->Owner().SetActive(!expired);
    }
    ui::common::parts::SetActive(timerExpiredHolder_, expired);
    if (auto* icon = icon_.Get()) {
        // A letter without an icon name hides the picture, so the sprite of the row's previous
        // letter cannot stay visible.
        icon->Owner().SetActive(!view_.LetterIcon.empty());
        if (!view_.LetterIcon.empty()) {
            ui::common::ImageExtensions::SetSpriteByName(*icon, view_.LetterIcon);
        }
    }
    ui::common::parts::SetActive(wasReadHolder_, view_.IsWasRead);
    ticking_ = !expired;
    // Ticks at once, so the new letter's time shows without waiting for the clock to move on.
    if (ticking_) {
        Tick();
    }
}

void LetterViewProvider::Update() {
    // Runs per frame but does work only when the clock value differs from the last tick. The test
    // is for inequality, so a clock that was set back also refreshes the timer.
    if (ticking_ && tobrins::common::ServerTime::CurrentUtc() != lastTick_) {
        Tick();
    }
}

void LetterViewProvider::Tick() {
    lastTick_ = tobrins::common::ServerTime::CurrentUtc();
    if (view_.IsExpired()) {
        // Has to be cleared before the emission. A subscriber may refill the list and so call
        // SetLetterView on this very row, which can start a countdown for another letter; clearing
        // the flag afterwards would stop that one.
        ticking_ = false;
        expired_.OnNext(view_);
        return;
    }
    UpdateTimer();
}

void LetterViewProvider::UpdateTimer() {
    const std::int64_t left = view_.OverdueTimestamp - tobrins::common::ServerTime::CurrentUtc();
    // The limit itself is still yellow: 600 left gives yellow, 599 gives red.
    clockStyle_ = left < TimeToRed ? ClockRed : ClockYellow;
    if (auto* timer = timerText_.Get()) {
        timer->SetColor(MailStyleColor(clockStyle_));
    }
    if (auto* locale = timerLocale_.Get()) {
        locale->SetParams({tobrins::common::UILocale::GetAliquotTimeWithWords(left, 2)});
    }
}

}  // namespace tobrins::ui::popup::mail
