#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>

#include "platform/task/Task.h"

namespace tobrins::userdata {

class IUserDataSaver;

// When the game was first started on this device, kept in "installTime.json" in the global save
// directory so that every mode shares it. Despite the name the file holds one line: the install
// time in Unix seconds of the game clock.
class InstallTimeService {
public:
    // A read-only view for the services that only report the install time.
    class ReadOnly {
    public:
        explicit ReadOnly(const InstallTimeService& service) : service_(&service) {}
        std::int64_t InstallTimeUtc() const { return service_->InstallTimeUtc(); }
        std::chrono::seconds TimeSinceInstall() const { return service_->TimeSinceInstall(); }
        friend bool operator==(const ReadOnly&, const ReadOnly&) = default;

    private:
        const InstallTimeService* service_;
    };

    explicit InstallTimeService(IUserDataSaver& userDataSaver);
    InstallTimeService(const InstallTimeService&) = delete;
    InstallTimeService& operator=(const InstallTimeService&) = delete;

    // Needs the game clock synchronised first: a first start stamps the install with it.
    platform::task::Task<> Initialize();
    // Reads the file again (a restored progress may have replaced it), or creates it. A file that
    // cannot be read or holds no number is kept aside and a new one is created, as on a first
    // start. A new file that cannot be written (a full disk) is logged, and the time holds for this
    // run.
    platform::task::Task<> Reload();

    // 0 until loaded.
    std::int64_t InstallTimeUtc() const { return installTimeUtc_; }
    // The install time an earlier start saved, read now without creating the file (the clock's
    // synchronisation checks the server's time against it before this service starts); nothing on
    // a first start or when the file holds no number.
    std::optional<std::int64_t> ReadSavedInstallTimeUtc() const;
    // By the device clock, so negative when the device clock is behind the install time.
    std::chrono::seconds TimeSinceInstall() const;
    std::filesystem::path InstallTimeFilePath() const;

    ReadOnly AsReadOnly() const { return ReadOnly(*this); }

private:
    void Create();

    IUserDataSaver& userDataSaver_;
    std::int64_t installTimeUtc_ = 0;
};

}  // namespace tobrins::userdata
