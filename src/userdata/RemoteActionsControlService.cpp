/*
 * Turns the active remote value into commands for this device and carries them out. Each
 * activation of remote values goes through three steps in order: the text is parsed into
 * rawConfigs_, the valid entries are copied into configs_, and those addressed to this device and
 * not yet in the completed record are run. Each step works on the members the one before it
 * filled. Running a command publishes levels, adds cases for the profile and marks the id as
 * completed.
 */
#include "userdata/RemoteActionsControlService.h"

#include <charconv>
#include <exception>
#include <optional>
#include <utility>

#include "platform/reflect/InstantiateType.h"

#include "common/CurrentEvent.h"
#include "common/DeviceUniqueIdentifierManager.h"
#include "config/FirebaseRemoteConfigsService.h"
#include "config/RemoteValue.h"
#include "platform/json/Json.h"
#include "platform/log/Logger.h"
#include "platform/reflect/Registry.h"

namespace tobrins::userdata {

namespace {

const platform::log::FeatureLog& RemoteActionsLog() {
    static const platform::log::FeatureLog log("RemoteActionsControl");
    return log;
}

bool IsNonEmptyList(const platform::json::Value* value) {
    return value != nullptr && value->IsArray() && value->Size() > 0;
}

// A text must be a known enum name and an integer a known enum value. Any other kind of value, a
// missing one included, names no command.
bool NamesACommand(const platform::json::Value* command) {
    if (command == nullptr) {
        return false;
    }
    const auto& commands = platform::reflect::Registry::GetEnum<config::RemoteActionsControlCommand>();
    if (command->IsString()) {
        return commands.ValueOf(command->AsString()).has_value();
    }
    if (command->GetKind() == platform::json::Value::Kind::Int) {
        return commands.NameOf(command->AsInt64()) != nullptr;
    }
    return false;
}

// The level a data element names, as a text or a number with nothing else.
std::optional<std::int32_t> LevelOf(const platform::json::Value& element) {
    // Both kinds go through one text parse, so 12 and " +12 " both give 12, while "12.5" is
    // refused because parsing stops at the dot.
    std::string text;
    if (element.IsString()) {
        text = element.AsString();
    } else if (element.IsNumber()) {
        text = element.NumberText();
    } else {
        return std::nullopt;
    }
    std::size_t first = 0;
    std::size_t last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t')) {
        ++first;
    }
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t')) {
        --last;
    }
    // std::from_chars accepts a minus sign but no plus sign, so a plus has to be stepped over
    // first.
    if (first < last && text[first] == '+') {
        ++first;
    }
    std::int32_t level = 0;
    const char* begin = text.data() + first;
    const char* end = text.data() + last;
    const auto [stop, error] = std::from_chars(begin, end, level);
    // Refuses an empty text, a number outside the 32-bit range such as 3000000000, and trailing
    // characters.
    if (begin == end || error != std::errc() || stop != end) {
        return std::nullopt;
    }
    return level;
}

}  // namespace

RemoteActionsControlService::RemoteActionsControlService(
    const config::FirebaseRemoteConfigsService& remoteConfigsService,
    IUserDataProxy<RemoteActionsControlData>& remoteActionsControlData)
    : remoteConfigsService_(remoteConfigsService), remoteActionsControlData_(remoteActionsControlData) {}

// The subscription captures this, so it must end before the members go.
RemoteActionsControlService::~RemoteActionsControlService() {
    Dispose();
}

void RemoteActionsControlService::Initialize() {
    if (initialized_) {
        return;
    }
    // Set before subscribing and not reset by Dispose, so a service that was disposed does not
    // subscribe again.
    initialized_ = true;
    userDeviceID_ = common::DeviceUniqueIdentifierManager::GetDeviceUniqueIdentifier();
    disposable_.Add(
        remoteConfigsService_.OnRemoteConfigUpdateStream().Subscribe([this](platform::reactive::Unit) {
            // The order matters: the check fills configs_ from the value just read, and
            // ExecuteCommands sees only configs_.
            UpdateConfigsCollectoin();
            if (!configsFound_) {
                return;
            }
            CheckValidConfigsCollection();
            ExecuteCommands();
        }));
}

void RemoteActionsControlService::Dispose() {
    disposable_.Clear();
}

std::string RemoteActionsControlService::GetRemoteActionsControlCaseCollectionSaveJson() const {
    return platform::json::ToJson(cases_);
}

void RemoteActionsControlService::SetRemoteActionsControlCaseCollectionSaveJson(const std::string& json) {
    // The text is parsed into a local first, so an exception leaves cases_ untouched. A result
    // without a value empties the list.
    try {
        std::optional<std::vector<RemoteActionsControlCase>> cases =
            platform::json::FromJson<std::vector<RemoteActionsControlCase>>(json);
        // The profile of the progress signed in to holds that progress's cases, none when it has none.
        cases_ = cases ? std::move(*cases) : std::vector<RemoteActionsControlCase>{};
    } catch (const std::exception& error) {
        RemoteActionsLog().Error("Exception for Deserialize List<RemoteActionsControlCase>: {}",
                                 error.what());
    }
}

// Starts from a clean state, so entries of an earlier value cannot linger. A missing value counts
// as found with no commands, as does one that is not an object, such as an array, though that is
// also reported. A value that fails to parse or is null leaves configsFound_ false, and nothing
// runs.
void RemoteActionsControlService::UpdateConfigsCollectoin() {
    configs_.clear();
    rawConfigs_ = platform::json::Value{};
    configsFound_ = false;
    const std::string key = config::RemoteActionsControlConfigsCollection::Name;
    config::RemoteValue value;
    if (!remoteConfigsService_.TryGetRemoteValue(key, value)) {
        // No commands for anyone.
        configsFound_ = true;
        rawConfigs_ = platform::json::Value::MakeObject();
        return;
    }
    try {
        rawConfigs_ = platform::json::Parse(value.Text);
    } catch (const std::exception& error) {
        RemoteActionsLog().Error("The remote value {} cannot be read: {}", key, error.what());
        rawConfigs_ = platform::json::Value{};
    }
    if (rawConfigs_.IsNull()) {
        RemoteActionsLog().Error("MotivatedTrafficCompensationConfigs not found!");
        return;
    }
    if (!rawConfigs_.IsObject()) {
        RemoteActionsLog().Error("The remote value {} holds no commands by action id", key);
        rawConfigs_ = platform::json::Value::MakeObject();
    }
    configsFound_ = true;
}

// Rebuilds configs_ from rawConfigs_. The raw entry is tested before it is converted, so the
// report can name the id and the first thing wrong with it. A false result does not mean configs_
// is empty: with one bad entry out of three, the other two are there.
bool RemoteActionsControlService::CheckValidConfigsCollection() {
    configs_.clear();
    std::string report;
    if (!rawConfigs_.IsObject()) {
        return true;
    }
    for (const auto& [id, entry] : rawConfigs_.Members()) {
        if (!entry.IsObject()) {
            report += "Config for key " + id + " is null!\n";
            continue;
        }
        if (!NamesACommand(entry.Find("command"))) {
            report += "In config for key " + id + " commandName is not correct!\n";
            continue;
        }
        if (!IsNonEmptyList(entry.Find("userIds"))) {
            report += "In config for key " + id + " userIds is not set!\n";
            continue;
        }
        if (!IsNonEmptyList(entry.Find("data"))) {
            report += "In config for key " + id + " data is not set!\n";
            continue;
        }
        try {
            std::optional<config::RemoteActionsControlConfig> read =
                platform::json::FromDom<config::RemoteActionsControlConfig>(entry);
            if (read) {
                configs_.insert_or_assign(id, std::move(*read));
            }
        } catch (const std::exception& error) {
            report += "Config for key " + id + " cannot be read: " + error.what() + "\n";
        }
    }
    if (report.empty()) {
        return true;
    }
    // Only the entries named here are skipped; the others still run.
    RemoteActionsLog().Error("In RemoteActionsControl invalid configs: \n{}", report);
    return false;
}

std::vector<std::string> RemoteActionsControlService::GetUncompliteActionIDs() const {
    std::vector<std::string> ids;
    const auto& completed = remoteActionsControlData_.ReadOnly().CompletedCommandIDs();
    for (const auto& [id, config] : configs_) {
        bool forThisDevice = false;
        for (const std::string& userId : config.UserIds) {
            // The match is exact, and an id listed twice for this device still adds the command
            // once.
            forThisDevice = forThisDevice || userId == userDeviceID_;
        }
        if (forThisDevice && completed.count(id) == 0) {
            ids.push_back(id);
        }
    }
    return ids;
}

void RemoteActionsControlService::ExecuteCommands() {
    // Outside the main mode nothing is marked as completed, so the commands stay pending for a
    // later call.
    if (!configsFound_ || !common::CurrentEvent::IsMainMode()) {
        return;
    }
    bool anyRan = false;
    // The ids are a separate list, so inserting into the completed set below does not disturb the
    // loop. They are keys of configs_, which is why the lookup is not checked; configs_ must not
    // be refilled while the loop runs, not even by a subscriber.
    for (const std::string& id : GetUncompliteActionIDs()) {
        if (configs_.find(id)->second.CommandName !=
            config::RemoteActionsControlCommand::SendMarketingEvents) {
            // The id is not marked, so the command is tried again, with this warning, on the next
            // run.
            RemoteActionsLog().Warning("Try sent unknown command!");
            continue;
        }
        SendMarketingEvents(id);
        // Marked even when some of its levels could not be read, so an entry changed later under
        // the same id does not run again here.
        remoteActionsControlData_.ReadWrite().CompletedCommandIDs.insert(id);
        anyRan = true;
    }
    // One save and one notification cover the whole run, however many commands it held.
    if (anyRan) {
        remoteActionsControlData_.RequestSave();
        commandsCompleted_.OnNext(platform::reactive::Unit{});
    }
}

void RemoteActionsControlService::SendMarketingEvents(const std::string& actionID) {
    const auto found = configs_.find(actionID);
    if (found == configs_.end()) {
        return;
    }
    // Each element stands alone: data of 5, "7" and "x" announces 5 and 7, adds two cases and logs
    // one error.
    for (const platform::json::Value& element : found->second.DataList) {
        const std::optional<std::int32_t> level = LevelOf(element);
        if (!level) {
            RemoteActionsLog().Error("Marketing event has unknown data, not int level!");
            continue;
        }
        levelCompletionStream_.OnNext(*level);
        // The level is serialized on its own first, because a case holds its data as JSON text
        // inside a string.
        cases_.push_back(RemoteActionsControlCase{
            "SendMarketingEvents", platform::json::ToJson(RemoteActionsControlMarketingCaseData{*level})});
    }
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::RemoteActionsControlCase)
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::RemoteActionsControlMarketingCaseData)
