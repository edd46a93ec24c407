#pragma once

#include <string_view>

#include "common/AddressablesServiceBase.h"
#include "common/LocaleData.h"
#include "common/LocaleDataReader.h"
#include "platform/task/Task.h"

namespace tobrins::common {

// The base is instantiated once, in this class's own unit.
extern template class AddressablesServiceBase<LocaleData>;

// Loads the string table "Localisation" of the content and makes it the current one, in place of
// the table the application carries.
class AddressablesLocalizationService final : public AddressablesServiceBase<LocaleData> {
public:
    AddressablesLocalizationService();
    ~AddressablesLocalizationService() override;

    std::string_view AssetName() const override { return "Localisation"; }

    platform::task::Task<> Initialize() override;

    // Builds the string tables again from the loaded table; a failure keeps the previous ones.
    void ReinitializeLocalization();

protected:
    std::string_view ServiceName() const override { return "AddressablesLocalizationService"; }
};

}  // namespace tobrins::common
