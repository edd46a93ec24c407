/*
 * Answers permission and intent questions from public fields that a test fills in beforehand, and
 * keeps registered notifications in a list that a cancel empties.
 */
#pragma once

#include <chrono>
#include <string>
#include <vector>

#include "ads/INotificationProvider.h"

namespace tobrins::ads::test_support {

// A notification provider whose permission, request answer and launch intent the test sets, and
// which records what it is asked to send and cancel.
class FakeNotificationProvider final : public INotificationProvider {
public:
    struct Sent {
        std::string Title;
        std::string Text;
        std::string SmallIcon;
        std::string LargeIcon;
        std::chrono::local_seconds DateTime{};
        std::string IntentData;
    };

    PermissionState State() const override { return state; }
    platform::task::Task<PermissionState> RequestPermission() override {
        // The answer goes into state first, so State() agrees with the result of the task, which
        // is already finished when returned. With the default fields a request moves NotRequested
        // to RequestPending.
        ++requests;
        state = stateAfterRequest;
        return platform::task::Task<PermissionState>::FromResult(state);
    }
    void RegisterNotification(const std::string& title, const std::string& text, const std::string& smallIcon,
                              const std::string& largeIcon, std::chrono::local_seconds dateTime,
                              const std::string& intentData) override {
        sent.push_back({title, text, smallIcon, largeIcon, dateTime, intentData});
    }
    void CancelAllNotifications() override {
        // After a cancel, sent holds just what was registered since. The counter still shows a
        // cancel that had nothing to clear.
        ++cancels;
        sent.clear();
    }
    bool IsRequireToRequestPermission() const override { return requiresPermission; }
    bool TryGetLastNotificationIntent(std::string& intentData) override {
        // The output is overwritten even when the answer is false; an empty intent stands for
        // having none.
        intentData = intent;
        return !intent.empty();
    }

    PermissionState state = PermissionState::NotRequested;
    PermissionState stateAfterRequest = PermissionState::RequestPending;
    bool requiresPermission = true;
    std::string intent;
    std::vector<Sent> sent;
    int requests = 0;
    int cancels = 0;
};

}  // namespace tobrins::ads::test_support
