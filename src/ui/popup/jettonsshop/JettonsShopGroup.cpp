/*
 * Builds and fills one titled grid of shop slots. Build makes the fixed parts once, with a hidden
 * slot template; SetValue then sets the title, background and height, destroys the previous slot
 * views and places a fresh copy of the template per slot. Clicks from those copies are passed on
 * through the group's own two subjects, so a listener outside subscribes to the group once and
 * stays connected when the slots are rebuilt.
 */
#include "ui/popup/jettonsshop/JettonsShopGroup.h"
#include "ui/popup/jettonsshop/JettonsShopText.h"

#include <algorithm>
#include <map>

#include "common/DictionaryExtensions.h"
#include "common/UILocale.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "ui/common/ImageExtensions.h"
#include "ui/common/WidgetParts.h"
#include "ui/popup/jettonsshop/JettonsShopElement.h"

namespace tobrins::ui::popup::jettonsshop {
namespace {

// HeightFor and SetValue both work from these two values, so the group's height and its slots'
// places change together. A column step is 300 + 20 = 320 units, a row step 380 + 20 = 400.
constexpr std::size_t JettonsShopGroupColumns = 3;
constexpr float JettonsShopGroupSpacing = 20.0f;

}  // namespace

JettonsShopGroup& JettonsShopGroup::Build(platform::engine::GameObject& parent, const char* name) {
    platform::engine::GameObject& root = common::parts::Child(parent, name, {0.0f, 0.0f}, {960.0f, 0.0f});
    auto& rect = platform::ui::RectTransform::Of(root);
    // With the pivot at the top centre, a height set later by SetValue extends the group downwards
    // and its top edge stays put.
    rect.SetPivot({0.5f, 1.0f});
    platform::engine::GameObject& title = common::parts::ChildAt(
        root, "TitleRoot", {0.5f, 1.0f}, {0.0f, -TitleHeight / 2.0f}, {700.0f, TitleHeight - 10.0f});
    platform::engine::GameObject& background = title.CreateChild("Background");
    platform::ui::RectTransform::Of(background).StretchToParent();
    background.AddComponent<platform::ui::Image>().SetRaycastTarget(false);
    JettonsShopText(common::parts::Child(title, "Title", {0.0f, 0.0f}, {680.0f, TitleHeight - 10.0f}));
    platform::engine::GameObject& slots = root.CreateChild("Slots");
    platform::ui::RectTransform::Of(slots).StretchToParent();
    platform::engine::GameObject& templates = root.CreateChild("Templates");
    JettonsShopElement::Build(templates, "Slot");
    templates.SetActive(false);
    return root.AddComponent<JettonsShopGroup>();
}

// The clone starts with a default value and fresh subjects: neither the slots' data nor listeners
// carry over, so a copied group needs its own SetValue and subscriptions.
std::unique_ptr<platform::engine::Behaviour> JettonsShopGroup::Clone() const {
    return std::make_unique<JettonsShopGroup>();
}

float JettonsShopGroup::HeightFor(std::size_t slots, bool withTitle) {
    // Rounds up to whole rows: 4 slots give (4 + 2) / 3 = 2 rows, so a titled group is 70 + 2 *
    // 400 = 870 high. No slots give 0 rows and leave the title's height, or 0 without a title.
    const std::size_t rows = (slots + JettonsShopGroupColumns - 1) / JettonsShopGroupColumns;
    return (withTitle ? TitleHeight : 0.0f) +
           static_cast<float>(rows) * (SlotHeight + JettonsShopGroupSpacing);
}

std::string JettonsShopGroup::TitleSprite(config::ShopColor color) {
    static const std::map<config::ShopColor, std::string> sprites{
        {config::ShopColor::Green, "jettons_shop.title.green"},
        {config::ShopColor::Turquoise, "jettons_shop.title.turquoise"},
        {config::ShopColor::Magenta, "jettons_shop.title.magenta"},
        {config::ShopColor::Blue, "jettons_shop.title.blue"}};
    return tobrins::common::DictionaryExtensions::GetValueOrDefaultWithLog(&sprites, color);
}

void JettonsShopGroup::SetValue(const ViewData& value) {
    value_ = value;
    if (auto* title =
            common::parts::ComponentAt<tobrins::common::UILocale>(Owner(), "TitleRoot/Title").Get()) {
        title->SetNewToken(value.TitleToken);
    }
    common::parts::SetActive(common::parts::ObjectAt(Owner(), "TitleRoot"), value.IsTitleVisible);
    if (auto* background =
            common::parts::ComponentAt<platform::ui::Image>(Owner(), "TitleRoot/Background").Get()) {
        const std::string sprite = TitleSprite(value.Color);
        // An empty name clears the image, so a reused group doesn't keep the sprite of its former
        // colour.
        if (sprite.empty()) {
            background->SetSprite(std::nullopt);
        } else {
            common::ImageExtensions::SetSpriteByName(*background, sprite);
        }
    }
    auto& rect = platform::ui::RectTransform::Of(Owner());
    rect.SetSizeDelta({rect.SizeDelta().x, HeightFor(value.Slots.size(), value.IsTitleVisible)});

    platform::engine::GameObject* slots = Owner().FindChild("Slots");
    platform::engine::GameObject* slotTemplate = Owner().FindChild("Templates/Slot");
    if (slots == nullptr || slotTemplate == nullptr) {
        return;
    }
    for (platform::engine::GameObject* child : slots->Children()) {
        platform::engine::Destroy(*child);
    }
    // A hidden title takes no room: the first row then starts at the group's top edge, matching
    // HeightFor.
    const float top = value.IsTitleVisible ? -TitleHeight : 0.0f;
    for (std::size_t index = 0; index < value.Slots.size(); ++index) {
        platform::engine::GameObject* copy = platform::engine::Instantiate(*slotTemplate, *slots);
        // A failed copy leaves a gap, since places come from the index and not from the number of
        // slots made.
        if (copy == nullptr) {
            continue;
        }
        platform::engine::GameObject& placed = *copy;
        placed.SetName("Slot" + std::to_string(index));
        placed.SetActive(true);
        const std::size_t column = index % JettonsShopGroupColumns;
        const std::size_t row = index / JettonsShopGroupColumns;
        // A short last row sits in the middle, as a full one does.
        const std::size_t inRow =
            std::min(JettonsShopGroupColumns, value.Slots.size() - row * JettonsShopGroupColumns);
        // Column offsets are measured from the row's middle. With 5 slots the second row holds 2,
        // so middle is 0.5 and the slots sit at -160 and 160; a full row has middle 1 and gives
        // -320, 0 and 320.
        const float middle = (static_cast<float>(inRow) - 1.0f) / 2.0f;
        auto& slotRect = platform::ui::RectTransform::Of(placed);
        slotRect.SetAnchors({0.5f, 1.0f}, {0.5f, 1.0f});
        slotRect.SetPivot({0.5f, 1.0f});
        slotRect.SetAnchoredPosition(
            {(static_cast<float>(column) - middle) * (SlotWidth + JettonsShopGroupSpacing),
             top - static_cast<float>(row) * (SlotHeight + JettonsShopGroupSpacing)});
        auto* element = placed.GetComponent<JettonsShopElement>();
        if (element == nullptr) {
            continue;
        }
        element->SetValue(value.Slots[index]);
        // Both subscriptions belong to the slot's object, so they go with it when the next
        // SetValue destroys it.
        element->SlotClicked()
            .Subscribe([this](const JettonsShopClickEvent& click) { slotClicked_.OnNext(click); })
            .AddTo(placed.Disposables());
        element->InfoButtonClicked()
            .Subscribe([this](const std::string& chest) { infoClicked_.OnNext(chest); })
            .AddTo(placed.Disposables());
    }
}

}  // namespace tobrins::ui::popup::jettonsshop
