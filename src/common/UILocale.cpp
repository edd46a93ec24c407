/*
 * Draws a localized string on a Text component and builds the time strings used as its parameters.
 * The token's text and the formatted parameters are cached separately: the setters replace one of
 * them, and UpdateText combines both and hands the result to SetText, which shapes right-to-left
 * text. A language change reads the token's text again and redraws with the stored parameters. The
 * listener behind this is added in Start and has to be removed before the object goes away.
 */
#include "common/UILocale.h"

#include <array>
#include <exception>

#include <fmt/format.h>

#include "common/CompositeFormat.h"
#include "common/Locale.h"
#include "common/LocaleConstants.h"
#include "common/LocaleFormatter.h"
#include "common/LocaleStorage.h"
#include "common/MacrosProcessor.h"
#include "common/TimeSpanExtensions.h"
#include "platform/engine/GameObject.h"
#include "platform/log/Logger.h"
#include "platform/text/BidiShaper.h"
#include "platform/ui/Text.h"

namespace tobrins::common {

using platform::log::Logger;

namespace {

// Without a string table the key itself stands in for the word.
std::string UnitWord(std::string_view key) {
    const Locale* locale = Locale::Instance();
    return locale != nullptr ? locale->GetLocale(key) : std::string(key);
}

// At least two digits after the sign when padded: -05, 07, 123.
std::string Number(std::int64_t value, bool padded) {
    if (!padded) {
        return std::to_string(value);
    }
    // Negating in unsigned arithmetic also covers the smallest int64, whose magnitude doesn't fit
    // the signed type.
    const std::uint64_t magnitude =
        value < 0 ? 0 - static_cast<std::uint64_t>(value) : static_cast<std::uint64_t>(value);
    return fmt::format("{}{:02}", value < 0 ? "-" : "", magnitude);
}

// Every unit brings its own leading space, so a finished text starts with one.
void AppendUnit(std::string& text, std::int64_t value, std::string_view key, bool padded) {
    text += ' ';
    text += Number(value, padded);
    text += UnitWord(key);
}

// Hours wrap at 24: 90061 seconds are 25 hours, 1 minute and 1 second, and give "01:01:01".
std::string HoursMinutesSeconds(std::int32_t seconds) {
    return fmt::format("{:02}:{:02}:{:02}", seconds / 3600 % 24, seconds / 60 % 60, seconds % 60);
}

}  // namespace

// Copies just the configuration. The Text pointer and the listener token belong to the source:
// with them a clone would draw on the source's element and remove its listener when destroyed. The
// clone gets its own in Start.
UILocale::UILocale(const UILocale& other)
    : Behaviour(other),
      Token(other.Token),
      ForcePreprocessing(other.ForcePreprocessing),
      formatType_(other.formatType_) {}

UILocale::~UILocale() {
    Unsubscribe();
}

std::unique_ptr<platform::engine::Behaviour> UILocale::Clone() const {
    return std::unique_ptr<UILocale>(new UILocale(*this));
}

void UILocale::Awake() {
    objectName_ = Owner().Name();
}

void UILocale::Start() {
    InitText();
    ReadTokenText();
    // Also without a table yet: the loading window starts before it and reads it once it arrives.
    if (changeToken_ == platform::reactive::Event<>::kNoToken) {
        // The listener captures a bare this, so it must not outlive the view; OnDestroy and the
        // destructor both unsubscribe.
        changeToken_ = Locale::ChangeListeners().Add([this] {
            ReadTokenText();
            UpdateText();
        });
    }
    UpdateText();
}

void UILocale::OnDestroy() {
    destroyed_ = true;
    Unsubscribe();
}

void UILocale::Unsubscribe() {
    if (changeToken_ == platform::reactive::Event<>::kNoToken) {
        return;
    }
    // Tables replaced by Init hand their listeners on, so the current holder has the token.
    Locale::ChangeListeners().Remove(changeToken_);
    // Clearing the token turns a second call, such as the destructor's after OnDestroy, into a
    // no-op.
    changeToken_ = platform::reactive::Event<>::kNoToken;
}

Locale* UILocale::CurrentLocale() {
    return Locale::Instance();
}

std::string UILocale::LocalizedValue() const {
    return text_ != nullptr ? text_->GetText() : std::string{};
}

// Formatting happens here and the result is stored, so a later SetFormatType takes effect with the
// next SetParams, not on a redraw.
void UILocale::SetParams(LocaleArguments values) {
    params_ = LocaleFormatter::Format(values, formatType_);
    ReadTokenTextIfMissing();
    UpdateText();
}

void UILocale::SetTimeParams(std::int32_t seconds) {
    if (seconds < 0) {
        SetParams({seconds});
        return;
    }
    // The finished text is stored directly and doesn't pass through the view's format type.
    params_ = LocaleArguments{HoursMinutesSeconds(seconds)};
    ReadTokenTextIfMissing();
    UpdateText();
}

void UILocale::SetAliquotTimeWithWords(std::int64_t seconds, int countDegrees) {
    if (seconds < 0) {
        SetParams({seconds});
        return;
    }
    // The unit words are looked up during this call and become part of the stored argument.
    params_ = LocaleArguments{GetAliquotTimeWithWords(seconds, countDegrees)};
    ReadTokenTextIfMissing();
    UpdateText();
}

void UILocale::SetAliquotTime(std::int64_t seconds, int countDegrees) {
    if (seconds < 0) {
        SetParams({seconds});
        return;
    }
    params_ = LocaleArguments{GetAliquotTime(seconds, countDegrees)};
    ReadTokenTextIfMissing();
    UpdateText();
}

// Parameters given earlier are kept and fill the placeholders of the new text.
void UILocale::SetNewToken(std::string token) {
    Token = std::move(token);
    ReadTokenText();
    UpdateText();
}

// Looks the element up on demand, so a colour can be set before Start has run.
void UILocale::SetColor(platform::ui::Color colour) {
    if (text_ == nullptr) {
        InitText();
    }
    if (text_ != nullptr) {
        text_->SetColor(colour);
    }
}

// Once the view or its owner is destroyed, no lookup is made. A lookup that throws is logged and
// leaves text_ as it was, so callers check it for null again.
void UILocale::InitText() {
    if (destroyed_ || Owner().IsDestroyed()) {
        return;
    }
    try {
        text_ = Owner().GetComponent<platform::ui::Text>();
    } catch (const std::exception& error) {
        const Locale* locale = Locale::Instance();
        Logger::Error("CurrentLocalisation: {} in {}; Message: {}",
                      locale != nullptr ? locale->GetCurrentLocale() : std::string{}, Owner().Name(),
                      error.what());
    }
}

void UILocale::ReadTokenText() {
    if (const Locale* locale = Locale::Instance()) {
        tokenText_ = locale->GetLocale(Token);
    } else {
        // Before the string table has loaded a key would flash on the loading window; the text
        // stays empty until the table arrives and fills it.
        tokenText_ = std::string();
    }
}

// An empty string counts as read. Missing means that no read has happened yet, as when a setter is
// called before Start.
void UILocale::ReadTokenTextIfMissing() {
    if (!tokenText_) {
        ReadTokenText();
    }
}

void UILocale::UpdateText() {
    if (text_ == nullptr) {
        InitText();
        if (text_ == nullptr) {
            Logger::Error("Cannot find Text component on object {}",
                          objectName_.empty() ? Owner().Name() : objectName_);
            return;
        }
    }
    // Both tokenText_ dereferences and the one for arguments below need a value, which this call
    // guarantees.
    ReadTokenTextIfMissing();
    // Until its parameters arrive a text shows without its placeholders, never a raw "{0}".
    if (params_) {
        SetText(Locale::ApplyArguments(*tokenText_, *params_));
    } else if (ForcePreprocessing) {
        SetText(CompositeFormat::WithoutPlaceholders(MacrosProcessor::PreprocessString(*tokenText_, {})));
    } else {
        SetText(CompositeFormat::WithoutPlaceholders(*tokenText_));
    }
}

void UILocale::SetText(const std::string& text) {
    if (text_ == nullptr) {
        return;
    }
    // Decided anew for each text, so switching to a left-to-right language clears the flag.
    rightToLeft_ = platform::text::BidiShaper::ContainsRightToLeft(text);
    text_->SetText(rightToLeft_ ? platform::text::BidiShaper::Shape(text, text_->RichText()) : text);
}

// Works from the largest unit shown down to seconds. For 90061 seconds and 3 units it starts at
// hours: 25 with 61 left, then 1 minute with 1 left, giving "25:01:01".
std::string UILocale::GetAliquotTime(std::int64_t seconds, int countDegrees) {
    if (countDegrees < 1) {
        return {};
    }
    constexpr std::array<std::uint64_t, 4> kUnitSeconds = {86400, 3600, 60, 1};
    // The cap keeps the start index below from wrapping when more than four units are asked for.
    const std::size_t shown =
        std::min<std::size_t>(static_cast<std::size_t>(countDegrees), kUnitSeconds.size());
    std::uint64_t rest =
        seconds < 0 ? 0 - static_cast<std::uint64_t>(seconds) : static_cast<std::uint64_t>(seconds);
    std::string text = seconds < 0 ? "-" : "";
    for (std::size_t unit = kUnitSeconds.size() - shown; unit < kUnitSeconds.size(); ++unit) {
        const std::uint64_t value = rest / kUnitSeconds[unit];
        rest %= kUnitSeconds[unit];
        if (unit == kUnitSeconds.size() - shown) {
            text += std::to_string(value);
        } else {
            text += fmt::format(":{:02}", value);
        }
    }
    return text;
}

std::string UILocale::GetAliquotTimeWithWords(std::int64_t seconds, int countDegrees) {
    return GetAliquotTimeWithWords(TimeSpanExtensions::FromSeconds(static_cast<double>(seconds)),
                                   countDegrees, false);
}

// Units that are zero are skipped without using up the count: 1 hour and 5 seconds with 2 units
// gives hours and seconds, " 1" and " 05" each followed by its word.
std::string UILocale::GetAliquotTimeWithWords(TimeSpan duration, int countDegrees, bool withoutZeroPrefix) {
    using T = TimeSpanExtensions;
    std::string text;
    int shown = 0;
    if (countDegrees >= 1 && T::Days(duration) != 0) {
        AppendUnit(text, T::Days(duration), LocaleConstants::Days, false);
        shown = 1;
    }
    if (shown < countDegrees && T::Hours(duration) != 0) {
        AppendUnit(text, T::Hours(duration), LocaleConstants::Hours, false);
        ++shown;
    }
    if (shown < countDegrees && T::Minutes(duration) != 0) {
        AppendUnit(text, T::Minutes(duration), LocaleConstants::Minutes, !text.empty() && !withoutZeroPrefix);
        ++shown;
    }
    // Seconds have no zero check, so a zero duration still shows a number when at least one unit
    // is allowed.
    if (shown < countDegrees) {
        AppendUnit(text, T::Seconds(duration), LocaleConstants::Seconds, !text.empty() && !withoutZeroPrefix);
    }
    return text;
}

std::string UILocale::GetAliquotTimeWithWordsAndRounding(std::int64_t seconds, int countDegrees,
                                                         bool withoutZeroPrefix) {
    return GetAliquotTimeWithWordsAndRounding(TimeSpanExtensions::FromSeconds(static_cast<double>(seconds)),
                                              countDegrees, withoutZeroPrefix);
}

// Rounds the duration just before writing the last unit allowed, so what is cut off can carry into
// it. The rounded duration replaces the original, and later steps read their units from it.
std::string UILocale::GetAliquotTimeWithWordsAndRounding(TimeSpan duration, int countDegrees,
                                                         bool withoutZeroPrefix) {
    using T = TimeSpanExtensions;
    std::string text;
    int shown = 0;
    bool daysAppended = false;
    if (T::Days(duration) != 0 && countDegrees >= 1) {
        // With a single unit, 1 day and 13 hours becomes 2 days.
        if (countDegrees == 1) {
            duration = T::RoundDays(duration);
        }
        AppendUnit(text, T::Days(duration), LocaleConstants::Days, false);
        daysAppended = true;
        // From MaxDayInTimeSpan days upwards the day count stands alone, and no further rounding
        // is tried.
        if (T::Days(duration) > T::MaxDayInTimeSpan - 1) {
            return text;
        }
        shown = 1;
    }
    // Zero hours after days still get a place when the minutes round up to an hour: 1 day and 40
    // minutes with 2 units shows 1 day and 1 hour.
    const bool hoursShown = T::Hours(duration) != 0 ? shown < countDegrees
                                                    : daysAppended && shown < countDegrees &&
                                                          T::Hours(T::RoundHours(duration)) != 0;
    if (hoursShown) {
        ++shown;
        if (shown == countDegrees) {
            duration = T::RoundHours(duration);
        }
        AppendUnit(text, T::Hours(duration), LocaleConstants::Hours, false);
    }
    if (T::Minutes(duration) == 0) {
        // Nothing written and no minutes means a duration under a minute when a unit is allowed,
        // the one case that shows seconds.
        if (text.empty()) {
            if (countDegrees >= 1) {
                AppendUnit(text, T::Seconds(duration), LocaleConstants::Seconds, false);
            }
            return text;
        }
        // Zero minutes after hours are dropped unless the seconds round up to one: 1 hour and 40
        // seconds with 2 units goes on and ends in " 01" plus the minutes word.
        if (T::Minutes(T::RoundMinutes(duration)) == 0) {
            return text;
        }
    }
    // Tests the days of the possibly rounded duration, so hours that have just rounded up to a day
    // also leave the minutes out.
    if (T::Days(duration) == 0 && shown < countDegrees) {
        if (shown + 1 == countDegrees) {
            duration = T::RoundMinutes(duration);
        }
        AppendUnit(text, T::Minutes(duration), LocaleConstants::Minutes, !text.empty() && !withoutZeroPrefix);
    }
    return text;
}

}  // namespace tobrins::common
