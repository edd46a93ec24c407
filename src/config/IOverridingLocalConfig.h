#pragma once

namespace tobrins::config {

// A remote model that replaces a config the game also has locally. The flags tell its users and
// analytics why the remote model is not in use; the remote-config container sets them.
class IOverridingLocalConfig {
public:
    virtual ~IOverridingLocalConfig() = default;

    // Filled from a remote value.
    virtual bool IsNotDefaultValue() const = 0;
    virtual void SetIsNotDefaultValue(bool value) = 0;
    // The remote service has a value for the key.
    virtual bool IsContainsOnServer() const = 0;
    virtual void SetIsContainsOnServer(bool value) = 0;
    // The value parsed.
    virtual bool IsCorrect() const = 0;
    virtual void SetIsCorrect(bool value) = 0;

protected:
    IOverridingLocalConfig() = default;
    IOverridingLocalConfig(const IOverridingLocalConfig&) = default;
    IOverridingLocalConfig& operator=(const IOverridingLocalConfig&) = default;
};

}  // namespace tobrins::config
