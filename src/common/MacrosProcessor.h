#pragma once

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/ILocaleProcessor.h"
#include "common/LocaleArgument.h"

namespace tobrins::common {

// Expands the macros of table texts: %%name,arguments...%% is replaced by what the processor
// of that name makes of the arguments and the caller's values.
class MacrosProcessor {
public:
    static constexpr std::string_view OpenMarker = "%%";
    static constexpr std::string_view CloseMarker = "%%";
    static constexpr char Splitter = ',';

    // The shared instance, made at first use.
    static MacrosProcessor& Instance();

    // Every macro of s expanded. A text whose macros cannot be expanded (a "%%" without its
    // closing one, or a macro its processor refuses) comes back unchanged, with an error line.
    static std::string PreprocessString(std::string_view s, std::span<const LocaleArgument> objects);

    // One macro body ("count,0,apple,apples"). An unknown processor gives the empty text with
    // an error line; nothing when the processor refuses the macro.
    std::optional<std::string> ProcessMacros(std::string_view macros,
                                             std::span<const LocaleArgument> objects) const;

    // The processors' names, in the order they were registered.
    std::vector<std::string> GetMacrosesNames() const;

private:
    MacrosProcessor();

    std::vector<std::pair<std::string, std::unique_ptr<ILocaleProcessor>>> processors_;
};

}  // namespace tobrins::common
