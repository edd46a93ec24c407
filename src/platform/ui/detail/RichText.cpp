#include "platform/ui/detail/RichText.h"

namespace tobrins::platform::ui::detail {

std::size_t CountCharacters(std::string_view text) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Continuation bytes (10xxxxxx) belong to the character before, unless nothing starts it.
        if ((byte & 0xC0) != 0x80 || i == 0) {
            ++count;
        }
    }
    return count;
}

}  // namespace tobrins::platform::ui::detail
