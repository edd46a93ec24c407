/*
 * Encrypts and decrypts credential texts with XChaCha20-Poly1305 and a key kept in a file. Seal
 * and Unseal read that file afresh at each call and keep no key between calls. What they do next
 * depends on the KeyRead result: Seal makes a key when the file is missing and gives up when it is
 * unusable, while Unseal makes none. The bytes behind the prefix are the nonce, the encrypted
 * secret and the authentication tag, in that order, and both methods must agree on it.
 */
#include "userdata/CredentialSealer.h"

#include <fcntl.h>
#include <sodium.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <system_error>
#include <utility>
#include <vector>

#include "platform/codec/Base64.h"
#include "platform/log/Logger.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {
namespace {

using Key = std::array<unsigned char, crypto_aead_xchacha20poly1305_ietf_KEYBYTES>;

const platform::log::FeatureLog& CredentialSealerLog() {
    static const platform::log::FeatureLog log("Credentials");
    return log;
}

// The static runs sodium_init once and keeps the result, so a failed start lasts for the rest of
// the run. A positive result means the library was already started, which also counts as ready.
bool SodiumReady() {
    static const bool ready = sodium_init() >= 0;
    return ready;
}

// Wipes the key from memory when it goes out of scope.
struct KeyHolder {
    Key key{};
    // Unlike a plain memset, sodium_memzero is not optimised away although the key is not read
    // again. As a destructor it covers the early returns too.
    ~KeyHolder() { sodium_memzero(key.data(), key.size()); }
};

std::string ErrorText(int error) {
    return std::error_code(error, std::generic_category()).message();
}

// Missing and Unusable must stay apart: Seal answers the first with a new key, which in the second
// case would replace one still needed.
enum class KeyRead { Read, Missing, Unusable };

// Reads the key; Missing only when no key file exists at all.
KeyRead ReadKeyFile(const std::filesystem::path& path, Key& key) {
    // With O_NOFOLLOW a symbolic link in place of the key file makes the open fail, and that
    // counts as Unusable, not Missing.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0) {
        // ENOTDIR means a parent in the path is not a directory, so no key file can exist there
        // either.
        if (errno == ENOENT || errno == ENOTDIR) {
            return KeyRead::Missing;
        }
        CredentialSealerLog().Error("the key file {} cannot be read: {}", path.string(), ErrorText(errno));
        return KeyRead::Unusable;
    }
    struct stat info {};
    // Only a regular file of exactly the key's length passes, so a key cut short is refused before
    // any byte is read.
    bool ok =
        ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size == static_cast<off_t>(key.size());
    // The mask 077 picks the group and other bits: mode 0644 leaves 044 and is tightened to 0600,
    // while 0600 leaves 0 and passes. If the mode cannot be changed, the key is not used.
    if (ok && (info.st_mode & 077) != 0) {
        CredentialSealerLog().Warning("the key file {} was readable by others; it is made private",
                                      path.string());
        ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    }
    if (ok) {
        std::size_t done = 0;
        // A read may return fewer bytes than asked, so it repeats until the key is full. A result
        // of 0 means the file ended early and makes the key unusable.
        while (done < key.size()) {
            const ssize_t got = ::read(fd, key.data() + done, key.size() - done);
            if (got < 0 && errno == EINTR) {
                continue;
            }
            if (got <= 0) {
                ok = false;
                break;
            }
            done += static_cast<std::size_t>(got);
        }
    }
    ::close(fd);
    if (!ok) {
        CredentialSealerLog().Error("the key file {} is not a usable key", path.string());
    }
    return ok ? KeyRead::Read : KeyRead::Unusable;
}

// Writes a new key beside the target, private from its creation, and renames it into place.
bool WriteKey(const std::filesystem::path& path, const Key& key) {
    std::error_code code;
    // An error here is not checked, since the open below then fails and reports it.
    std::filesystem::create_directories(path.parent_path(), code);
    std::filesystem::path temporary = path;
    temporary += ".tmp";
    const int fd =
        ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, S_IRUSR | S_IWUSR);
    if (fd < 0) {
        CredentialSealerLog().Error("the key file {} cannot be made: {}", path.string(), ErrorText(errno));
        return false;
    }
    // The mode given to open applies only when it creates the file, so a temporary file left from
    // an earlier run would keep its old mode without this.
    bool ok = ::fchmod(fd, S_IRUSR | S_IWUSR) == 0;
    std::size_t done = 0;
    while (ok && done < key.size()) {
        const ssize_t put = ::write(fd, key.data() + done, key.size() - done);
        if (put < 0 && errno == EINTR) {
            continue;
        }
        ok = put > 0;
        if (ok) {
            done += static_cast<std::size_t>(put);
        }
    }
    // The data must reach the disk before the rename, or a crash could leave the final name on an
    // incomplete key.
    ok = ok && ::fsync(fd) == 0;
    // The close stands left of the && so that it runs even after a failed write; the other way
    // round the descriptor would leak.
    ok = ::close(fd) == 0 && ok;
    if (ok) {
        std::filesystem::rename(temporary, path, code);
        ok = !code;
    }
    if (!ok) {
        CredentialSealerLog().Error("the key file {} cannot be written", path.string());
        std::filesystem::remove(temporary, code);
    }
    return ok;
}

}  // namespace

CredentialSealer::CredentialSealer(std::function<std::filesystem::path()> keyFile)
    : keyFile_(std::move(keyFile)) {}

CredentialSealer& CredentialSealer::Default() {
    // The sealer lives until the program ends, so converters may keep a reference to it.
    static CredentialSealer sealer(
        [] { return UserDataSaver::GlobalDirectoryPath() / std::string(KeyFileName); });
    return sealer;
}

bool CredentialSealer::IsSealed(std::string_view stored) {
    return stored.starts_with(SealedPrefix);
}

std::optional<std::string> CredentialSealer::Seal(std::string_view secret, std::string_view purpose) const {
    if (!SodiumReady()) {
        CredentialSealerLog().Error("the sealing library cannot start; no credential is sealed");
        return std::nullopt;
    }
    const std::filesystem::path path = keyFile_();
    KeyHolder holder;
    const KeyRead read = ReadKeyFile(path, holder.key);
    if (read == KeyRead::Unusable) {
        // The error may pass (a busy or failing disk); a new key would make every credential
        // sealed with this one unreadable for good.
        CredentialSealerLog().Error("no credential is sealed while the key file {} cannot be used",
                                    path.string());
        return std::nullopt;
    }
    if (read == KeyRead::Missing) {
        crypto_aead_xchacha20poly1305_ietf_keygen(holder.key.data());
        // The key must be on disk before anything is encrypted with it, or the sealed text could
        // not be opened by a later call.
        if (!WriteKey(path, holder.key)) {
            CredentialSealerLog().Error("no credential is sealed, since no key can be kept");
            return std::nullopt;
        }
    }

    // For a secret of 10 bytes this is 24 + 10 + 16 = 50 bytes: nonce, encrypted text, tag.
    std::string box(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + secret.size() +
                        crypto_aead_xchacha20poly1305_ietf_ABYTES,
                    '\0');
    auto* nonce = reinterpret_cast<unsigned char*>(box.data());
    // A fresh nonce for each seal makes the same secret give a different text each time, so sealed
    // texts cannot be compared for equality.
    randombytes_buf(nonce, crypto_aead_xchacha20poly1305_ietf_NPUBBYTES);
    unsigned long long sealedLength = 0;
    // The purpose goes in as additional data: it is authenticated but not stored, so Unseal must
    // be given the same one.
    crypto_aead_xchacha20poly1305_ietf_encrypt(
        nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, &sealedLength,
        reinterpret_cast<const unsigned char*>(secret.data()), secret.size(),
        reinterpret_cast<const unsigned char*>(purpose.data()), purpose.size(), nullptr, nonce,
        holder.key.data());
    box.resize(crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + sealedLength);
    return std::string(SealedPrefix) + platform::codec::Base64::Encode(box);
}

std::optional<std::string> CredentialSealer::Unseal(std::string_view stored, std::string_view purpose,
                                                    bool* keyUnreadable) const {
    if (keyUnreadable != nullptr) {
        *keyUnreadable = false;
    }
    if (!IsSealed(stored)) {
        return std::string(stored);
    }
    if (!SodiumReady()) {
        CredentialSealerLog().Error("the sealing library cannot start; a sealed credential cannot be read");
        return std::nullopt;
    }
    const std::optional<std::string> box =
        platform::codec::Base64::TryDecode(stored.substr(SealedPrefix.size()));
    constexpr std::size_t overhead =
        crypto_aead_xchacha20poly1305_ietf_NPUBBYTES + crypto_aead_xchacha20poly1305_ietf_ABYTES;
    // The overhead is 24 + 16 = 40 bytes. A shorter box would make the unsigned subtractions below
    // wrap round; one of exactly 40 holds an empty secret.
    if (!box || box->size() < overhead) {
        CredentialSealerLog().Warning("a sealed {} is damaged and cannot be read", purpose);
        return std::nullopt;
    }
    KeyHolder holder;
    if (const KeyRead read = ReadKeyFile(keyFile_(), holder.key); read != KeyRead::Read) {
        if (keyUnreadable != nullptr) {
            *keyUnreadable = read == KeyRead::Unusable;
        }
        CredentialSealerLog().Warning("a sealed {} cannot be read without this install's key", purpose);
        return std::nullopt;
    }
    const auto* nonce = reinterpret_cast<const unsigned char*>(box->data());
    // A box of 50 bytes leaves 26 after the nonce, and 10 for the secret once the tag is taken
    // off.
    const std::size_t sealedLength = box->size() - crypto_aead_xchacha20poly1305_ietf_NPUBBYTES;
    std::string secret(sealedLength - crypto_aead_xchacha20poly1305_ietf_ABYTES, '\0');
    unsigned long long secretLength = 0;
    const int opened = crypto_aead_xchacha20poly1305_ietf_decrypt(
        reinterpret_cast<unsigned char*>(secret.data()), &secretLength, nullptr,
        nonce + crypto_aead_xchacha20poly1305_ietf_NPUBBYTES, sealedLength,
        reinterpret_cast<const unsigned char*>(purpose.data()), purpose.size(), nonce, holder.key.data());
    // The tag does not match when the key, the purpose or any stored byte differs, and then
    // nothing from the buffer is returned.
    if (opened != 0) {
        CredentialSealerLog().Warning("a sealed {} does not open with this install's key", purpose);
        return std::nullopt;
    }
    secret.resize(secretLength);
    return secret;
}

}  // namespace tobrins::userdata
