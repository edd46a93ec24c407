/*
 * Turns a sign-in credential into a multi-line report with bold tags for diagnostics. GetInfo
 * chooses the text by the credential's runtime type, and DescribeAppleId collects the lines for
 * the richest kind, adding one for each optional field that is present. Names and the e-mail pass
 * through the masking helpers on their way into a line, and tokens are reduced to their size. The
 * helpers keep no state, so the order of calls does not matter, but a change to Mask alters every
 * masked value at once.
 */
#include "common/AppleCredentialExtension.h"

#include <algorithm>
#include <initializer_list>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>

namespace tobrins::common {
namespace {

// The bytes of the first UTF-8 character, so a mask never cuts a character in half.
std::string_view FirstCharacter(std::string_view text) {
    // front() must not be called on an empty view.
    if (text.empty()) {
        return text;
    }
    const auto lead = static_cast<unsigned char>(text.front());
    std::size_t length = 1;
    // The high bits of a lead byte give the length: 110 means two bytes, 1110 three and 11110
    // four. For 0xC3 the test 0xC3 & 0xE0 gives 0xC0, so two bytes are taken. Anything else, a
    // stray continuation byte included, counts as one.
    if ((lead & 0xE0u) == 0xC0u) {
        length = 2;
    } else if ((lead & 0xF0u) == 0xE0u) {
        length = 3;
    } else if ((lead & 0xF8u) == 0xF0u) {
        length = 4;
    }
    return text.substr(0, std::min(length, text.size()));
}

// Empty text stays empty, so a missing value does not look like a hidden one. The stars are a
// fixed three whatever the length: both "J" and "Jonathan" become "J***".
std::string Mask(std::string_view text) {
    return text.empty() ? std::string() : std::string(FirstCharacter(text)) + "***";
}

// Masks each word by itself: "Anna Maria" becomes "A*** M***". Runs of blanks give empty pieces,
// which are skipped, so the output has single blanks.
std::string MaskWords(std::string_view text) {
    std::string masked;
    std::size_t start = 0;
    // The loop may enter with start equal to the size, after a trailing blank or for empty text;
    // the piece is then empty and start moves past the end.
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        if (end > start) {
            if (!masked.empty()) {
                masked += ' ';
            }
            masked += Mask(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return masked;
}

std::string MaskEmail(std::string_view email) {
    // The last @ is the separator, since a quoted local part may hold one itself. A local part
    // "ann" at the domain "mail" gives "a***@m***"; text without an @ is masked as one piece.
    const std::size_t at = email.rfind('@');
    if (at == std::string_view::npos) {
        return Mask(email);
    }
    return Mask(email.substr(0, at)) + "@" + Mask(email.substr(at + 1));
}

std::string JoinNonEmpty(std::initializer_list<std::string_view> parts) {
    std::string joined;
    for (std::string_view part : parts) {
        if (part.empty()) {
            continue;
        }
        if (!joined.empty()) {
            joined += ' ';
        }
        joined += part;
    }
    return joined;
}

struct NameStyles {
    std::string standard;
    std::string shortName;
    std::string medium;
    std::string longName;
    std::string abbreviated;
};

// Given name first, as the sign-in sheet shows it.
NameStyles FormatMasked(const PersonNameParts& name) {
    NameStyles styles;
    styles.medium = MaskWords(JoinNonEmpty({name.givenName, name.familyName}));
    styles.standard = styles.medium;
    // The first non-empty of nickname, given name and family name. All three are strings inside
    // the parameter, so the view points into it and not at a temporary.
    const std::string_view shortName = !name.nickname.empty()    ? name.nickname
                                       : !name.givenName.empty() ? name.givenName
                                                                 : name.familyName;
    styles.shortName = MaskWords(shortName);
    // The parts are joined first and masked word by word afterwards: "Dr", "Ann" and "Lee" give
    // "D*** A*** L***", with no gap for the missing middle name and suffix.
    styles.longName = MaskWords(
        JoinNonEmpty({name.namePrefix, name.givenName, name.middleName, name.familyName, name.nameSuffix}));
    // Initials tell no more than the masks above.
    styles.abbreviated =
        std::string(FirstCharacter(name.givenName)) + std::string(FirstCharacter(name.familyName));
    return styles;
}

void AddNameLines(std::vector<std::string>& lines, const NameStyles& styles, std::string_view label) {
    lines.push_back(fmt::format("<b>{}:</b> {}", label, styles.standard));
    lines.push_back(fmt::format("<b>{} (Short):</b> {}", label, styles.shortName));
    lines.push_back(fmt::format("<b>{} (Medium):</b> {}", label, styles.medium));
    lines.push_back(fmt::format("<b>{} (Long):</b> {}", label, styles.longName));
    lines.push_back(fmt::format("<b>{} (Abbreviated):</b> {}", label, styles.abbreviated));
}

std::string_view StatusName(RealUserStatus status) {
    switch (status) {
        case RealUserStatus::Unsupported:
            return "Unsupported";
        case RealUserStatus::Unknown:
            return "Unknown";
        case RealUserStatus::LikelyReal:
            return "LikelyReal";
    }
    // An enum object can hold a number that has no enumerator; such a value is reported as
    // Unknown.
    return "Unknown";
}

std::string DescribeAppleId(const AppleIdCredential& credential) {
    std::vector<std::string> lines;
    lines.emplace_back("RECEIVED APPLE ID CREDENTIAL.\nYOU CAN LOGIN/CREATE A USER WITH THIS");
    // The user id is the account's identity at Apple: it is never written.
    lines.emplace_back("<b>Username:</b> [not logged]");
    lines.push_back(fmt::format("<b>Real user status:</b> {}", StatusName(credential.realUserStatus)));
    if (credential.state) {
        lines.push_back("<b>State:</b> " + *credential.state);
    }
    // Presence decides, not content: a token that is there but empty is listed with 0 bytes.
    if (credential.identityToken) {
        lines.push_back(fmt::format("<b>Identity token ({} bytes)</b>", credential.identityToken->size()));
    }
    if (credential.authorizationCode) {
        lines.push_back(
            fmt::format("<b>Authorization Code ({} bytes)</b>", credential.authorizationCode->size()));
    }
    if (credential.authorizedScopes) {
        lines.push_back(
            fmt::format("<b>Authorized Scopes:</b> {}", fmt::join(*credential.authorizedScopes, ", ")));
    }
    if (credential.email) {
        // An empty line that becomes a blank row in the joined text and sets the block apart.
        lines.emplace_back();
        lines.emplace_back(
            "<b>EMAIL RECEIVED: YOU WILL ONLY SEE THIS ONCE PER SIGN UP. SEND THIS INFORMATION TO YOUR "
            "BACKEND!</b>");
        lines.emplace_back("<b>You can test this again by revoking credentials in Settings</b>");
        lines.push_back("<b>Email:</b> " + MaskEmail(*credential.email));
    }
    if (credential.fullName) {
        lines.emplace_back();
        lines.emplace_back(
            "<b>NAME RECEIVED: YOU WILL ONLY SEE THIS ONCE PER SIGN UP. SEND THIS INFORMATION TO YOUR "
            "BACKEND!</b>");
        lines.emplace_back("<b>You can test this again by revoking credentials in Settings</b>");
        // FormatMasked sees only the PersonNameParts base of the full name, so the phonetic form
        // needs its own call below.
        AddNameLines(lines, FormatMasked(*credential.fullName), "Name");
        if (credential.fullName->phoneticRepresentation) {
            AddNameLines(lines, FormatMasked(*credential.fullName->phoneticRepresentation), "Phonetic name");
        }
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

}  // namespace

std::string AppleCredentialExtension::GetInfo(const SignInCredential* receivedCredential) {
    if (receivedCredential == nullptr) {
        return "NO CREDENTIALS RECEIVED\nProbably credential status was Authorized";
    }
    // The virtual destructor of SignInCredential makes these casts possible. A kind that matches
    // neither of them ends in the last return, and none of its data is written.
    if (const auto* appleId = dynamic_cast<const AppleIdCredential*>(receivedCredential)) {
        return DescribeAppleId(*appleId);
    }
    if (dynamic_cast<const PasswordCredential*>(receivedCredential) != nullptr) {
        // Neither the account's user name nor its password is written.
        return "USERNAME/PASSWORD RECEIVED (iCloud?)\n<b>Username:</b> [not logged]";
    }
    return "Unknown credentials";
}

}  // namespace tobrins::common
