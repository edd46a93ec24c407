/*
 * Builds chest sprite keys by putting the look's name behind a fixed prefix, and copies the
 * saved-file names into strings that the caller owns.
 */
#include "common/Constants.h"

#include <fmt/format.h>

namespace tobrins::common {
namespace {

std::string ChestLookName(common::ChestVisualType id) {
    using common::ChestVisualType;
    // Without a default branch, compilers that warn about unhandled enumerators can point to a
    // look missing here. A value of 9 passes through the switch and becomes "9".
    switch (id) {
        case ChestVisualType::Wooden:
            return "Wooden";
        case ChestVisualType::Forged:
            return "Forged";
        case ChestVisualType::Iron:
            return "Iron";
        case ChestVisualType::Silver:
            return "Silver";
        case ChestVisualType::Golden:
            return "Golden";
        case ChestVisualType::Royal:
            return "Royal";
        case ChestVisualType::Super:
            return "Super";
        case ChestVisualType::Mega:
            return "Mega";
    }
    // A look added to content before the code knows it still gives a key that a sprite can match.
    return std::to_string(static_cast<std::int32_t>(id));
}

}  // namespace

std::string Constants::IconNames::Chest(common::ChestVisualType id) {
    return fmt::format("chest.img.{}", ChestLookName(id));
}

std::string Constants::IconNames::SmallChestIconKey(common::ChestVisualType id) {
    return fmt::format("chest.small.{}", ChestLookName(id));
}

std::vector<std::string> Constants::GetUserDataFilesName() {
    // The range constructor builds each string straight from its view, a conversion that is
    // explicit and would not happen implicitly.
    return {Paths::Data::All.begin(), Paths::Data::All.end()};
}

}  // namespace tobrins::common
