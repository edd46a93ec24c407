#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "analytics/ICommonFieldsFiller.h"
#include "platform/numeric/BigInteger.h"
#include "platform/task/Task.h"

namespace tobrins::userdata {
class UserDataSaver;
}

namespace tobrins::analytics {

// Adds the same fields to every event of the run just before it leaves for its back ends.
class TobrinsAnalyticsFillCommonFields final : public ICommonFieldsFiller {
public:
    // What the fields are read from; the composition root answers them from the live services.
    // Levels are the stored, 0-based ones.
    struct Sources {
        std::function<bool()> IsMainMode;
        std::function<std::int32_t()> ModeLevel;
        std::function<std::int32_t()> PlayerLevelWhenEventStarted;
        std::function<std::int32_t()> MagicLevel;
        std::function<platform::numeric::BigInteger()> MagicCurrent;
        std::function<platform::numeric::BigInteger()> HiddenMagic;
        // The live authorization record.
        std::function<std::int32_t()> OriginUserId;
        std::function<std::int32_t()> Uid;
        std::function<std::string()> CoreBalanceVersion;
        std::function<std::string()> EventBalanceVersion;
        std::function<bool()> HasServerTime;
        // A game start on the game server has succeeded in this run.
        std::function<bool()> AuthorizationOk;
        std::string CurrentBuild;
    };

    TobrinsAnalyticsFillCommonFields(Sources sources, userdata::UserDataSaver& userDataSaver);

    // Reads the ids the authorization record had on disk at start-up; a failure is logged and the
    // ids stay 0.
    platform::task::Task<> Initialize();
    void FillCommonFields(AnalyticsEventInfo& eventInfo) override;
    void SetSessionIndex(std::int64_t sessionIndex) { currentSession_ = sessionIndex; }

    static std::string GetPlatformType() { return "android"; }
    std::int32_t GetOriginUserId() const;
    std::int32_t GetUid() const;

    // Unix seconds as "MM/dd/yyyy HH:mm:ss", UTC.
    static std::string FormatDate(std::int64_t unixSeconds);

private:
    Sources sources_;
    userdata::UserDataSaver& userDataSaver_;
    std::int64_t currentSession_ = -1;
    std::int32_t eventIndex_ = 0;
    std::int32_t fallbackOriginUserId_ = 0;
    std::int32_t fallbackUid_ = 0;
};

}  // namespace tobrins::analytics
