#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "common/LocaleArgument.h"

namespace tobrins::common {

// One kind of macro of the string tables, e.g. %%count,0,apple,apples%%.
class ILocaleProcessor {
public:
    virtual ~ILocaleProcessor() = default;

    // commands: the macro's comma-separated parts, the processor's name first. Nothing when the
    // macro cannot be expanded with these values (an index without a value, a missing form, a
    // value of the wrong kind): the reason is logged and the text is shown unexpanded.
    virtual std::optional<std::string> Process(std::span<const std::string_view> commands,
                                               std::span<const LocaleArgument> objects) const = 0;

protected:
    // A decimal index, spaces around it allowed.
    static std::optional<std::size_t> ParseIndex(std::string_view text);
    // The value at the index, or nothing with an error line naming the macro.
    static const LocaleArgument* ValueAt(std::span<const std::string_view> commands,
                                         std::span<const LocaleArgument> objects, std::size_t index);
    // The part at position, or nothing with an error line naming the macro.
    static std::optional<std::string_view> PartAt(std::span<const std::string_view> commands,
                                                  std::size_t position);
    // The macro as written, for error lines.
    static std::string MacroText(std::span<const std::string_view> commands);
};

}  // namespace tobrins::common
