#pragma once

#include <cstdint>
#include <functional>

#include "platform/numeric/BigInteger.h"
#include "startup/BuildConfigService.h"
#include "startup/LogHandler.h"
#include "userdata/InstallTimeService.h"

namespace tobrins::startup {

// Adds the facts of the whole installation to the snapshot of every logged exception.
class BasicInfoLogger {
public:
    // What the logger reads of the player's global records; a reader left empty leaves its key out.
    struct GlobalUserFacts {
        std::function<std::int32_t()> LoginCount;
        // The hard currency (gems).
        std::function<platform::numeric::BigInteger()> Hard;
    };

    BasicInfoLogger(LogHandler& logHandler, GlobalUserFacts userData,
                    const userdata::InstallTimeService& installTime, const BuildConfigService& buildConfig);
    ~BasicInfoLogger();
    BasicInfoLogger(const BasicInfoLogger&) = delete;
    BasicInfoLogger& operator=(const BasicInfoLogger&) = delete;

    void Initialize();
    void Dispose();

private:
    void OnBeforeExceptionLog(LogDictionary& info) const;

    LogHandler& logHandler_;
    GlobalUserFacts userData_;
    const userdata::InstallTimeService& installTime_;
    const BuildConfigService& buildConfig_;
    LogHandler::Token token_ = 0;
};

}  // namespace tobrins::startup
