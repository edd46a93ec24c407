/*
 * Checks the text that AppleCredentialExtension::GetInfo produces for each kind of credential, and
 * that personal data reaches it only in masked form. A filled credential is compared with the
 * complete expected text and then searched for the raw values. Sparse, password, null and plain
 * base credentials cover the remaining branches.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/AppleCredentialExtension.h"

namespace tobrins::common {
namespace {

// Fills the optional parts, so that each section of the report is printed.
AppleIdCredential FullCredential() {
    AppleIdCredential credential;
    credential.user = "001234.abcdef.0042";
    credential.realUserStatus = RealUserStatus::LikelyReal;
    credential.state = "state-7";
    // The report shows only the sizes, 6 and 5 bytes. The trailing X and Y make the contents
    // searchable: "token" alone would also match the label "Identity token".
    credential.identityToken = std::vector<std::uint8_t>{'t', 'o', 'k', 'e', 'n', 'X'};
    credential.authorizationCode = std::vector<std::uint8_t>{'c', 'o', 'd', 'e', 'Y'};
    credential.authorizedScopes = std::vector<std::string>{"email", "name"};
    credential.email = "jonathan.appleseed@example.com";
    PersonName name;
    name.namePrefix = "Dr.";
    name.givenName = "Jonathan";
    name.middleName = "Quincy";
    name.familyName = "Appleseed";
    name.nickname = "Johnny";
    // Only the given and family parts are filled, so the medium and long phonetic names come out
    // the same, while the long form of the main name gains its prefix and middle name.
    name.phoneticRepresentation = PersonNameParts{"", "Jonasan", "", "Apurushido", "", ""};
    credential.fullName = name;
    return credential;
}

TEST(AppleCredentialExtensionTest, AppleIdCredentialIsDescribedWithoutPersonalDataInTheClear) {
    const AppleIdCredential credential = FullCredential();
    const std::string info = AppleCredentialExtension::GetInfo(&credential);

    // A mask is the first character followed by three asterisks, whatever the length: the mail
    // address keeps one character on each side of the @, giving j***@e***. The abbreviated name is
    // bare initials, JA. The user identifier is replaced as a whole.
    EXPECT_EQ(info,
              "RECEIVED APPLE ID CREDENTIAL.\nYOU CAN LOGIN/CREATE A USER WITH THIS\n"
              "<b>Username:</b> [not logged]\n"
              "<b>Real user status:</b> LikelyReal\n"
              "<b>State:</b> state-7\n"
              "<b>Identity token (6 bytes)</b>\n"
              "<b>Authorization Code (5 bytes)</b>\n"
              "<b>Authorized Scopes:</b> email, name\n"
              "\n"
              "<b>EMAIL RECEIVED: YOU WILL ONLY SEE THIS ONCE PER SIGN UP. SEND THIS INFORMATION TO YOUR "
              "BACKEND!</b>\n"
              "<b>You can test this again by revoking credentials in Settings</b>\n"
              "<b>Email:</b> j***@e***\n"
              "\n"
              "<b>NAME RECEIVED: YOU WILL ONLY SEE THIS ONCE PER SIGN UP. SEND THIS INFORMATION TO YOUR "
              "BACKEND!</b>\n"
              "<b>You can test this again by revoking credentials in Settings</b>\n"
              "<b>Name:</b> J*** A***\n"
              "<b>Name (Short):</b> J***\n"
              "<b>Name (Medium):</b> J*** A***\n"
              "<b>Name (Long):</b> D*** J*** Q*** A***\n"
              "<b>Name (Abbreviated):</b> JA\n"
              "<b>Phonetic name:</b> J*** A***\n"
              "<b>Phonetic name (Short):</b> J***\n"
              "<b>Phonetic name (Medium):</b> J*** A***\n"
              "<b>Phonetic name (Long):</b> J*** A***\n"
              "<b>Phonetic name (Abbreviated):</b> JA");

    // find is case-sensitive, so the lower-case mail parts and the capitalised names are listed
    // separately.
    for (const char* secret : {"001234", "jonathan", "appleseed", "example.com", "Jonathan", "Appleseed", "Quincy",
                               "Johnny", "Jonasan", "Apurushido", "tokenX", "codeY"}) {
        EXPECT_EQ(info.find(secret), std::string::npos) << secret;
    }
}

TEST(AppleCredentialExtensionTest, AbsentPartsAreLeftOutAndMasksKeepWholeCharacters) {
    AppleIdCredential credential;
    credential.user = "u1";
    credential.realUserStatus = RealUserStatus::Unsupported;
    PersonName name;
    // The first letter takes two bytes in UTF-8, C3 89, so cutting after one byte would leave a
    // broken character. The hex escape ends at the m, which is no hex digit; a name going on with
    // a letter from a to f would need a split literal.
    name.givenName = "\xC3\x89mile";  // "Émile"
    credential.fullName = name;

    const std::string info = AppleCredentialExtension::GetInfo(&credential);

    // An absent part must drop its label too, not print it with an empty value.
    EXPECT_EQ(info.find("State"), std::string::npos);
    EXPECT_EQ(info.find("Identity token"), std::string::npos);
    EXPECT_EQ(info.find("Email"), std::string::npos);
    EXPECT_EQ(info.find("Phonetic"), std::string::npos);
    EXPECT_NE(info.find("<b>Real user status:</b> Unsupported\n"), std::string::npos);
    EXPECT_NE(info.find("<b>Name:</b> \xC3\x89***\n"), std::string::npos);
}

TEST(AppleCredentialExtensionTest, OtherCredentialKinds) {
    // Null is a valid argument with a text of its own.
    EXPECT_EQ(AppleCredentialExtension::GetInfo(nullptr),
              "NO CREDENTIALS RECEIVED\nProbably credential status was Authorized");

    PasswordCredential password;
    password.user = "player@example.com";
    password.password = "hunter2";
    const std::string info = AppleCredentialExtension::GetInfo(&password);
    EXPECT_EQ(info, "USERNAME/PASSWORD RECEIVED (iCloud?)\n<b>Username:</b> [not logged]");

    // A plain user name gives the same text as the mail address above, so the output does not
    // depend on what the name looks like.
    PasswordCredential plainUser;
    plainUser.user = "miner42";
    plainUser.password = "secret";
    EXPECT_EQ(AppleCredentialExtension::GetInfo(&plainUser),
              "USERNAME/PASSWORD RECEIVED (iCloud?)\n<b>Username:</b> [not logged]");

    // An object of the base type is neither of the two known kinds, so it ends in the fallback
    // text, which leaves out its user.
    SignInCredential unknown;
    unknown.user = "u-9";
    EXPECT_EQ(AppleCredentialExtension::GetInfo(&unknown), "Unknown credentials");
}

}  // namespace
}  // namespace tobrins::common
