/*
 * Runs CredentialSealer and PrivateFiles against real files in a temporary directory: sealing
 * text, opening it again, and refusing when the key or the sealed text cannot be used. A fixture
 * test starts without a key file; the first Seal makes it, and later Unseal calls need that same
 * key back in its place. The sealer asks a callback for the key's path, so a test can set up a
 * second sealer with a different key. Log messages are captured because refusals are checked there
 * as well as through the empty optional.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <string>

#include "platform/device/FileSystem.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/log/ScopedLogCapture.h"
#include "userdata/CredentialSealer.h"
#include "userdata/PrivateFiles.h"

namespace tobrins::userdata::credentialsealertest {

using platform::log::LogLevel;

class CredentialSealerTest : public ::testing::Test {
protected:
    // Nothing in the fixture makes the "keys" directory, so the first Seal has to create it along
    // with the file.
    std::filesystem::path KeyFile() const { return directory_ / "keys" / ".credentials.key"; }

    static std::filesystem::perms Permissions(const std::filesystem::path& path) {
        return std::filesystem::status(path).permissions();
    }

    // Declared first and so destroyed last: messages from the directory and the sealer are
    // captured for their whole lifetime.
    platform::log::ScopedLogCapture log_;
    platform::device::test_support::TemporaryDirectory directory_;
    // The callback reads directory_, which is declared earlier and therefore outlives the sealer.
    CredentialSealer sealer_{[this] { return KeyFile(); }};
};

TEST_F(CredentialSealerTest, SealsWithAPrivateKeyMadeOnFirstUse) {
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
    const std::optional<std::string> sealed = sealer_.Seal("secret-token", "Token");
    ASSERT_TRUE(sealed.has_value());

    EXPECT_TRUE(CredentialSealer::IsSealed(*sealed));
    EXPECT_EQ(sealed->find("secret-token"), std::string::npos);
    EXPECT_EQ(std::filesystem::file_size(KeyFile()), 32U);
    // Compared for equality, so one extra bit, such as group read, fails the test.
    EXPECT_EQ(Permissions(KeyFile()),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_EQ(sealer_.Unseal(*sealed, "Token"), "secret-token");

    // A fresh nonce every time; the same key for both.
    const std::optional<std::string> again = sealer_.Seal("secret-token", "Token");
    ASSERT_TRUE(again.has_value());
    EXPECT_NE(*again, *sealed);
    EXPECT_EQ(sealer_.Unseal(*again, "Token"), "secret-token");
}

TEST_F(CredentialSealerTest, WhatDoesNotOpenIsRefusedWithoutShowingIt) {
    const std::string sealed = sealer_.Seal("secret-token", "Token").value();
    // One character inside the ciphertext (the last ones may carry padding bits only).
    std::string tampered = sealed;
    const std::size_t inside = CredentialSealer::SealedPrefix.size() + 40;
    // The replacement always differs from the old character and is still valid Base64, so the
    // refusal cannot come from the decoding.
    tampered[inside] = tampered[inside] == 'A' ? 'B' : 'A';

    CredentialSealer otherInstall([this] { return directory_ / "other.key"; });
    // Gives the second install a key of its own; without it the last row would be refused for lack
    // of a key, not for a wrong one.
    ASSERT_TRUE(otherInstall.Seal("x", "Token").has_value());

    struct Row {
        const char* what;
        const CredentialSealer& sealer;
        std::string stored;
        const char* purpose;
    };
    // In the first row the text is intact and the key is right; only the purpose differs from the
    // one it was sealed for.
    const Row rows[] = {
        {"another member", sealer_, sealed, "tokenOnRequest"}, {"changed", sealer_, tampered, "Token"},
        {"cut short", sealer_, sealed.substr(0, 20), "Token"}, {"not Base64", sealer_, "sealed:***", "Token"},
        {"another install", otherInstall, sealed, "Token"},
    };
    for (const Row& row : rows) {
        EXPECT_EQ(row.sealer.Unseal(row.stored, row.purpose), std::nullopt) << row.what;
    }
    for (const auto& message : log_.Messages()) {
        EXPECT_EQ(message.text.find("secret-token"), std::string::npos) << message.text;
        // The prefix is skipped because it is the same for every sealed value; the 12 characters
        // after it would show even a partly quoted one.
        EXPECT_EQ(message.text.find(sealed.substr(CredentialSealer::SealedPrefix.size(), 12)),
                  std::string::npos)
            << message.text;
    }
    // Five rows, so at least five warnings in total; more are accepted.
    EXPECT_GE(log_.Count(LogLevel::Warning), 5U);
}

TEST_F(CredentialSealerTest, PlainTextFromOlderFilesComesBackAsItIs) {
    EXPECT_EQ(sealer_.Unseal("plain-token", "Token"), "plain-token");
    EXPECT_EQ(sealer_.Unseal("", "Token"), "");
    // Passing plain text through must not create a key as a side effect.
    EXPECT_FALSE(std::filesystem::exists(KeyFile()));
}

TEST_F(CredentialSealerTest, AKeyFileOpenToOthersIsMadePrivateAndOneThatCannotBeReadIsNeverReplaced) {
    const std::string sealed = sealer_.Seal("secret-token", "Token").value();
    // Adds to the owner's bits: 0600 becomes 0644.
    std::filesystem::permissions(KeyFile(),
                                 std::filesystem::perms::group_read | std::filesystem::perms::others_read,
                                 std::filesystem::perm_options::add);
    // Unseal is the only call between the loosened permissions and the check below, so it both
    // opens the text and tightens the file.
    EXPECT_EQ(sealer_.Unseal(sealed, "Token"), "secret-token");
    EXPECT_TRUE(PrivateFiles::IsOwnerOnly(KeyFile()));

    // A key that cannot be read for a while (here: reached through a link, which is not followed)
    // is not replaced, or what it sealed would never open again.
    const std::filesystem::path real = directory_ / "keys" / "real.key";
    std::filesystem::rename(KeyFile(), real);
    std::filesystem::create_symlink(real, KeyFile());
    EXPECT_EQ(sealer_.Seal("new-token", "Token"), std::nullopt);
    // Still a link, so the failed Seal did not put a new key file over it.
    EXPECT_TRUE(std::filesystem::is_symlink(KeyFile()));
    // Removes the link itself, not the key it points to, which then moves back.
    std::filesystem::remove(KeyFile());
    std::filesystem::rename(real, KeyFile());
    EXPECT_EQ(sealer_.Unseal(sealed, "Token"), "secret-token");

    // Nor is a damaged one.
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(KeyFile(), "short"));
    // The file now holds 5 bytes where a key has 32.
    EXPECT_EQ(sealer_.Unseal(sealed, "Token"), std::nullopt);
    EXPECT_EQ(sealer_.Seal("new-token", "Token"), std::nullopt);
    EXPECT_EQ(platform::device::FileSystem::ReadAllText(KeyFile()), "short");
}

TEST_F(CredentialSealerTest, WithoutAPlaceForTheKeyNothingIsSealed) {
    // The key's directory would have to be made inside a regular file.
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(directory_ / "file", "x"));
    // A directory cannot be made below a regular file even by root, so this fails whatever user
    // runs the test.
    CredentialSealer homeless([this] { return directory_ / "file" / ".credentials.key"; });
    EXPECT_EQ(homeless.Seal("secret-token", "Token"), std::nullopt);
    EXPECT_TRUE(log_.Contains("no key can be kept", LogLevel::Error));
}

TEST(PrivateFilesTest, RestrictsAFileToItsOwner) {
    platform::log::ScopedLogCapture log;
    platform::device::test_support::TemporaryDirectory directory;
    const std::filesystem::path file = directory / "authorization.json";
    ASSERT_TRUE(platform::device::FileSystem::WriteAllText(file, "{}"));
    // Set explicitly, since the mode of a new file depends on the umask of the process.
    std::filesystem::permissions(
        file, std::filesystem::perms::owner_read | std::filesystem::perms::owner_write |
                  std::filesystem::perms::group_read | std::filesystem::perms::others_read);
    EXPECT_FALSE(PrivateFiles::IsOwnerOnly(file));

    EXPECT_TRUE(PrivateFiles::RestrictToOwner(file));
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    EXPECT_FALSE(PrivateFiles::RestrictToOwner(directory / "missing.json"));
    // The one warning belongs to the missing file; the successful call before it logged none.
    EXPECT_EQ(log.Count(LogLevel::Warning), 1U);
}

}  // namespace tobrins::userdata::credentialsealertest
