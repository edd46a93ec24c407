#pragma once

#include <memory>
#include <string>

#include "platform/ui/Color.h"
#include "platform/ui/ComponentRef.h"
#include "ui/window/chest/ChestContentProvider.h"

namespace tobrins::ui::window::chest {

// A row of the random contents, on a background of its own: the scrolls' colour for scrolls, the
// regular one for anything else. Its background is the part "Background".
class ChestRandomContentProvider : public ChestContentProvider {
public:
    ChestRandomContentProvider(std::shared_ptr<const tobrins::common::ISpriteProvider> sprites,
                               platform::ui::Color regular, platform::ui::Color scrolls);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        std::string key, const std::string& labelToken, platform::ui::Color regular,
        platform::ui::Color scrolls, std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);

    void SetValue(const ViewData& data) override;

protected:
    ChestRandomContentProvider(const ChestRandomContentProvider& other);
    void Awake() override;

private:
    platform::ui::Color regular_;
    platform::ui::Color scrolls_;
    platform::ui::ComponentRef<platform::ui::Image> background_;
};

}  // namespace tobrins::ui::window::chest
