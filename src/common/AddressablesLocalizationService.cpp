#include "common/AddressablesLocalizationService.h"

#include "common/Locale.h"

namespace tobrins::common {

template class AddressablesServiceBase<LocaleData>;

AddressablesLocalizationService::AddressablesLocalizationService() = default;
AddressablesLocalizationService::~AddressablesLocalizationService() = default;

platform::task::Task<> AddressablesLocalizationService::Initialize() {
    co_await AddressablesServiceBase::Initialize();
    ReinitializeLocalization();
}

void AddressablesLocalizationService::ReinitializeLocalization() {
    if (Pack() == nullptr) {
        return;
    }
    try {
        Locale::Init(*Pack());
    } catch (...) {
        // The table already in place stays; the content's table is only an update of it.
    }
}

}  // namespace tobrins::common
