#pragma once

#include <memory>

#include "platform/engine/Behaviour.h"
#include "ui/popup/gifts/GiftViewData.h"

namespace tobrins::platform::engine {
class GameObject;
}

namespace tobrins::ui::popup::gifts {

// One resource tile of the gift popup: its amount over its icon, with a glow behind a filled tile.
//
//   Particle, Image, Amount
class GiftBaseResourceView : public platform::engine::Behaviour {
public:
    static GiftBaseResourceView& Build(platform::engine::GameObject& parent, const char* name, float x,
                                       float y);
    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<GiftBaseResourceView>();
    }

    void Set(const GiftResourceViewData& data);
    platform::engine::GameObject* Particle() const;
};

}  // namespace tobrins::ui::popup::gifts
