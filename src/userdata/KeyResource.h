#pragma once

#include "platform/reflect/ExternType.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "common/SoundType.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/SavedResource.h"
#include "userdata/UserDataProxy.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

// The keys of the live events, with the keys collected per level, a record of its own in the
// global directory. The total is what the events rate; the per-level entries tell how far into
// the event's levels they were collected.
class KeyResource final : public SavedResource {
public:
    using ReadOnly = ResourceBase::ReadOnly<KeyResource>;

    static constexpr std::int32_t FirstLevelNumber = 1;

    KeyResource() = default;
    KeyResource(KeyResource&&) = default;

    bool IsAlreadyMigrate = false;
    // By level number (level index + 1), in the order the levels were first reached.
    platform::json::OrderedMap<std::int32_t, BigInteger> KeysByLevel;

    // Adds the amount to the level's entry, which never goes below 0, and to the total.
    void IncrementWithRedrawByLevel(const BigInteger& amount, std::int32_t levelIndex, bool withSound);
    // The keys collected on the levels up to and including the level of levelIndex. Throws
    // std::overflow_error when an entry or the sum does not fit 32 bits.
    std::int32_t GetSumOfCollectedKeysToLevel(std::int32_t levelIndex) const;
    // Moves a total saved before keys were counted per level into the first level. True when it
    // did; it never changes the total.
    bool Migrate();

    std::filesystem::path DirectoryPath() const override { return UserDataSaver::GlobalDirectoryPath(); }
    std::string FileName() const override { return std::string(common::Constants::Paths::Data::KeyResource); }
    const platform::json::JsonSettings& SerializerSettings() const override {
        return common::GlobalSerializerSettings::Default();
    }

    std::string_view LocaleToken() const override { return "Keys"; }
    std::string_view IconName() const override { return "game.header-panel.icon.key"; }
    std::string_view FormatToken() const override { return "KeyFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::KeysReceived; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<KeyResource>& type) {
        type.Name("KeyResource")
            .Base<SavedResource>()
            .Field("IsAlreadyMigrate", &KeyResource::IsAlreadyMigrate, "alreadyMigrate")
            .Field("KeysByLevel", &KeyResource::KeysByLevel, "keysByLevel");
    }

private:
    BigInteger& Entry(std::int32_t levelNumber);
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::KeyResource)
// Its proxy is compiled once, in its own unit.
extern template class tobrins::userdata::UserDataProxy<tobrins::userdata::KeyResource>;
