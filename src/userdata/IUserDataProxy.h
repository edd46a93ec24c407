#pragma once

namespace tobrins::userdata {

// The one way to a saved record: read through ReadOnly; change through ReadWrite, which marks the
// record for saving.
template <typename TData, typename TReadOnly = TData>
class IUserDataProxy {
public:
    virtual ~IUserDataProxy() = default;

    virtual const TReadOnly& ReadOnly() const = 0;
    virtual TData& ReadWrite() = 0;
    // Saves at once instead of with the next buffered save.
    virtual void ForceSave() = 0;
};

}  // namespace tobrins::userdata
