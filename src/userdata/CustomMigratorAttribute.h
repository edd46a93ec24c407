#pragma once

namespace tobrins::userdata {

class MigrationTypeInfo;

// Names a second type whose migration steps count as steps of the described type, next to the
// type's own. A type carries it at most once: `type.With(CustomMigratorAttribute::Of<Steps>())`
// in its DescribeMigration.
struct CustomMigratorAttribute {
    const MigrationTypeInfo* MigratorType = nullptr;

    template <typename M>
    static CustomMigratorAttribute Of();
};

}  // namespace tobrins::userdata
