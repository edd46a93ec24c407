#pragma once

#include "userdata/UserDataReadOnly.h"

namespace tobrins::userdata {

// How features reach a saved record. Read through ReadOnly(); change through ReadWrite(), which
// marks the record for the next save even when nothing is changed. The record and view objects
// behind a proxy are replaced at every load: keep the proxy, never a record or view reference
// across a load.
template <typename TData, typename TReadOnly = ReadOnlyViewOf<TData>>
class IUserDataProxy {
public:
    virtual ~IUserDataProxy() = default;

    // Marks the record dirty and returns it for reading and changing.
    virtual TData& ReadWrite() = 0;
    // Replaces the record (the old object is no longer reachable through the proxy) and marks the
    // new one dirty.
    virtual void SetReadWrite(TData record) = 0;
    virtual const TReadOnly& ReadOnly() const = 0;
    // A buffered write within the next save tick; a record that is not dirty is not written.
    virtual void RequestSave() = 0;
    // RequestSave, then the saver writes everything it holds now.
    virtual void ForceSave() = 0;
    // Marks the record dirty without handing it out.
    virtual void ForceIsDirty() = 0;
};

}  // namespace tobrins::userdata
