#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "balance/CardViewModel.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "ui/window/cards/CardProviderTemplate.h"
#include "ui/window/portrait/PortraitProvider.h"

namespace tobrins::ui::window::cards {

class ClipAnimation;

// The card view: a portrait with the card's frame, its rarity's stone, the star or the upgrade
// arrow, the glow of a card ready to upgrade and the badge of copies just given. The cards
// window, the card popups, reward windows and gift popups place it from its template.
//
// Its parts beside the portrait's, by path under its object: "Root/Glow", "Root/CardBackground",
// "Root/CardIconBackground", "Root/Stone", "Root/NotFound/Text", "Root/Stars", "Root/Arrow" with
// "Root/Arrow/Level" and "Root/Arrow/Jump" (the jumping arrow and its clip), "Root/GivenAmount"
// with "Root/GivenAmount/Label", and "Root/GivenAmountEffect".
class CardProvider : public portrait::PortraitProvider {
public:
    CardProvider(CardProviderTemplate settings,
                 std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);
    ~CardProvider() override;
    std::unique_ptr<platform::engine::Behaviour> Clone() const override;

    static platform::engine::ViewTemplate MakeTemplate(
        const CardProviderTemplate& settings,
        std::shared_ptr<const tobrins::common::ISpriteProvider> sprites);

    // Draws the card; unless keepDisabled, makes the view visible first.
    void UpdateVisuals(const balance::CardViewModel& model, bool keepDisabled);
    void SetGivenAmount(const platform::numeric::BigInteger& amount);
    void OnClicked() override;
    // An informing card keeps its clicks and only loses its glow.
    void SetAsInfoView() override;
    void SetAsGiftView();
    bool IsWithBackground(std::string_view iconName) const;

    // The card id of the last model drawn.
    const std::string& Id() const { return id_; }
    platform::engine::GameObject* GivenAmountEffect() const { return givenAmountEffect_.lock().get(); }
    platform::reactive::Observable<std::string> CardClicked() const { return cardClicked_.AsObservable(); }
    const CardProviderTemplate& CardSettings() const { return cardSettings_; }

protected:
    CardProvider(const CardProvider& other);
    void Awake() override;

private:
    CardProviderTemplate cardSettings_;
    platform::ui::ComponentRef<platform::ui::Image> cardBackground_;
    platform::ui::ComponentRef<platform::ui::Image> stone_;
    platform::ui::ComponentRef<tobrins::common::UILocale> notFoundLocale_;
    std::weak_ptr<platform::engine::GameObject> cardIconBackground_;
    std::weak_ptr<platform::engine::GameObject> givenAmountObject_;
    std::weak_ptr<platform::engine::GameObject> givenAmountEffect_;
    platform::ui::ComponentRef<tobrins::common::UILocale> givenAmountLabel_;
    std::weak_ptr<platform::engine::GameObject> glow_;
    std::weak_ptr<platform::engine::GameObject> starRoot_;
    std::weak_ptr<platform::engine::GameObject> arrowRoot_;
    platform::ui::ComponentRef<tobrins::common::UILocale> arrowLevel_;
    platform::ui::ComponentRef<ClipAnimation> arrowAnimation_;
    std::string id_;
    platform::reactive::Subject<std::string> cardClicked_;
};

}  // namespace tobrins::ui::window::cards
