#pragma once

namespace tobrins::meta::surprise {

// The portal surprise, as far as a level start needs it: whether it runs now. How it is decided
// belongs to the surprise feature; until that feature says otherwise, no surprise runs.
class SurpriseService {
public:
    SurpriseService() = default;
    virtual ~SurpriseService() = default;
    SurpriseService(const SurpriseService&) = delete;
    SurpriseService& operator=(const SurpriseService&) = delete;

    virtual bool IsSurpriseActive() const { return isSurpriseActive_; }

protected:
    void SetIsSurpriseActive(bool isSurpriseActive) { isSurpriseActive_ = isSurpriseActive; }

private:
    bool isSurpriseActive_ = false;
};

}  // namespace tobrins::meta::surprise
