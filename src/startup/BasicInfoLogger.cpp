/*
 * Hooks into the log handler and adds installation facts to the dictionary of an exception about
 * to be logged. The facts are read inside the callback, so they show the state at that moment and
 * not at start-up.
 */
#include "startup/BasicInfoLogger.h"

#include <utility>

namespace tobrins::startup {

using platform::json::Value;

BasicInfoLogger::BasicInfoLogger(LogHandler& logHandler, GlobalUserFacts userData,
                                 const userdata::InstallTimeService& installTime,
                                 const BuildConfigService& buildConfig)
    : logHandler_(logHandler),
      userData_(std::move(userData)),
      installTime_(installTime),
      buildConfig_(buildConfig) {}

BasicInfoLogger::~BasicInfoLogger() {
    // The callback captures this, so it must be unregistered before the object goes.
    Dispose();
}

void BasicInfoLogger::Initialize() {
    // A token of 0 means not registered, which keeps a second Initialize from adding the callback
    // twice.
    if (token_ == 0) {
        token_ =
            logHandler_.AddBeforeExceptionLog([this](LogDictionary& info) { OnBeforeExceptionLog(info); });
    }
}

void BasicInfoLogger::Dispose() {
    if (token_ != 0) {
        logHandler_.RemoveBeforeExceptionLog(token_);
        token_ = 0;
    }
}

void BasicInfoLogger::OnBeforeExceptionLog(LogDictionary& info) const {
    info.insert_or_assign("TimeSinceInstall", LogHandler::TimeSpanValue(installTime_.TimeSinceInstall()));
    // Calling an empty std::function would throw, so the reader is tested first.
    if (userData_.LoginCount) {
        info.insert_or_assign("LoginCount", Value(userData_.LoginCount()));
    }
    if (userData_.Hard) {
        info.insert_or_assign("Hard", Value(userData_.Hard()));
    }
    // Branch and commit are empty strings when this is no cloud build.
    info.insert_or_assign("Branch", Value(buildConfig_.Branch()));
    info.insert_or_assign("Commit", Value(buildConfig_.Commit()));
}

}  // namespace tobrins::startup
