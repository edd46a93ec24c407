#include "shop/IAPProduct.h"

#include "common/StringExtensions.h"
#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::shop {

float IAPProduct::PriceValue() const {
    double value = 0;
    if (!common::StringExtensions::TryGetInvariantFloatingValue(Price, value)) {
        platform::log::Logger::Error("Can't parse iap price. Price: '{}'", Price);
        return 0;
    }
    return static_cast<float>(value);
}

}  // namespace tobrins::shop

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::shop::IAPProduct)
