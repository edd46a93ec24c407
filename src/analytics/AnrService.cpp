/*
 * Turns each watchdog report into an "anr" event with one parameter, a JSON text. Initialize
 * registers a listener with the manager, and Dispose removes it. For each report the listener has
 * EventJson flatten the device, the threads and the ad state into one object, then sends the event
 * through the game's analytics controller, or through the start-up one while none is set.
 */
#include "analytics/AnrService.h"

#include <chrono>

#include <fmt/format.h>

#include "analytics/IAnalytics.h"
#include "analytics/TobrinsInitializeAnalyticsController.h"
#include "platform/json/Json.h"

namespace tobrins::analytics {

namespace {

using platform::json::Value;

// A text as JSON writes it: quoted, or null.
std::string AnrJsonText(const Value* value) {
    // Callers wrap the result in a Value again, so the quotes become part of the string: the name
    // main is stored as "main" with its quotes, and a missing name as the four letters null.
    if (value == nullptr || value->IsNull()) {
        return "null";
    }
    return platform::json::Dump(Value(value->AsString()));
}

}  // namespace

AnrService::AnrService(AnrManager& manager, TobrinsInitializeAnalyticsController& onStartAnalytics,
                       std::function<double()> unscaledTime)
    : manager_(manager), onStartAnalytics_(onStartAnalytics), unscaledTime_(std::move(unscaledTime)) {
    if (!unscaledTime_) {
        const auto started = std::chrono::steady_clock::now();
        unscaledTime_ = [started] {
            return std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
        };
    }
}

AnrService::~AnrService() {
    // The listener captures this, so it must be removed before the service goes; the manager
    // therefore has to outlive the service.
    Dispose();
}

void AnrService::Initialize() {
    // Token 0 means not registered, so a second Initialize does not add a second listener.
    if (token_ == 0) {
        token_ = manager_.AddAnrReported([this](const std::string& report) { OnAnrReported(report); });
    }
}

void AnrService::Dispose() {
    if (token_ != 0) {
        manager_.RemoveAnrReported(token_);
        // The reset makes a repeated Dispose do nothing and lets Initialize register again.
        token_ = 0;
    }
}

std::string AnrService::EventJson(const std::string& report) const {
    Value map = Value::MakeObject();
    // Written as text, not as a JSON number: 12.5 seconds becomes "12.5".
    map.Append("time", Value(fmt::format("{}", static_cast<float>(unscaledTime_()))));
    // The ad keys appear only when ad data is set; a missing callback or absent info gives an
    // empty string.
    if (ad_.has_value()) {
        const std::optional<std::string> info = ad_->AdInfo ? ad_->AdInfo() : std::nullopt;
        map.Append("adInfo", Value(info.value_or(std::string())));
        map.Append("adState", Value(ad_->AdStateName ? ad_->AdStateName() : std::string()));
    }
    bool parsed = false;
    try {
        const Value document = platform::json::Parse(report);
        if (document.IsObject()) {
            // Fields are gathered apart from map and moved over only once the whole report has
            // been read. If a step in between throws, map holds no half-read threads and gets just
            // the raw report.
            Value entries = Value::MakeObject();
            entries.Append("device", Value(AnrJsonText(document.Find("device"))));
            entries.Append("name", Value(AnrJsonText(document.Find("name"))));
            if (const Value* stacks = document.Find("callstacks"); stacks != nullptr && stacks->IsArray()) {
                for (std::size_t i = 0; i < stacks->Size(); ++i) {
                    const Value& stack = (*stacks)[i];
                    // The index keeps the threads' keys distinct: the second thread gives
                    // thread_1_name, thread_1_state and so on.
                    const auto key = [i](const char* field) { return fmt::format("thread_{}_{}", i, field); };
                    entries.Append(key("name"), Value(AnrJsonText(stack.Find("name"))));
                    entries.Append(key("state"), Value(AnrJsonText(stack.Find("state"))));
                    const Value* calls = stack.Find("stack");
                    // Only the first entry of a thread's stack is reported; an empty stack adds
                    // neither func nor file.
                    if (calls != nullptr && calls->IsArray() && calls->Size() > 0) {
                        const Value& first = (*calls)[0];
                        entries.Append(key("func"), Value(AnrJsonText(first.Find("func"))));
                        const Value* file = first.Find("file");
                        // A file given as the text "null" gets no key at all.
                        if (!(file != nullptr && file->IsString() && file->AsString() == "null")) {
                            entries.Append(key("file"), Value(AnrJsonText(file)));
                        }
                    }
                }
            }
            for (auto& [key, value] : entries.Members()) {
                map.Append(key, std::move(value));
            }
            parsed = true;
        }
    } catch (...) {
        parsed = false;
    }
    // A report that cannot be parsed, or is not a JSON object, is still sent, as its unchanged
    // text.
    if (!parsed) {
        map.Append("report", Value(report));
    }
    return platform::json::Dump(map);
}

void AnrService::OnAnrReported(const std::string& report) {
    AnalyticsEventInfo event("anr", AnalyticsEventInfo::AllAnalytics());
    event.Parameters.insert_or_assign("json_str", Value(EventJson(report)));
    if (analyticsController_ != nullptr) {
        analyticsController_->SendEvent(event);
    } else {
        onStartAnalytics_.SendEvent(event);
    }
}

}  // namespace tobrins::analytics
