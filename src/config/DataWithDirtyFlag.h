#pragma once

#include "platform/reflect/ExternType.h"

#include "platform/reflect/TypeBuilder.h"

namespace tobrins::config {

// The change mark most saved records carry: set when a record is handed out for writing, cleared
// when the saver takes it. It is never part of the saved text.
class DataWithDirtyFlag {
public:
    virtual ~DataWithDirtyFlag() = default;

    virtual bool IsDirty() const { return isDirty_; }
    virtual void SetIsDirty(bool value) { isDirty_ = value; }

    // Nothing of it is written; a record may still name it as a base.
    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<DataWithDirtyFlag>& type) {
        type.Name("DataWithDirtyFlag");
    }

protected:
    DataWithDirtyFlag() = default;
    DataWithDirtyFlag(const DataWithDirtyFlag&) = default;
    DataWithDirtyFlag(DataWithDirtyFlag&&) = default;
    DataWithDirtyFlag& operator=(const DataWithDirtyFlag&) = default;
    DataWithDirtyFlag& operator=(DataWithDirtyFlag&&) = default;

private:
    bool isDirty_ = false;
};

}  // namespace tobrins::config

TOBRINS_REFLECT_EXTERN(tobrins::config::DataWithDirtyFlag)
