#pragma once

#include <string>
#include <string_view>

namespace tobrins::ui::popup::settings {

// Passes the invitation text on to other people. The text is read from the string table at each
// use, so a language switch shows at the next tap.
class InviteFriendsImplementation {
public:
    static constexpr std::string_view MessageKey = "InviteFriendsPopup_Message";
    static constexpr std::string_view WatsappPackage = "com.whatsapp";

    static std::string Message();
    // The text-message composer's address: no recipient, the invitation as its body.
    static std::string SmsAddress(std::string_view message);

    static void Sms();
    static void Watsapp();
    static void Share();
};

}  // namespace tobrins::ui::popup::settings
