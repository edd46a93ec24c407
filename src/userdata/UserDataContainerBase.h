#pragma once

#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/task/Task.h"
#include "userdata/ISaveLoadProxy.h"
#include "userdata/IUserDataSaving.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

class RecordPart;

// Holds one proxy per saved record, loads them in the order they were registered and passes save
// requests to all of them in that order.
//
// A record that cannot be loaded does not stop the others: it is reported and replaced by a new
// record with its defaults, so after a load every record is a fresh one, and none is left over
// from before (after a change of mode, a record of the old mode would otherwise be written into
// the new mode's directory).
//
// The proxies are registered by the container's parts (RecordPart), one per feature; after every
// load each part repairs its own records, in the order the parts were made. The container may set
// the order of the records across its parts (ArrangeRecords).
class UserDataContainerBase : public IUserDataSaving {
public:
    explicit UserDataContainerBase(UserDataSaver& saver) : saver_(saver) {}
    ~UserDataContainerBase() override = default;
    UserDataContainerBase(const UserDataContainerBase&) = delete;
    UserDataContainerBase& operator=(const UserDataContainerBase&) = delete;

    // The current record of the first proxy that holds one of this type.
    template <typename TData>
    bool TryGetData(std::shared_ptr<TData>& data) const {
        for (const Registration& registration : proxies_) {
            if (auto found = std::dynamic_pointer_cast<TData>(registration.proxy->SaveData())) {
                data = std::move(found);
                return true;
            }
        }
        return false;
    }

    // True when the last load found the file of the first record of this type but could not use
    // it: the record holds defaults that say nothing of the player's progress.
    template <typename TData>
    bool WasDataUnreadable() const {
        for (const Registration& registration : proxies_) {
            if (std::dynamic_pointer_cast<TData>(registration.proxy->SaveData())) {
                return registration.loaded == Loaded::Lost;
            }
        }
        return false;
    }

    // Loads every record, one after another in registration order, then runs each part's repairs.
    platform::task::Task<> LoadAsync();

    // Announces the save on BeforeSaveStream, then hands every dirty record to the saver's buffer.
    void RequestSave() override;
    // RequestSave, then the saver writes its whole buffer now (which may hold records of others).
    void ForceSave() override;

    platform::reactive::Observable<platform::reactive::Unit> BeforeSaveStream() const {
        return beforeSave_.AsObservable();
    }

protected:
    // Registers a proxy over a new default record; the container owns it for its whole life.
    template <typename TData, typename TReadOnly = ReadOnlyViewOf<TData>>
    UserDataProxy<TData, TReadOnly>& CreateProxy() {
        auto proxy = std::make_unique<UserDataProxy<TData, TReadOnly>>(saver_);
        UserDataProxy<TData, TReadOnly>& created = *proxy;
        proxies_.push_back(Registration{std::move(proxy), std::type_index(typeid(TData)),
                                        [&created] {
                                            // Left unmarked: the file it stands for could not be
                                            // read, so only a later change may write over it.
                                            created.SetReadWrite(TData{});
                                            created.SaveData()->SetIsDirty(false);
                                        },
                                        Loaded::Missing});
        return created;
    }

    // Loads and saves the records of these types in this order, each record of another type after
    // them in the order of registration. A type given that no proxy holds, or given twice, is a
    // mistake of the container and throws std::logic_error.
    template <typename... TData>
    void ArrangeRecords() {
        ArrangeRecords({std::type_index(typeid(TData))...});
    }

    UserDataSaver& Saver() const { return saver_; }
    // The container as its base, for the parts it derives from: `*this` would match each part's
    // copy constructor as well.
    UserDataContainerBase& Records() { return *this; }

    // True when the last load could not use the proxy's file (unreadable or unusable) while another
    // record of this container was read from its file: the defaults it now holds do not mean that
    // the player never got this far.
    bool WasLostAmongReadRecords(const ISaveLoadProxy& proxy) const;
    // For a first-enter record so lost: it is marked as no first start, so the starting values are
    // not written over the player's own. True when it was.
    template <typename TFirstEnter>
    bool KeepFirstEnterOfPlayedProgress(UserDataProxy<TFirstEnter>& firstEnter) {
        if (!firstEnter.ReadOnly().IsFirstEnter() || !WasLostAmongReadRecords(firstEnter)) {
            return false;
        }
        NoteFirstEnterKept(firstEnter.SaveData()->FileName());
        firstEnter.ReadWrite().IsFirstEnter = false;
        return true;
    }

private:
    friend class RecordPart;

    enum class Loaded { Read, Missing, Lost };

    struct Registration {
        std::unique_ptr<ISaveLoadProxy> proxy;
        std::type_index type;
        std::function<void()> resetToDefault;
        Loaded loaded = Loaded::Missing;
    };

    void ArrangeRecords(const std::vector<std::type_index>& order);
    static void ReportLoadFailure(const Registration& registration, std::exception_ptr failure);
    static std::string FileNameOf(const Registration& registration);
    static void NoteFirstEnterKept(const std::string& fileName);

    UserDataSaver& saver_;
    platform::reactive::Subject<platform::reactive::Unit> beforeSave_;
    std::vector<Registration> proxies_;
    std::vector<RecordPart*> parts_;
};

}  // namespace tobrins::userdata
