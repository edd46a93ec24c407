/*
 * Builds the content shared by the gift popup layouts and fills it from the gift's view data.
 * BuildGiftFrame creates the title, card slot, info button, two resource tiles and get button,
 * with the info button and tiles hidden. Show then sorts the rewards into cards and resources and
 * reveals the parts that have something to display. The accessors find parts by path on each call
 * and return null for a missing one, so the code around them tests before use.
 */
#include "ui/popup/gifts/GiftPopupProviderBase.h"

#include <vector>

#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/commonpopups/PopupViewParts.h"
#include "ui/popup/gifts/GiftBaseResourceView.h"
#include "ui/window/cards/CardProvider.h"
#include "ui/window/cards/CardProviderTemplate.h"

namespace tobrins::ui::popup::gifts {

using platform::engine::GameObject;

namespace {

// Null stands for both a missing child and a child without a Button, so callers test once.
platform::ui::Button* GiftButtonAt(GameObject& owner, std::string_view path) {
    GameObject* child = owner.FindChild(path);
    return child != nullptr ? child->GetComponent<platform::ui::Button>() : nullptr;
}

GiftBaseResourceView* GiftTileAt(GameObject& owner, std::string_view path) {
    GameObject* child = owner.FindChild(path);
    return child != nullptr ? child->GetComponent<GiftBaseResourceView>() : nullptr;
}

}  // namespace

// Returns the content object, so that a caller can add parts of its own to the shared ones.
GameObject& GiftPopupProviderBase::BuildGiftFrame(GameObject& root, const char* getToken) {
    GameObject& content = BuildFrame(root, 0.6f);
    commonpopups::parts::Text(content, "Title", 420.0f, 80.0f, "SimpleText");
    window::cards::CardProviderTemplate card;
    card.Key = "GiftPopup.Card";
    // Instantiation may yield nothing; the popup is then built without a card slot and FirstReward
    // returns null.
    if (GameObject* placed = window::cards::CardProvider::MakeTemplate(card, nullptr).Instantiate(content)) {
        // FirstReward looks the card up by this name, not by the template's key.
        placed->SetName("FirstReward");
        platform::ui::RectTransform::Of(*placed).SetAnchoredPosition({0.0f, 160.0f});
    }
    auto& info = common::parts::Child(content, "CardInfoButton", {130.0f, 270.0f}, {64.0f, 64.0f});
    auto& infoImage = info.AddComponent<platform::ui::Image>();
    common::ImageExtensions::SetSpriteByName(infoImage, "marker_icon_exclamation");
    info.AddComponent<platform::ui::Button>().SetTargetGraphic(&infoImage);
    // Show reveals it when the gift holds exactly one card.
    info.SetActive(false);
    // Both tiles start hidden, so a gift without resources shows no placeholder icons; SetOther
    // reveals them.
    GiftBaseResourceView::Build(content, "SecondReward", -150.0f, -125.0f).Owner().SetActive(false);
    GiftBaseResourceView::Build(content, "ThirdReward", 150.0f, -125.0f).Owner().SetActive(false);
    platform::ui::Button& get =
        commonpopups::parts::LabelledButton(content, "GetButton", 0.0f, -430.0f, getToken);
    // Replaces the size that LabelledButton gave the button.
    platform::ui::RectTransform::Of(get.Owner()).SetSizeDelta({280.0f, 96.0f});
    return content;
}

platform::ui::Button* GiftPopupProviderBase::GetButton() const {
    return GiftButtonAt(Owner(), "Content/GetButton");
}

platform::ui::Button* GiftPopupProviderBase::CardInfoButton() const {
    return GiftButtonAt(Owner(), "Content/CardInfoButton");
}

window::cards::CardProvider* GiftPopupProviderBase::FirstReward() const {
    GameObject* child = Owner().FindChild("Content/FirstReward");
    return child != nullptr ? child->GetComponent<window::cards::CardProvider>() : nullptr;
}

GiftBaseResourceView* GiftPopupProviderBase::SecondReward() const {
    return GiftTileAt(Owner(), "Content/SecondReward");
}

GiftBaseResourceView* GiftPopupProviderBase::ThirdReward() const {
    return GiftTileAt(Owner(), "Content/ThirdReward");
}

void GiftPopupProviderBase::SetTitle(const std::string& key) {
    if (auto* title = common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "Content/Title").Get()) {
        title->SetNewToken(key);
    }
}

// Adds click subscriptions on each call, so it is meant to run once per view: after a second call
// one click would run the button's callback twice.
void GiftPopupProviderBase::Show(const GiftViewData& viewData) {
    SetTitle(viewData.TitleKey());
    // The callback is copied into the handler because viewData may be a temporary, as in
    // GiftPopupController::Show, and be gone by the time of the click.
    if (platform::ui::Button* get = GetButton()) {
        // The button's own action, then the popup goes without asking.
        get->OnClick()
            .Subscribe([this, callback = viewData.ButtonCallback](const platform::reactive::Unit&) {
                // A gift without a callback is valid: the click then only closes the popup.
                if (callback) {
                    callback();
                }
                Close();
            })
            .AddTo(*this);
    }
    // These point into viewData.Rewards and are used only within this call; they must not be
    // stored.
    std::vector<const GiftCardViewData*> cards;
    std::vector<const GiftResourceViewData*> resources;
    // Splitting by type keeps the order within each list, so the first resource goes to the second
    // slot and the next to the third, wherever the card stands among them.
    for (const GiftRewardViewData& reward : viewData.Rewards) {
        if (const auto* card = std::get_if<GiftCardViewData>(&reward)) {
            cards.push_back(card);
        } else if (const auto* resource = std::get_if<GiftResourceViewData>(&reward)) {
            resources.push_back(resource);
        }
    }
    // The slot holds a single card: with one card it is filled, with none or with two it is
    // hidden.
    if (cards.size() == 1) {
        SetCard(*cards.front());
    } else if (window::cards::CardProvider* first = FirstReward()) {
        first->Owner().SetActive(false);
    }
    // The tiles are filled as a pair. Rewards of a card and two resources fill both, while fewer
    // than two resources leave both hidden, and a third resource is not displayed.
    if (resources.size() >= 2) {
        SetOther(*resources[0], *resources[1]);
    }
    if (platform::ui::Button* info = CardInfoButton()) {
        info->Owner().SetActive(cards.size() == 1);
        // Clicks are passed on through cardInfoClick_, which leaves the choice of what to open to
        // its subscribers.
        info->OnClick()
            .Subscribe([this](const platform::reactive::Unit& unit) { cardInfoClick_.OnNext(unit); })
            .AddTo(*this);
    }
}

void GiftPopupProviderBase::SetCard(const GiftCardViewData& card) {
    if (window::cards::CardProvider* first = FirstReward()) {
        first->UpdateVisuals(card.CardModel, false);
        first->SetAsGiftView();
    }
}

void GiftPopupProviderBase::SetOther(const GiftResourceViewData& second, const GiftResourceViewData& third) {
    // Pairs each tile with its data so that one body serves both; the stored addresses are those
    // of the parameters, valid for the whole loop.
    for (auto [tile, data] : {std::pair{SecondReward(), &second}, std::pair{ThirdReward(), &third}}) {
        // A missing tile is skipped without keeping the other from being filled.
        if (tile == nullptr) {
            continue;
        }
        tile->Owner().SetActive(true);
        tile->Set(*data);
        // The glow was built inactive, so it has to be switched on apart from the tile.
        if (GameObject* particle = tile->Particle()) {
            particle->SetActive(true);
        }
    }
}

}  // namespace tobrins::ui::popup::gifts
