/*
 * Binds the members of the game start's models to the keys they have in the server's data. Each
 * Describe gives the builder a member's reflected name, its pointer and its key, and nested models
 * are handled through their own descriptions. The events history alone brings its own converter,
 * because its value can come in more than one shape. The macros at the end instantiate the
 * reflection of the described classes in this unit.
 */
#include "platform/json/JsonAttributes.h"
#include "platform/json/Value.h"
#include "platform/reflect/InstantiateType.h"
#include "server/Game.h"
#include "server/Payment.h"
#include "server/Profile.h"

namespace tobrins::server {

void ProfileParams::Describe(platform::reflect::TypeBuilder<ProfileParams>& type) {
    using platform::json::Value;
    using History = std::map<std::string, std::int32_t>;
    // With belongs to the field just before it, so the converter serves EventsHistory and not
    // Data. Its first function writes, its second reads.
    type.Name("ProfileParams")
        .Field("EventsHistory", &ProfileParams::EventsHistory, "eventsHistory")
        .With(platform::json::MakeConverter<History>(
            [](const History& history) {
                // Writing starts from an object even when there is nothing to add, so an empty
                // history goes out as {} although [] is accepted on reading.
                Value object = Value::MakeObject();
                for (const auto& [key, count] : history) {
                    object.Append(key, count);
                }
                return object;
            },
            [](const Value& json, History& history) {
                // Lenient even in a strict read: the server writes an empty history as an empty
                // list, and any other value stands for an empty history too.
                history.clear();
                // The history was cleared before this test, so returning here leaves it empty
                // instead of keeping entries from an earlier read.
                if (!json.IsObject()) {
                    return;
                }
                for (const auto& [key, count] : json.Members()) {
                    // Entries are judged one by one, and a bad one is dropped without failing the
                    // rest: {"a": 3, "b": 3000000000, "c": "x"} gives only a = 3, as b exceeds
                    // 2147483647 and c is no integer. The range test has to come before ToInt32.
                    if (count.IsInteger() && count.AsBigInteger().FitsInt32()) {
                        history[key] = count.AsBigInteger().ToInt32();
                    }
                }
            }))
        .Field("Data", &ProfileParams::Data, "files");
}

void Profile::Describe(platform::reflect::TypeBuilder<Profile>& type) {
    // Member names do not predict keys: Data is "mobileData" here but "files" in ProfileParams.
    type.Name("Profile")
        .Field("Version", &Profile::Version, "version")
        .Field("Data", &Profile::Data, "mobileData");
}

void ExternalBindServerModel::Describe(platform::reflect::TypeBuilder<ExternalBindServerModel>& type) {
    type.Name("ExternalBindServerModel").Field("Code", &ExternalBindServerModel::Code, "code");
}

void UserAppsFlyer::Describe(platform::reflect::TypeBuilder<UserAppsFlyer>& type) {
    type.Name("UserAppsFlyer")
        .Field("LastTimeRequested", &UserAppsFlyer::LastTimeRequested, "lastTimeRequested")
        .Field("MediaSource", &UserAppsFlyer::MediaSource, "mediaSource")
        .Field("Campaign", &UserAppsFlyer::Campaign, "campaign");
}

// Each part sits under its own key, so {"userAppsFlyer": {"campaign": "x"}} fills
// UserAppsFlyer.Campaign.
void Game::Describe(platform::reflect::TypeBuilder<Game>& type) {
    type.Name("Game")
        .Field("ServerProfile", &Game::ServerProfile, "profile")
        .Field("KeysAndCrowns", &Game::KeysAndCrowns, "keysAndCrowns")
        .Field("Session", &Game::Session, "session")
        .Field("ExternalBind", &Game::ExternalBind, "externalBind")
        .Field("OriginUserId", &Game::OriginUserId, "originUserId")
        .Field("UserAppsFlyer", &Game::UserAppsFlyer, "userAppsFlyer");
}

// An enum cannot have member functions, so its description is a free function, chosen by the
// builder's type.
void Describe(platform::reflect::EnumBuilder<Payment::ItemType>& type) {
    type.Name("ItemType")
        .Value("Unknown", Payment::ItemType::Unknown)
        .Value("Shop", Payment::ItemType::Shop)
        .Value("Promo", Payment::ItemType::Promo);
}

void Describe(platform::reflect::EnumBuilder<Payment::PaymentState>& type) {
    type.Name("PaymentState")
        .Value("Init", Payment::PaymentState::Init)
        .Value("Granted", Payment::PaymentState::Granted)
        .Value("Failed", Payment::PaymentState::Failed)
        .Value("Refund", Payment::PaymentState::Refund)
        .Value("RefundGranted", Payment::PaymentState::RefundGranted)
        .Value("Wait", Payment::PaymentState::Wait);
}

// "item_id" is spelled with an underscore, unlike the camel-case keys of Game. Keys are plain
// strings that the compiler cannot check against the server.
void Payment::Describe(platform::reflect::TypeBuilder<Payment>& type) {
    type.Name("Payment")
        .Field("Pid", &Payment::Pid, "pid")
        .Field("Type", &Payment::Type, "type")
        .Field("ItemId", &Payment::ItemId, "item_id")
        .Field("Price", &Payment::Price, "price")
        .Field("Bundle", &Payment::Bundle, "bundle")
        .Field("State", &Payment::State, "state");
}

}  // namespace tobrins::server

TOBRINS_REFLECT_INSTANTIATE(tobrins::server::ProfileParams)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::Profile)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::ExternalBindServerModel)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::UserAppsFlyer)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::Game)
TOBRINS_REFLECT_INSTANTIATE(tobrins::server::Payment)
