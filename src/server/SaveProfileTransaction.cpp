/*
 * Builds and sends a profile save. CreateRequest joins the files given at construction with
 * numbers read from the data source at that moment, narrows the large amounts to 32 bits and
 * stamps the request with the context's data version. Execute sends it and passes the completion
 * source along to be signalled. The Describe functions fix the JSON names of the request and the
 * answer.
 */
#include "server/SaveProfileTransaction.h"

#include <exception>
#include <utility>

#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"
#include "server/Int32Saturation.h"
#include "server/ProfileSaveData.h"

namespace tobrins::server {
namespace {

const platform::log::FeatureLog& SaveProfileTransactionLog() {
    static const platform::log::FeatureLog log("Server Profile");
    return log;
}

}  // namespace

// The third argument is the name in the JSON and can differ from the member: Model goes out as
// "files" and Crowns as "eventCrowns". Renaming a member is harmless to the format; changing the
// third argument is not.
void UserDataRequestModel::Describe(platform::reflect::TypeBuilder<UserDataRequestModel>& type) {
    using M = UserDataRequestModel;
    type.Name("UserDataRequestModel")
        .Field("EventsHistory", &M::EventsHistory, "eventsHistory")
        .Field("Model", &M::Model, "files")
        .Field("InstallTime", &M::InstallTime, "installTime")
        .Field("TotalUsdSpent", &M::TotalUsdSpent, "totalUsdSpent")
        .Field("Gems", &M::Gems, "gems")
        .Field("MagicDust", &M::MagicDust, "magicDust")
        .Field("CurrentLevelId", &M::CurrentLevelId, "currentLevelId")
        .Field("EventMagicDust", &M::EventMagicDust, "eventMagicDust")
        .Field("Crowns", &M::Crowns, "eventCrowns")
        .Field("MagicLevel", &M::MagicLevel, "magicLevel")
        .Field("MagicCurrent", &M::MagicCurrent, "magicCurrent")
        .Field("HiddenMagicCurrent", &M::HiddenMagicCurrent, "hiddenMagicCurrent")
        .Field("Crystals", &M::Crystals, "crystals")
        .Field("Jettons", &M::Jettons, "jettons")
        .Field("Compass", &M::Compass, "compass")
        .Field("NoAds", &M::NoAds, "noAds")
        .Field("CurrentBuild", &M::CurrentBuild, "currentBuild")
        .Field("MysteryPagesHistory", &M::MysteryPagesHistory, "mysteryPagesHistory")
        .Field("CompleteLevelsHistory", &M::CompleteLevelsHistory, "completeLevelsHistory")
        .Field("InstallBuild", &M::InstallBuild, "installBuild")
        .Field("Device", &M::Device, "device")
        .Field("CountryCode", &M::CountryCode, "countryCode")
        .Field("ReferrerData", &M::ReferrerData, "referrerData")
        .Field("Source", &M::Source, "source")
        .Field("FromTavix", &M::FromTavix, "fromTavix");
}

// RequestModel travels as "mobileProfile", and Version is the profile's data version, not the
// build.
void SaveProfileRequest::Describe(platform::reflect::TypeBuilder<SaveProfileRequest>& type) {
    type.Name("SaveProfileRequest")
        .Field("Method", &SaveProfileRequest::Method, "method")
        .Field("Version", &SaveProfileRequest::Version, "version")
        .Field("RequestModel", &SaveProfileRequest::RequestModel, "mobileProfile");
}

// Base adds the fields common to the server's answers; DataVersion is read from "version", the
// same key under which the request sends its own.
void SaveProfileResponse::Describe(platform::reflect::TypeBuilder<SaveProfileResponse>& type) {
    type.Name("SaveProfileResponse")
        .Base<TobrinsServerResponse>()
        .Field("DataVersion", &SaveProfileResponse::DataVersion, "version");
}

// The model is moved in and owned, while data and taskSource are kept as a reference and a raw
// pointer: both must outlive the transaction's use of them.
SaveProfileTransaction::SaveProfileTransaction(TobrinsServer& server, ServerContext& context,
                                               UserDataModel model, const IProfileSaveDataSource& data,
                                               platform::task::TaskCompletionSource<bool>* taskSource)
    : ServerTransaction(server, context), model_(std::move(model)), data_(data), taskSource_(taskSource) {}

SaveProfileRequest SaveProfileTransaction::CreateRequest() const {
    // A single read supplies the values below, so they come from one ProfileSaveData; the files in
    // model_ date from construction.
    const ProfileSaveData data = data_.Read();
    // Narrows each amount and gathers what had to be held, under the name passed with it. For
    // example, 3000000000 gems go out as 2147483647.
    Int32Saturation held;
    UserDataRequestModel model;
    model.Model = model_;
    model.InstallTime = held(data.InstallTime, "installTime");
    model.TotalUsdSpent = data.TotalUsdSpent;
    model.Gems = held(data.Gems, "gems");
    model.MagicDust = held(data.MagicDust, "magicDust");
    model.CurrentLevelId = held(data.CurrentLevelId, "currentLevelId");
    model.EventMagicDust = held(data.EventMagicDust, "eventMagicDust");
    model.Crowns = held(data.Crowns, "eventCrowns");
    model.MagicLevel = held(data.MagicLevel, "magicLevel");
    model.MagicCurrent = held(data.MagicCurrent, "magicCurrent");
    model.HiddenMagicCurrent = held(data.HiddenMagicCurrent, "hiddenMagicCurrent");
    model.Crystals = held(data.Crystals, "crystals");
    model.Jettons = held(data.Jettons, "jettons");
    model.Compass = held(data.Compass, "compass");
    // The flag is sent as a number, 1 or 0.
    model.NoAds = data.NoAds ? 1 : 0;
    model.CurrentBuild = data.CurrentBuild;
    model.MysteryPagesHistory = data.MysteryPagesHistory;
    model.CompleteLevelsHistory = data.CompleteLevelsHistory;
    model.InstallBuild = data.InstallBuild;
    model.Device = data.Device;
    // Without analytics the four optionals stay unset, which is different from sending empty text
    // or false.
    if (data.Analytics) {
        model.CountryCode = data.Analytics->CountryCode;
        model.ReferrerData = data.Analytics->ReferrerData;
        model.Source = data.Analytics->Source;
        model.FromTavix = data.Analytics->FromTavix;
    }
    // Must follow the last held call, so that one log line covers the amounts of this save.
    held.Log(SaveProfileTransactionLog(), "Profile save");

    SaveProfileRequest request;
    // Read when the request is built, so a version changed in the context since construction is
    // the one sent.
    request.Version = Context().DataVersion;
    // The model is complete by now and is not used again, so it is moved to spare a copy of the
    // files and histories.
    request.RequestModel = std::move(model);
    return request;
}

platform::task::Task<> SaveProfileTransaction::Execute() {
    co_await SendAndSignal(taskSource_);
}

}  // namespace tobrins::server

// Pairs with the extern declarations at the end of the header, so the reflection code of these
// types is instantiated here. A type added to one list needs its entry in the other.
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::UserDataRequestModel)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::SaveProfileRequest)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::SaveProfileResponse)
