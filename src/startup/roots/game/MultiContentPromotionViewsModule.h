#pragma once

#include <memory>

namespace tobrins::ui::popup::promotions {
class MultiContentPromotionViewService;
}  // namespace tobrins::ui::popup::promotions

namespace tobrins::startup {

class GameContext;
class TeardownSequence;

}  // namespace tobrins::startup

namespace tobrins::startup::game {

// The multi-content offer's popup: its controller in the popup factory (the HUD's promotion button
// and the view service make it there) and the service that opens it when an offer starts.
class MultiContentPromotionViewsModule final {
public:
    explicit MultiContentPromotionViewsModule(GameContext& ctx);
    ~MultiContentPromotionViewsModule();
    MultiContentPromotionViewsModule(const MultiContentPromotionViewsModule&) = delete;
    MultiContentPromotionViewsModule& operator=(const MultiContentPromotionViewsModule&) = delete;

    // After the multi-content promotion, the purchases and the popups.
    void BindMultiContentPromotionViews();
    // With the other promotion view services, before the promotion can start.
    void Initialize();
    void DisposeAll(TeardownSequence& teardown);
    // Before the promotion it follows is released.
    void Release();

private:
    GameContext& ctx_;
    bool released_ = false;
    std::unique_ptr<ui::popup::promotions::MultiContentPromotionViewService> viewService_;
};

}  // namespace tobrins::startup::game
