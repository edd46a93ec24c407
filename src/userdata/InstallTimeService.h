#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>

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
    // start. Fails when the new file cannot be written.
    platform::task::Task<> Reload();

    // 0 until loaded.
    std::int64_t InstallTimeUtc() const { return installTimeUtc_; }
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
