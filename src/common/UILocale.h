#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "common/LocaleArgument.h"
#include "common/ParamsFormatType.h"
#include "common/TimerState.h"
#include "platform/engine/Behaviour.h"
#include "platform/reactive/Event.h"
#include "platform/ui/Color.h"

namespace tobrins::platform::ui {
class Text;
}

namespace tobrins::common {

class Locale;

// Puts the text of a string-table key on the Text of its object, with parameters, and draws it
// again whenever the language changes. Right-to-left texts are shaped for display.
class UILocale : public platform::engine::Behaviour {
public:
    UILocale() = default;
    ~UILocale() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    // Set in the view template.
    std::string Token = "DEBUG_JUST_TEXT";
    // Expand macros also when no parameters were given.
    bool ForcePreprocessing = false;
    ParamsFormatType FormatType() const { return formatType_; }
    void SetFormatType(ParamsFormatType type) { formatType_ = type; }

    // The parameters through the view's format type (LocaleFormatter), then a redraw.
    void SetParams(LocaleArguments values);
    // "hh:mm:ss" of the seconds (days left out) as the one parameter; a negative value goes
    // through SetParams.
    void SetTimeParams(std::int32_t seconds);
    // The word-style (clock-style) time text as the one parameter; a negative value goes
    // through SetParams.
    void SetAliquotTimeWithWords(std::int64_t seconds, int countDegrees);
    void SetAliquotTime(std::int64_t seconds, int countDegrees);
    // Another key; its text is read again at once.
    void SetNewToken(std::string token);
    void SetColor(platform::ui::Color colour);

    // The string tables the view reads: the current instance, or nullptr before there is one.
    static Locale* CurrentLocale();
    const std::string& TokenValue() const { return Token; }
    // What the text element shows now (shaped when right-to-left); empty without one.
    std::string LocalizedValue() const;
    // Set while the shown text is a shaped right-to-left one.
    bool IsRightToLeft() const { return rightToLeft_; }

    // Clock style: the countDegrees smallest of days, hours, minutes and seconds (at most 4),
    // the first unpadded, the others with two digits: 1:05:09 for 3909 seconds and 3 units. The
    // first unit carries the whole of the larger units left out: 62:03 for 3723 seconds and 2
    // units. Empty for fewer than 1 unit; a negative duration is written with a leading '-'.
    static std::string GetAliquotTime(std::int64_t seconds, int countDegrees);
    // Word style: the non-zero days, hours and minutes, largest first, then the seconds (also
    // 0) while fewer than countDegrees units are written; each " <number><unit word>", the
    // words from the keys "SimpleDays", "SimpleHours", "SimpleMinutes", "SimpleSeconds".
    // Minutes and seconds after a larger unit take two digits unless withoutZeroPrefix.
    static std::string GetAliquotTimeWithWords(std::int64_t seconds, int countDegrees);
    static std::string GetAliquotTimeWithWords(TimeSpan duration, int countDegrees, bool withoutZeroPrefix);
    // Word style with the last unit shown rounded (13 hours make a day, 31 minutes an hour, 31
    // seconds a minute); seconds only for durations under a minute, never minutes beside days.
    static std::string GetAliquotTimeWithWordsAndRounding(TimeSpan duration, int countDegrees,
                                                          bool withoutZeroPrefix);
    static std::string GetAliquotTimeWithWordsAndRounding(std::int64_t seconds, int countDegrees,
                                                          bool withoutZeroPrefix);

protected:
    UILocale(const UILocale& other);

    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    void InitText();
    void ReadTokenText();
    void ReadTokenTextIfMissing();
    void UpdateText();
    void SetText(const std::string& text);
    void Unsubscribe();

    ParamsFormatType formatType_ = ParamsFormatType::Default;
    std::optional<LocaleArguments> params_;
    std::optional<std::string> tokenText_;
    platform::ui::Text* text_ = nullptr;
    std::string objectName_;
    bool destroyed_ = false;
    bool rightToLeft_ = false;
    platform::reactive::Event<>::Token changeToken_ = platform::reactive::Event<>::kNoToken;
};

}  // namespace tobrins::common
