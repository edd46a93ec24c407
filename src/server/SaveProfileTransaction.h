#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <map>
#include <optional>
#include <string>

#include "platform/json/Value.h"
#include "platform/reflect/TypeBuilder.h"
#include "platform/task/TaskCompletionSource.h"
#include "server/Endpoints.h"
#include "server/ServerTransaction.h"
#include "server/TobrinsServerRequest.h"
#include "server/TobrinsServerResponse.h"
#include "server/UserDataModel.h"
#include "userdata/InstallSource.h"

namespace tobrins::server {

class IProfileSaveDataSource;

// "mobileProfile" of a save; the four install members are sent only with the analytics form.
struct UserDataRequestModel {
    std::map<std::string, std::int32_t> EventsHistory;
    UserDataModel Model;
    std::int32_t InstallTime = 0;
    double TotalUsdSpent = 0.0;
    std::int32_t Gems = 0;
    std::int32_t MagicDust = 0;
    std::int32_t CurrentLevelId = 0;
    std::int32_t EventMagicDust = 0;
    std::int32_t Crowns = 0;
    std::int32_t MagicLevel = 0;
    std::int32_t MagicCurrent = 0;
    std::int32_t HiddenMagicCurrent = 0;
    std::int32_t Crystals = 0;
    std::int32_t Jettons = 0;
    std::int32_t Compass = 0;
    std::int32_t NoAds = 0;
    std::string CurrentBuild;
    std::map<std::int64_t, std::int64_t> MysteryPagesHistory;
    std::map<std::int64_t, std::int64_t> CompleteLevelsHistory;
    std::string InstallBuild;
    platform::json::Value Device;
    std::optional<std::string> CountryCode;
    std::optional<std::string> ReferrerData;
    std::optional<userdata::InstallSource> Source;
    std::optional<bool> FromTavix;

    static void Describe(platform::reflect::TypeBuilder<UserDataRequestModel>& type);
};

struct SaveProfileRequest : TobrinsServerRequest {
    SaveProfileRequest() : TobrinsServerRequest(Endpoints::ProfileSave) {}

    std::int32_t Method = 2;
    // The version of the server copy this save builds on.
    std::int64_t Version = 0;
    UserDataRequestModel RequestModel;

    static void Describe(platform::reflect::TypeBuilder<SaveProfileRequest>& type);
};

struct SaveProfileResponse : TobrinsServerResponse {
    // The server copy's new version.
    std::int64_t DataVersion = 1;

    static void Describe(platform::reflect::TypeBuilder<SaveProfileResponse>& type);
};

// Sends the profile files with the player's numbers; the completion source learns whether the
// server took them. An amount beyond 32 bits is sent held at the range (one log line), so a large
// amount never fails every save.
class SaveProfileTransaction final : public ServerTransaction<SaveProfileRequest, SaveProfileResponse> {
public:
    SaveProfileTransaction(TobrinsServer& server, ServerContext& context, UserDataModel model,
                           const IProfileSaveDataSource& data,
                           platform::task::TaskCompletionSource<bool>* taskSource);

    SaveProfileRequest CreateRequest() const override;
    platform::task::Task<> Execute() override;

private:
    UserDataModel model_;
    const IProfileSaveDataSource& data_;
    platform::task::TaskCompletionSource<bool>* taskSource_;
};

}  // namespace tobrins::server

TOBRINS_REFLECT_EXTERN(tobrins::server::UserDataRequestModel)
TOBRINS_REFLECT_EXTERN(tobrins::server::SaveProfileRequest)
TOBRINS_REFLECT_EXTERN(tobrins::server::SaveProfileResponse)
