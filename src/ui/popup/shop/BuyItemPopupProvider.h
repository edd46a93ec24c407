#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/SerialDisposable.h"
#include "platform/reactive/Subject.h"
#include "platform/reactive/Unit.h"
#include "platform/ui/ComponentRef.h"
#include "ui/popup/BasePopupProvider.h"
#include "ui/popup/shop/CanBuyData.h"
#include "ui/window/shop/ShopResourceView.h"

namespace tobrins::common {
class UILocale;
}
namespace tobrins::ui::common {
class CompositeButton;
}

namespace tobrins::ui::popup::shop {

// The base of the shop's buy popups: a header naming what is sold, its price and a buy button.
// The price follows a stream of affordability: white while the player can pay, red while not. A
// click raises BuyStream when the latest value says the player can pay, and otherwise
// CantBuyStream with the amount still missing; what a purchase or a refusal leads to is the
// deriving popup's business.
//
// Its parts, by path under "Content": "Header", "Price" (a ShopResourceView) and "BuyButton".
class BuyItemPopupProvider : public BasePopupProvider {
public:
    static constexpr std::string_view ViewType = "BuyItemPopupProvider";
    static constexpr std::string_view TemplateKey = "BuyItemPopup";

    struct ViewData {
        window::shop::ShopResourceView::ViewData Cost;
        platform::reactive::Observable<CanBuyData> CanBuy;
        std::string ResourceNameToken;
    };

    // A portrait of what is sold: its picture and an amount, or a duration in words.
    struct Portrait {
        std::string Icon;
        std::string Amount;
        bool ShowTime = false;
        std::int64_t Time = 0;

        friend bool operator==(const Portrait&, const Portrait&) = default;
    };

    static void Build(platform::engine::GameObject& root);

    platform::reactive::Observable<platform::reactive::Unit> BuyStream() const { return buy_.AsObservable(); }
    // The missing amount: the target minus what the player has.
    platform::reactive::Observable<platform::numeric::BigInteger> CantBuyStream() const {
        return cantBuy_.AsObservable();
    }

    // Follows the value's affordability stream in place of the one before, from now until the
    // popup is destroyed or another value is set.
    void SetValue(ViewData value);

    tobrins::common::UILocale* Header() const { return header_.Get(); }
    window::shop::ShopResourceView* Price() const { return price_.Get(); }
    common::CompositeButton* BuyButton() const { return buyButton_.Get(); }

protected:
    // The frame, header, price and buy button of every buy popup; its "Content". The buy button's
    // CompositeButton takes the deriving popup's further buy buttons.
    static platform::engine::GameObject& BuildParts(platform::engine::GameObject& root, float heightShare);
    // Moves the base's header, price and buy button to the given heights of a taller frame.
    static void PlaceParts(platform::engine::GameObject& content, float header, float price, float buyButton);
    static void SizeButton(platform::engine::GameObject& content, std::string_view path);
    // A portrait ("Icon" and "Amount") under parent.
    static void BuildPortrait(platform::engine::GameObject& parent, const char* name, float y);
    void SetPortrait(std::string_view path, const Portrait& portrait);
    void SetText(std::string_view path, std::string token,
                 std::optional<std::string> parameter = std::nullopt);
    void SetActive(std::string_view path, bool active);

    void PopupAwake() override;
    void OnDestroy() override;

private:
    void Bind();
    void OnCanBuy(const CanBuyData& data);
    void OnBuyClick(const CanBuyData& data);

    bool bound_ = false;
    platform::ui::ComponentRef<tobrins::common::UILocale> header_;
    platform::ui::ComponentRef<window::shop::ShopResourceView> price_;
    platform::ui::ComponentRef<common::CompositeButton> buyButton_;
    window::shop::ShopResourceView::ViewData cost_;
    platform::reactive::SerialDisposable canBuySubscription_;
    platform::reactive::SerialDisposable clickSubscription_;
    platform::reactive::Subject<platform::reactive::Unit> buy_;
    platform::reactive::Subject<platform::numeric::BigInteger> cantBuy_;
};

}  // namespace tobrins::ui::popup::shop
