/*
 * Fetches the localized invitation and hands it to the device's native sharing, as a text-message
 * address or as a share request with or without a target package. Nothing is kept between calls.
 */
#include "ui/popup/settings/InviteFriendsImplementation.h"

#include "common/Locale.h"
#include "platform/codec/UriEscape.h"
#include "platform/device/NativeShare.h"
#include "platform/log/Logger.h"

namespace tobrins::ui::popup::settings {

std::string InviteFriendsImplementation::Message() {
    const tobrins::common::Locale* locale = tobrins::common::Locale::Instance();
    if (locale == nullptr) {
        platform::log::Logger::Error("InviteFriends> No string table is loaded; the invitation is empty");
        return {};
    }
    return locale->GetLocale(MessageKey);
}

std::string InviteFriendsImplementation::SmsAddress(std::string_view message) {
    // Escaping keeps characters such as "&" or "#" in the invitation from cutting the body short.
    return "sms:?body=" + platform::codec::UriEscape::Escape(message);
}

void InviteFriendsImplementation::Sms() {
    platform::device::NativeShare::OpenAddress(SmsAddress(Message()));
}

void InviteFriendsImplementation::Watsapp() {
    platform::device::NativeShare::Share({Message(), std::string(WatsappPackage)});
}

void InviteFriendsImplementation::Share() {
    // No package is named, so the request is not tied to one application.
    platform::device::NativeShare::Share({Message(), {}});
}

}  // namespace tobrins::ui::popup::settings
