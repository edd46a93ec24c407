/*
 * Answers questions about a resource without the caller knowing its concrete kind: whether it
 * holds anything, its amount as an int32, and its rich-text sprite. Nothing here changes the
 * resource. The runtime type selects the row of the sprite table and names the resource when a
 * conversion fails.
 */
#include "userdata/ResourceBaseExtensions.h"

#include <cxxabi.h>

#include <cstdlib>
#include <exception>
#include <memory>
#include <stdexcept>
#include <typeindex>
#include <typeinfo>

#include "common/BigIntExtensions.h"
#include "common/CurrentEvent.h"
#include "common/ExceptionExtensions.h"
#include "userdata/CardResource.h"
#include "userdata/CrystalResource.h"
#include "userdata/ElixirResource.h"
#include "userdata/HardResource.h"
#include "userdata/JettonResource.h"
#include "userdata/MagicLevelResource.h"
#include "userdata/MysteryPageResource.h"
#include "userdata/RareItemResource.h"
#include "userdata/SoftResource.h"

namespace tobrins::userdata {
namespace {

std::string FullTypeName(const std::type_info& type) {
    int status = 0;
    // The buffer comes from malloc, so std::free releases it; when demangling fails, the raw type
    // name is returned.
    const std::unique_ptr<char, void (*)(void*)> name(
        abi::__cxa_demangle(type.name(), nullptr, nullptr, &status), std::free);
    return status == 0 && name ? std::string(name.get()) : std::string(type.name());
}

struct Sprite {
    const std::type_info& kind;
    const char* mainGame;
    const char* liveEvent;
};

// A kind that looks the same in both modes repeats its name, so GetSprite needs no fallback
// between the columns. A kind without a row gets an empty sprite.
const Sprite Sprites[] = {
    {typeid(MagicLevelResource), "resource_magic", "resource_magic"},
    {typeid(MysteryPageResource), "resource_mystery_page", "resource_mystery_page"},
    {typeid(SoftResource), "resource_coin", "resource_coin_event"},
    {typeid(RareItemResource), "resource_scroll", "resource_scroll"},
    {typeid(HardResource), "resource_ruby", "resource_ruby"},
    {typeid(ElixirResource), "resource_elixir", "resource_elixir_event"},
    {typeid(JettonResource), "resource_jetton", "resource_jetton_event"},
    {typeid(CardResource), "resource_card_random", "resource_card_random"},
    {typeid(CrystalResource), "resource_crystal", "resource_crystal"},
};

}  // namespace

bool ResourceBaseExtensions::HasValue(const IReadOnlyResource* resource) {
    return resource != nullptr && resource->Value() != 0;
}

std::int32_t ResourceBaseExtensions::ToIntSafe(const IReadOnlyResource& resource) {
    const platform::numeric::BigInteger& value = resource.Value();
    if (value.FitsInt32()) {
        return value.ToInt32();
    }
    // The exception is built to carry data to the log, not thrown to the caller; each AddData
    // returns the pointer that the next step uses. An amount of 2147483647 still fits and is
    // returned above, while 2147483648 ends here.
    std::exception_ptr error =
        std::make_exception_ptr(std::overflow_error("Value was either too large or too small for an Int32."));
    error = common::ExceptionExtensions::AddData(error, "value", value.ToString());
    error =
        common::ExceptionExtensions::AddData(error, "readable", common::BigIntExtensions::ToReadable(value));
    error = common::ExceptionExtensions::AddData(error, "resource", FullTypeName(typeid(resource)));
    common::ExceptionExtensions::LogTobrinsException(error, "Failed to convert resource value to int32.");
    return -1;
}

std::string ResourceBaseExtensions::GetSprite(const ResourceBase* resource) {
    if (resource == nullptr) {
        return {};
    }
    // Dereferencing makes typeid give the object's dynamic type, so a class derived from a listed
    // kind does not match that kind's row. Null has to be ruled out first, as typeid would throw
    // std::bad_typeid.
    const std::type_index kind(typeid(*resource));
    for (const Sprite& sprite : Sprites) {
        if (kind == std::type_index(sprite.kind)) {
            return common::CurrentEvent::IsMainMode() ? sprite.mainGame : sprite.liveEvent;
        }
    }
    return {};
}

}  // namespace tobrins::userdata
