/*
 * Stands in for the offerwall SDK on desktop: calls are reported as notices and nothing is
 * connected. Placements keep their name but never become ready, and RequestContent reports no
 * result, so callers must not wait for one.
 */
#include "ads/DesktopTapJoySdk.h"

#include <utility>

#include "ads/ITapJoyPlacement.h"

namespace tobrins::ads {
namespace {

// A placement whose content never arrives; showing it does nothing.
class DesktopTapJoyPlacement final : public ITapJoyPlacement {
public:
    explicit DesktopTapJoyPlacement(std::string name) : name_(std::move(name)) {}

    const std::string& Name() const override { return name_; }
    bool IsContentReady() const override { return false; }
    void RequestContent() override {}
    void ShowContent() override {}

private:
    std::string name_;
};

}  // namespace

void DesktopTapJoySdk::Connect(const std::string& /*sdkKey*/,
                               const std::map<std::string, std::string>& /*flags*/) {
    notice_.Report("Connect");
}

std::shared_ptr<ITapJoyPlacement> DesktopTapJoySdk::CreatePlacement(const std::string& name) {
    notice_.Report("CreatePlacement");
    // Each call makes a new placement, even for a repeated name.
    return std::make_shared<DesktopTapJoyPlacement>(name);
}

}  // namespace tobrins::ads
