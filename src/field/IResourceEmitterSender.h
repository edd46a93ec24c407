#pragma once

namespace tobrins::field {

class Resource;

// Sends the icons of a collected field resource flying to its counter. The flight is only a picture:
// the caller has paid the resource already.
class IResourceEmitterSender {
public:
    virtual ~IResourceEmitterSender() = default;

    virtual void Send(const Resource& resource) = 0;

protected:
    IResourceEmitterSender() = default;
    IResourceEmitterSender(const IResourceEmitterSender&) = default;
    IResourceEmitterSender& operator=(const IResourceEmitterSender&) = default;
};

}  // namespace tobrins::field
