/*
 * Translates card kinds into shafts and into names for analytics. The shaft table holds manager
 * cards only, so a lookup for another kind, such as Dynamite, finds no entry. Names come from the
 * enum's reflected description, not from a table kept here.
 */
#include "common/CardTypeExtensions.h"

#include <cstdint>
#include <string>

#include "common/CardTypeReflection.h"
#include "platform/reflect/Registry.h"

namespace tobrins::common {

// Built on the first call and then shared by reference. The pairs are spelled out because the
// numbers do not run in step: the fifteenth manager is 14 but the sixteenth is 29.
const std::map<CardType, ShaftType>& CardTypeExtensions::CardToShaft() {
    static const std::map<CardType, ShaftType> map{
        {CardType::FirstShaftManager, ShaftType::First},
        {CardType::SecondShaftManager, ShaftType::Second},
        {CardType::ThirdShaftManager, ShaftType::Third},
        {CardType::FourthShaftManager, ShaftType::Fourth},
        {CardType::FifthShaftManager, ShaftType::Fifth},
        {CardType::SixthShaftManager, ShaftType::Sixth},
        {CardType::SeventhShaftManager, ShaftType::Seventh},
        {CardType::EighthShaftManager, ShaftType::Eighth},
        {CardType::NinthShaftManager, ShaftType::Ninth},
        {CardType::TenthShaftManager, ShaftType::Tenth},
        {CardType::EleventhShaftManager, ShaftType::Eleventh},
        {CardType::TwelfthShaftManager, ShaftType::Twelfth},
        {CardType::ThirteenthShaftManager, ShaftType::Thirteenth},
        {CardType::FourteenthShaftManager, ShaftType::Fourteenth},
        {CardType::FifteenthShaftManager, ShaftType::Fifteenth},
        {CardType::SmithyManager, ShaftType::Smithy},
        {CardType::SixteenthShaftManager, ShaftType::Sixteenth},
        {CardType::SeventeenthShaftManager, ShaftType::Seventeenth},
    };
    return map;
}

std::string CardTypeExtensions::ToAnalyticsName(CardType type) {
    // The member names are those the configs write.
    const auto value = static_cast<std::int64_t>(type);
    // Null for a value with no described member; the number then stands in, so 99 would give
    // "99Rune".
    const std::string* name = platform::reflect::Registry::GetEnum<CardType>().NameOf(value);
    return (name != nullptr ? *name : std::to_string(value)) + "Rune";
}

}  // namespace tobrins::common
