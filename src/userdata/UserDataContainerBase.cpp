/*
 * Loads, orders and saves a set of registered records. Loading goes through the registrations one
 * after another and notes for each whether its file was read, missing or lost; a failure costs
 * that record its data but does not stop the others. The parts are told once all records are in
 * place. The noted results later tell a real first start from a damaged file, and saving lets
 * subscribers act before the records are queued.
 */
#include "userdata/UserDataContainerBase.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <utility>

#include "common/ExceptionExtensions.h"
#include "platform/log/DebugLog.h"
#include "platform/log/Logger.h"
#include "userdata/RecordPart.h"

namespace tobrins::userdata {
namespace {

// A function-local static is built at the first call, so logging does not depend on the order in
// which static objects of different files are initialised.
const platform::log::FeatureLog& UserDataContainerBaseLog() {
    static const platform::log::FeatureLog log("UserData");
    return log;
}

}  // namespace

platform::task::Task<> UserDataContainerBase::LoadAsync() {
    std::vector<std::string> missing;
    for (Registration& registration : proxies_) {
        std::exception_ptr failure;
        // The try block covers a single record, so an exception from one file leaves the loop
        // running for the rest.
        try {
            co_await registration.proxy->LoadAsync();
        } catch (...) {
            failure = std::current_exception();
        }
        if (failure) {
            ReportLoadFailure(registration, failure);
            // Without the reset the game could go on with whatever the failed load left behind.
            // The continue below matters too: after an exception the saver's last outcome might
            // describe an earlier record.
            registration.resetToDefault();
            registration.loaded = Loaded::Lost;
            continue;
        }
        // The outcome is kept by the saver and not by the record, so it must be read here, before
        // the next load replaces it.
        switch (saver_.LastLoadOutcome()) {
            case UserDataSaver::LoadOutcome::Read:
                registration.loaded = Loaded::Read;
                break;
            case UserDataSaver::LoadOutcome::Missing:
                registration.loaded = Loaded::Missing;
                missing.push_back(FileNameOf(registration));
                break;
            case UserDataSaver::LoadOutcome::Replaced:
                registration.loaded = Loaded::Lost;
                break;
        }
    }
    // On a first start every record is missing: one line says so, the names are for debugging.
    if (!missing.empty()) {
        UserDataContainerBaseLog().Log(
            "{} of {} records have no saved file yet and start from their defaults", missing.size(),
            proxies_.size());
        if (platform::log::DebugLog::IsEnabled()) {
            std::string names;
            for (const std::string& name : missing) {
                names += names.empty() ? name : ", " + name;
            }
            platform::log::DebugLog::Write("UserData> Started from defaults: {}", names);
        }
    }
    // Runs after the whole loop, so a part may rely on records that were loaded later than its
    // own. An exception thrown here is not caught and leaves LoadAsync().
    for (RecordPart* part : parts_) {
        part->AfterLoad();
    }
}

bool UserDataContainerBase::WasLostAmongReadRecords(const ISaveLoadProxy& proxy) const {
    bool lost = false;
    bool othersRead = false;
    for (const Registration& registration : proxies_) {
        if (registration.proxy.get() == &proxy) {
            lost = registration.loaded == Loaded::Lost;
        } else {
            othersRead = othersRead || registration.loaded == Loaded::Read;
        }
    }
    // A lost record beside one that was read means damage, not a first start. If the others are
    // all missing, or the proxy is not registered here, the answer is false.
    return lost && othersRead;
}

void UserDataContainerBase::ArrangeRecords(const std::vector<std::type_index>& order) {
    std::vector<Registration> arranged;
    arranged.reserve(proxies_.size());
    for (const std::type_index& type : order) {
        const auto found =
            std::find_if(proxies_.begin(), proxies_.end(), [&type](const Registration& registration) {
                // An entry already moved out has a null proxy and is passed over, which is how a
                // type named twice ends in the exception below.
                return registration.proxy != nullptr && registration.type == type;
            });
        if (found == proxies_.end()) {
            throw std::logic_error(std::string("No record of this container, or one named twice: ") +
                                   type.name());
        }
        arranged.push_back(std::move(*found));
    }
    // Records not named in the order follow in their previous sequence: A, B, C arranged by {C}
    // becomes C, A, B. Just the pointers move, so references to the proxies stay valid.
    for (Registration& registration : proxies_) {
        if (registration.proxy != nullptr) {
            arranged.push_back(std::move(registration));
        }
    }
    proxies_ = std::move(arranged);
}

void UserDataContainerBase::RequestSave() {
    // Subscribers come first so that what they still write into the records is there when the
    // saves are requested.
    beforeSave_.OnNext(platform::reactive::Unit{});
    for (const Registration& registration : proxies_) {
        registration.proxy->RequestSave();
    }
}

void UserDataContainerBase::ForceSave() {
    RequestSave();
    saver_.SaveBuffer();
}

// This just writes the warning; holding back the starting values is up to the caller.
void UserDataContainerBase::NoteFirstEnterKept(const std::string& fileName) {
    UserDataContainerBaseLog().Warning(
        "\"{}\" could not be used, but other records of its place were read: this is no first "
        "start, and the starting values are not applied",
        fileName);
}

std::string UserDataContainerBase::FileNameOf(const Registration& registration) {
    try {
        // After a failed load even asking for the record may throw, and an exception here would
        // break off the loading of the remaining records.
        return registration.proxy->SaveData()->FileName();
    } catch (...) {
        // The report goes out all the same.
        return "a record";
    }
}

void UserDataContainerBase::ReportLoadFailure(const Registration& registration, std::exception_ptr failure) {
    const std::string fileName = FileNameOf(registration);
    UserDataContainerBaseLog().Error("\"{}\" could not be loaded; the game goes on with its defaults: {}",
                                     fileName, platform::log::DescribeException(failure));
    common::ExceptionExtensions::LogTobrinsException(failure);
}

}  // namespace tobrins::userdata
