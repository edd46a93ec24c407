#pragma once

#include <exception>
#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "platform/json/Json.h"
#include "platform/reflect/Registry.h"
#include "server/IComparableData.h"
#include "server/ProfileComparerDiagnostics.h"
#include "userdata/UserDataContainerBase.h"
#include "userdata/UserDataElementInfo.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::server {

// The base of a comparer of one saved record R: it finds the local record in the containers and
// the same record in the server's profile, and the comparer says which value V of them counts. A
// record missing or unreadable on either side is logged and compared as R's default state, so a
// comparer always answers; a local one so replaced is reported (IsCurrentDataKnown), since its
// defaults do not mean the player never got further. Used once: every Compare reads both records
// again.
template <typename R, typename V>
class ProfileComparer : public IComparableData<V> {
public:
    using ElementPredicate = std::function<bool(const userdata::UserDataElementInfo&)>;

    // The containers are searched in order (the global one first, then the current mode's).
    ProfileComparer(std::vector<userdata::UserDataElementInfo> profile,
                    std::vector<const userdata::UserDataContainerBase*> containers)
        : profile_(std::move(profile)), containers_(std::move(containers)) {}

    int Compare(ProfileCompareData<V>& compared) override {
        InitializeDataForCompare();
        return Compare_InternalLogic(compared);
    }

    // False after a Compare whose local record could not be found or read: its local value is a
    // default that says nothing of the player's progress.
    bool IsCurrentDataKnown() const { return currentDataKnown_; }

protected:
    virtual void InitializeDataForCompare() {
        currentDataKnown_ = TryGetCurrentData(CurrentData);
        if (!currentDataKnown_) {
            CurrentData = std::make_shared<R>();
        }
        if (!TryGetRemoteData(*CurrentData, {}, RemoteData)) {
            RemoteData = std::make_shared<R>();
        }
    }

    // Fills the pair from CurrentData and RemoteData and gives the sign.
    virtual int Compare_InternalLogic(ProfileCompareData<V>& compared) = 0;

    virtual bool TryGetCurrentData(std::shared_ptr<R>& current) {
        for (const userdata::UserDataContainerBase* container : containers_) {
            std::shared_ptr<R> found;
            if (container != nullptr && container->TryGetData(found)) {
                if (container->template WasDataUnreadable<R>()) {
                    ProfileComparerDiagnostics::UnreadableLocalData(RecordTypeName(), ComparerName());
                    return false;
                }
                current = std::move(found);
                return true;
            }
        }
        ProfileComparerDiagnostics::NoLocalData(RecordTypeName(), ComparerName());
        return false;
    }

    // The server's record R: the first element the search pattern matches, read with the local
    // record's settings. An empty directory path means the local record's own directory.
    bool TryGetRemoteData(const R& current, const std::filesystem::path& customDirectoryPath,
                          std::shared_ptr<R>& remote) const {
        const std::filesystem::path directoryPath =
            customDirectoryPath.empty() ? current.DirectoryPath() : customDirectoryPath;
        const std::string directory = LastComponent(directoryPath);
        const ElementPredicate matches = GetSearchPattern(current, directoryPath);
        for (const userdata::UserDataElementInfo& element : profile_) {
            if (!matches(element)) {
                continue;
            }
            try {
                if (!element.Content.IsObject()) {
                    throw std::invalid_argument("a saved record is a JSON object");
                }
                auto record = std::make_shared<R>();
                platform::json::PopulateObject(element.Content, *record, current.SerializerSettings());
                remote = std::move(record);
                return true;
            } catch (const std::exception&) {
                ProfileComparerDiagnostics::UnreadableRemoteData(RecordTypeName(), current.FileName(),
                                                                 directory, ComparerName());
                return false;
            }
        }
        ProfileComparerDiagnostics::NoRemoteData(RecordTypeName(), current.FileName(), directory,
                                                 ComparerName());
        return false;
    }

    // A record of "Main" or an event folder matches by folder and file name; a global record by
    // file name among the elements outside those folders, whatever the sender's save root was called.
    ElementPredicate GetSearchPattern(const R& current, const std::filesystem::path& directoryPath) const {
        std::string directory = LastComponent(directoryPath);
        std::string name = current.FileName();
        if (userdata::UserDataSaver::IsCommonDirectory(directory)) {
            return [directory = std::move(directory),
                    name = std::move(name)](const userdata::UserDataElementInfo& e) {
                return e.Path == directory && e.FileName == name;
            };
        }
        return [name = std::move(name)](const userdata::UserDataElementInfo& e) {
            return !userdata::UserDataSaver::IsCommonDirectory(e.Path) && e.FileName == name;
        };
    }

    std::string ComparerName() const { return ProfileComparerDiagnostics::ShortTypeName(typeid(*this)); }
    static std::string RecordTypeName() { return platform::reflect::TypeInfoOf<R>().Name(); }

    static std::string LastComponent(const std::filesystem::path& path) {
        std::filesystem::path normal = path.lexically_normal();
        if (!normal.has_filename() && normal.has_parent_path()) {
            normal = normal.parent_path();
        }
        return normal.filename().string();
    }

    std::shared_ptr<R> CurrentData;
    std::shared_ptr<R> RemoteData;
    bool currentDataKnown_ = true;

private:
    std::vector<userdata::UserDataElementInfo> profile_;
    std::vector<const userdata::UserDataContainerBase*> containers_;
};

}  // namespace tobrins::server
