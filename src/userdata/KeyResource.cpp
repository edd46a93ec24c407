#include "userdata/KeyResource.h"

#include "userdata/UserDataProxy.h"

#include "platform/reflect/InstantiateType.h"

#include <limits>
#include <stdexcept>
#include <string>

namespace tobrins::userdata {

KeyResource::BigInteger& KeyResource::Entry(std::int32_t levelNumber) {
    auto found = KeysByLevel.find(levelNumber);
    if (found == KeysByLevel.end()) {
        found = KeysByLevel.insert_or_assign(levelNumber, BigInteger(0)).first;
    }
    return found->second;
}

void KeyResource::IncrementWithRedrawByLevel(const BigInteger& amount, std::int32_t levelIndex,
                                             bool withSound) {
    BigInteger& entry = Entry(levelIndex + 1);
    entry = BigInteger::Max(entry + amount, BigInteger(0));
    IncrementWithRedraw(amount, withSound);
}

std::int32_t KeyResource::GetSumOfCollectedKeysToLevel(std::int32_t levelIndex) const {
    std::int64_t sum = 0;
    for (const auto& [levelNumber, keys] : KeysByLevel) {
        if (levelNumber > static_cast<std::int64_t>(levelIndex) + 1) {
            continue;
        }
        if (!keys.FitsInt32()) {
            throw std::overflow_error("The keys of level " + std::to_string(levelNumber) +
                                      " do not fit 32 bits: " + keys.ToString());
        }
        sum += keys.ToInt32();
        if (sum > std::numeric_limits<std::int32_t>::max() ||
            sum < std::numeric_limits<std::int32_t>::min()) {
            throw std::overflow_error("The sum of the collected keys does not fit 32 bits");
        }
    }
    return static_cast<std::int32_t>(sum);
}

bool KeyResource::Migrate() {
    try {
        BigInteger& first = Entry(FirstLevelNumber);
        if (Value() > 0 && first == 0) {
            first = Value();
            IsAlreadyMigrate = true;
            return true;
        }
        return false;
    } catch (...) {
        // A failed migration leaves the keys where they were; it is tried again at the next start.
        return false;
    }
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::KeyResource)

// Its proxy, once for the program (its header declares it extern).
template class tobrins::userdata::UserDataProxy<tobrins::userdata::KeyResource>;
