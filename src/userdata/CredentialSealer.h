#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace tobrins::userdata {

// Protects the player's credentials (sign-in tokens and codes) inside the saved files: a secret
// is stored as "sealed:" followed by Base64 of a random nonce and the secret encrypted and
// authenticated with a key of this install. The key lives in its own file, readable by the user
// only, made on the first seal. A secret is bound to what it is for (its member's key), so a
// sealed value copied into another member does not open.
//
// Text without the prefix is a secret that an older build stored in plain text; callers take it
// as it is, and it is sealed when the record is written next.
class CredentialSealer {
public:
    static constexpr std::string_view SealedPrefix = "sealed:";
    static constexpr std::string_view KeyFileName = ".credentials.key";

    // `keyFile` gives the key file's path at every use, so the key follows the save directory.
    explicit CredentialSealer(std::function<std::filesystem::path()> keyFile);

    // The key file in the global save directory.
    static CredentialSealer& Default();

    static bool IsSealed(std::string_view stored);

    // The text to store for the secret; nullopt, with an error log, when no key can be read or made.
    std::optional<std::string> Seal(std::string_view secret, std::string_view purpose) const;
    // The secret inside a sealed text, and a text without the prefix as it is; nullopt, with a
    // warning, when a sealed text cannot be opened (another install's key, a damaged text, another
    // purpose). Never logs the text itself. `keyUnreadable`, when given, tells whether it failed
    // because the key file exists but cannot be read now (the secret may open again later).
    std::optional<std::string> Unseal(std::string_view stored, std::string_view purpose,
                                      bool* keyUnreadable = nullptr) const;

    std::filesystem::path KeyFile() const { return keyFile_(); }

private:
    std::function<std::filesystem::path()> keyFile_;
};

}  // namespace tobrins::userdata
