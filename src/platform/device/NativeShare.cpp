/*
 * Passes a share request or an address to the installed sink, or writes a log line while that sink
 * is empty. The two sinks are separate and last for the whole process, so a test has to reset each
 * one it sets.
 */
#include "platform/device/NativeShare.h"

#include <utility>

#include "platform/log/Logger.h"

namespace tobrins::platform::device {

namespace {

// Built on the first call, so it is ready even for a caller that runs during static
// initialisation.
NativeShare::ShareSink& NativeShareSink() {
    static NativeShare::ShareSink sink;
    return sink;
}

NativeShare::AddressSink& NativeShareAddressSink() {
    static NativeShare::AddressSink sink;
    return sink;
}

}  // namespace

void NativeShare::Share(const Request& request) {
    if (NativeShareSink()) {
        NativeShareSink()(request);
        return;
    }
    log::Logger::Log("Device> No share target on this platform{}{}; the text is not shared",
                     request.targetPackage.empty() ? "" : " for ", request.targetPackage);
}

void NativeShare::OpenAddress(std::string_view address) {
    const std::string text(address);
    if (NativeShareAddressSink()) {
        NativeShareAddressSink()(text);
        return;
    }
    log::Logger::Log("Device> No handler on this platform for the address \"{}\"", text);
}

void NativeShare::SetShareSinkForTests(ShareSink sink) {
    NativeShareSink() = std::move(sink);
}

void NativeShare::SetAddressSinkForTests(AddressSink sink) {
    NativeShareAddressSink() = std::move(sink);
}

}  // namespace tobrins::platform::device
