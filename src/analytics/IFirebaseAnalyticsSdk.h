#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace tobrins::analytics {

// One parameter of an analytics event as the SDK takes it: a text (maybe null) or a number.
struct FirebaseParameter {
    std::string Name;
    std::variant<std::optional<std::string>, double> Value;

    friend bool operator==(const FirebaseParameter&, const FirebaseParameter&) = default;
};
using FirebaseParameters = std::vector<FirebaseParameter>;

// The calls the game makes of the app analytics and crash SDK.
class IFirebaseAnalyticsSdk {
public:
    virtual ~IFirebaseAnalyticsSdk() = default;
    virtual void SetAnalyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashlyticsCollectionEnabled(bool enabled) = 0;
    virtual void SetCrashlyticsUserId(const std::string& id) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void LogEvent(const std::string& name, const FirebaseParameters& parameters) = 0;
};

}  // namespace tobrins::analytics
