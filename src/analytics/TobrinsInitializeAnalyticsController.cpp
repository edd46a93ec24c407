/*
 * Starts the early analytics back ends and passes them events, error reports and logged errors.
 * Initialize first loads the saved start-up record, whose profile id kind the factory needs, then
 * builds the modules, awaits their starts and hooks into the log last. The module map ties the
 * rest together: SendEvent, ReportError and the log handler reach whatever it holds, so before
 * Initialize they reach no back end. A failing back end is logged or dropped at each of these
 * steps, so that the others still get their turn.
 */
#include "analytics/TobrinsInitializeAnalyticsController.h"

#include <chrono>
#include <exception>
#include <fstream>
#include <sstream>
#include <system_error>
#include <vector>

#include <fmt/format.h>

#include "analytics/AnalyticsAdaptersFactory.h"
#include "analytics/AnalyticsPrivacy.h"
#include "analytics/AppMetricaAnalyticsAdapter.h"
#include "analytics/ICommonFieldsFiller.h"
#include "analytics/IErrorAnalytics.h"
#include "platform/device/AtomicFile.h"
#include "platform/json/Json.h"

namespace tobrins::analytics {

namespace {

// The static is made on first use, so it does not depend on the order in which globals are
// initialized.
const platform::log::FeatureLog& InitializeAnalyticsLog() {
    static const platform::log::FeatureLog log("InitializeAnalytics");
    return log;
}

}  // namespace

// The filler and the factory are kept as plain pointers and not owned, so both must outlive this
// object.
TobrinsInitializeAnalyticsController::TobrinsInitializeAnalyticsController(
    ICommonFieldsFiller& commonFields, AnalyticsAdaptersFactory& factory, std::filesystem::path saveDirectory,
    std::string applicationVersion)
    : commonFields_(&commonFields),
      factory_(&factory),
      dataPath_(std::move(saveDirectory) / InitializeAnalyticsDataFile),
      applicationVersion_(std::move(applicationVersion)) {}

// The log handler captures this object, so it has to be removed before the members it uses are
// destroyed.
TobrinsInitializeAnalyticsController::~TobrinsInitializeAnalyticsController() {
    Dispose();
}

platform::task::Task<> TobrinsInitializeAnalyticsController::Initialize(
    std::shared_ptr<const InitialAnalyticsArguments> arguments) {
    config_ = arguments != nullptr ? arguments->Config : nullptr;
    // A default-made controller stops here, before any file is touched, since its data path is
    // empty.
    if (factory_ == nullptr) {
        co_return;
    }
    // Loading comes before the check of the configuration, so a start without one is still
    // counted. It must also precede Build, because it gives the factory the profile id kind.
    LoadInitializeAnalyticsData();
    if (config_ == nullptr) {
        co_return;
    }
    for (const common::AnalyticsName name : config_->OnInitializeEnabledAnalytics) {
        // Adjust is passed over here even when the configuration lists it.
        if (name == common::AnalyticsName::Adjust) {
            continue;
        }
        modules_.insert_or_assign(name, factory_->Build(name));
    }
    // The tasks are collected with their own copies of the names. The loop that awaits them can
    // then erase from the module map without disturbing its own iteration.
    std::vector<std::pair<common::AnalyticsName, platform::task::Task<>>> starts;
    for (auto& [name, module] : modules_) {
        starts.emplace_back(name, module->Initialize());
    }
    for (auto& [name, start] : starts) {
        std::exception_ptr failure;
        try {
            co_await std::move(start);
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            // Analytics must never hold the game back: the run goes on without that back end.
            InitializeAnalyticsLog().Warning("{} did not start and is left out: {}", NameOf(name),
                                             platform::log::DescribeException(failure));
            if (auto found = modules_.find(name); found != modules_.end()) {
                found->second->Dispose();
                modules_.erase(name);
            }
        }
    }
    // Zero means that no handler is registered, so a second Initialize does not add another.
    // Coming after the awaits, the handler does not see errors logged while the modules were
    // starting.
    if (logHandler_ == 0) {
        logHandler_ = platform::log::Logger::AddHandler(
            [this](const platform::log::LogMessage& message) { HandleLogMessageReceived(message); });
    }
}

// Reads the record or makes a fresh one, then counts this start. The count is per application
// version: a stored 4 becomes 5 under the same version, but 0 when the version differs, so the
// first start after an update is number 0.
void TobrinsInitializeAnalyticsController::LoadInitializeAnalyticsData() {
    std::error_code error;
    // With an error code the check does not throw; if it fails it gives false, and the code goes
    // on as if there were no file.
    bool exists = std::filesystem::exists(dataPath_, error);
    if (exists) {
        std::string text;
        bool read = false;
        {
            // The inner scope closes the stream before the rename below, which some systems refuse
            // for an open file.
            std::ifstream file(dataPath_, std::ios::binary);
            if (file) {
                std::ostringstream contents;
                contents << file.rdbuf();
                text = contents.str();
                // Only a real read error counts here. An empty file passes as read, and its empty
                // text goes to Parse.
                read = !file.bad();
            }
        }
        try {
            // Throwing here sends an unreadable file down the same path as one that does not
            // parse.
            if (!read) {
                throw std::runtime_error("the file cannot be read");
            }
            AnalyticsData = InitAnalyticsData::Parse(text);
        } catch (const std::exception& failure) {
            const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                                   std::chrono::system_clock::now().time_since_epoch())
                                   .count();
            std::filesystem::path aside = dataPath_;
            // The suffix is appended to the file name itself, as in
            // "initAnalytics.json.broken-1700000000"; the slash operator would have made it a
            // child path.
            aside += fmt::format(".broken-{}", stamp);
            std::filesystem::rename(dataPath_, aside, error);
            InitializeAnalyticsLog().Warning("{} is unreadable ({}); it is kept as {} and started anew",
                                             dataPath_.string(), failure.what(), aside.filename().string());
            exists = false;
        }
    }
    // Reached both without a file and after a broken one. The record is reset in full, so nothing
    // from an earlier load remains in it.
    if (!exists) {
        AnalyticsData = InitAnalyticsData{};
        AnalyticsData.AppMetricaIdType = AppMetricaProfileIdType::UseExternalId;
        WriteInitializeAnalyticsData();
    }
    // The kind the first start chose holds for every later start of the install.
    factory_->SetAppMetricaProfileIdType(AnalyticsData.AppMetricaIdType);
    ++AnalyticsData.InitializationCount;
    if (AnalyticsData.PreviousVersion != applicationVersion_) {
        AnalyticsData.InitializationCount = 0;
        AnalyticsData.PreviousVersion = applicationVersion_;
    }
    WriteInitializeAnalyticsData();
}

// A failed write is only logged; the run goes on with the record in memory.
void TobrinsInitializeAnalyticsController::WriteInitializeAnalyticsData() const {
    std::error_code error;
    if (!platform::device::AtomicFile::Write(dataPath_, AnalyticsData.ToJson(), &error)) {
        InitializeAnalyticsLog().Warning("{} cannot be written: {}", dataPath_.string(), error.message());
    }
}

// Without a filler the event ends in the log, ahead of the collection check. Otherwise the common
// fields are filled in once on a copy, so the caller's event stays unchanged and the modules get
// the same values.
void TobrinsInitializeAnalyticsController::SendEvent(const AnalyticsEventInfo& eventInfo) {
    if (commonFields_ == nullptr) {
        platform::log::Logger::Log("Analytics> {} {}", eventInfo.Name, eventInfo.ToString());
        return;
    }
    if (!AnalyticsPrivacy::MayCollect()) {
        return;
    }
    AnalyticsEventInfo filled = eventInfo;
    commonFields_->FillCommonFields(filled);
    // The loop runs over a copy of the map, so a change to modules_ during a module's call cannot
    // invalidate it.
    const Modules modules = modules_;
    for (const auto& [name, module] : modules) {
        try {
            module->SendEvent(filled);
        } catch (...) {
            InitializeAnalyticsLog().Warning("{} failed to take {}: {}", NameOf(name), filled.Name,
                                             platform::log::DescribeException(std::current_exception()));
        }
    }
}

void TobrinsInitializeAnalyticsController::ReportError(const std::string& group, const std::string& reason,
                                                       const std::string& stackTrace) {
    if (!AnalyticsPrivacy::MayCollect()) {
        return;
    }
    const Modules modules = modules_;
    for (const auto& [name, module] : modules) {
        // Error reporting is an optional interface, and modules that do not implement it are
        // skipped.
        auto* errors = dynamic_cast<IErrorAnalytics*>(module.get());
        if (errors == nullptr) {
            continue;
        }
        common::ErrorData error;
        error.Group = group;
        error.Reason = reason;
        error.StackTrace = stackTrace;
        try {
            errors->ReportError(error);
        } catch (...) {
            InitializeAnalyticsLog().Warning("{} failed to take an error report: {}", NameOf(name),
                                             platform::log::DescribeException(std::current_exception()));
        }
    }
}

// Passes a logged error to the first AppMetrica adapter in the map and then stops. Without such an
// adapter the message is dropped.
void TobrinsInitializeAnalyticsController::HandleLogMessageReceived(
    const platform::log::LogMessage& message) {
    if (message.level != platform::log::LogLevel::Error) {
        return;
    }
    // The level is checked first, so messages below an error do not reach the threshold check.
    if (logErrorInfoProvider_.IsThresholdReached(message.text)) {
        return;
    }
    const std::string condition = logErrorInfoProvider_.GetLogCategory(message.text);
    for (const auto& [name, module] : modules_) {
        if (auto* metrics = dynamic_cast<AppMetricaAnalyticsAdapter*>(module.get())) {
            // The failure is dropped without a log line, since a message logged here could lead
            // back into this handler.
            try {
                metrics->HandleLogError(condition, message.details);
            } catch (...) {
            }
            return;
        }
    }
}

// Undoes only the log hook: the modules stay in the map and can still take events. Resetting the
// id makes a second call harmless and lets Initialize register again.
void TobrinsInitializeAnalyticsController::Dispose() {
    if (logHandler_ != 0) {
        platform::log::Logger::RemoveHandler(logHandler_);
        logHandler_ = 0;
    }
}

// Goes through SendEvent, so the collection check and the common fields apply here too.
void TobrinsInitializeAnalyticsController::ProgressRestored(const std::string& phase,
                                                            const std::string& progress) {
    AnalyticsEventInfo info("progress_restored");
    info.Parameters.insert_or_assign("phase", platform::json::Value(phase));
    info.Parameters.insert_or_assign("progress", platform::json::Value(progress));
    SendEvent(info);
}

}  // namespace tobrins::analytics
