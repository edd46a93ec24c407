#pragma once

#include "userdata/UserDataContainerBase.h"
#include "userdata/UserDataProxy.h"

namespace tobrins::userdata {

// One feature's share of a container's records. The part registers its proxies with the container,
// which loads and saves them together with every other part's, and owns the repairs that concern
// only its own records. Those run after each load of the container, once every part's records have
// been read, so a repair may look at records registered after its own.
class RecordPart {
public:
    virtual ~RecordPart() = default;
    RecordPart(const RecordPart&) = delete;
    RecordPart& operator=(const RecordPart&) = delete;

protected:
    // The part is added to the container's parts; the container outlives it (it derives from it or
    // owns it).
    explicit RecordPart(UserDataContainerBase& container);

    // Registers a proxy over a new default record, loaded in the order of registration.
    template <typename TData, typename TReadOnly = ReadOnlyViewOf<TData>>
    UserDataProxy<TData, TReadOnly>& Register() {
        return container_.CreateProxy<TData, TReadOnly>();
    }

private:
    friend class UserDataContainerBase;

    // What older versions left wrong in the part's records, repaired after every load.
    virtual void AfterLoad() {}

    UserDataContainerBase& container_;
};

}  // namespace tobrins::userdata
