#pragma once

namespace tobrins::ads {

// One offerwall provider as the offerwall facade uses it.
class IOfferwallService {
public:
    virtual ~IOfferwallService() = default;

    virtual void Show() = 0;
    // Whether it can be opened now.
    virtual bool IsReady() const = 0;
};

}  // namespace tobrins::ads
