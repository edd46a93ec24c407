/*
 * Keeps the request paths together as compile-time strings, so the struct has no state and no
 * object of it is needed. The paths have no leading slash, so the separator has to come from the
 * base address or the code that joins them.
 */
#pragma once

namespace tobrins::server {

// The game server's endpoints, as paths below its base address.
struct Endpoints {
    // A mistyped path still compiles and shows only when the request is made.
    static constexpr const char* GameStart = "game/start";
    static constexpr const char* ProfileSave = "profile/save";
    static constexpr const char* Time = "time/current";
    static constexpr const char* AskForRemove = "gdpr/askForRemove";
    static constexpr const char* CancelRemove = "gdpr/cancelRemove";
    static constexpr const char* Migration = "dataMigration/migrate";
    static constexpr const char* SaveDeepLinkCode = "externalBind/saveCode";
    static constexpr const char* AppsFlyerEvent = "appsflyer/event";
    static constexpr const char* SendFeedback = "email/sendFeedback";
    static constexpr const char* KeysAndCrownsGet = "keysAndCrowns/get";
    static constexpr const char* KeysAndCrownsStart = "keysAndCrowns/start";
    static constexpr const char* KeysAndCrownsUpdate = "keysAndCrowns/update";
    static constexpr const char* KeysAndCrownsFinish = "keysAndCrowns/finish";
    static constexpr const char* RemoteConfigGet = "dynamicPromo/get";
};

}  // namespace tobrins::server
