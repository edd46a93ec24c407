#pragma once

#include "common/ILocaleProcessor.h"

namespace tobrins::common {

// fs,i,j,format0,format1,format2: the size a at index i in bytes, kilobytes or megabytes, the
// unit chosen by the size b at index j (below 1024, below 1048576, else); each format's {0}
// receives a in that unit.
class FilesizeProcessor : public ILocaleProcessor {
public:
    std::optional<std::string> Process(std::span<const std::string_view> commands,
                                       std::span<const LocaleArgument> objects) const override;
};

}  // namespace tobrins::common
