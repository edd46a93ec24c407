/*
 * Builds a portrait's object tree, binds its parts and fills them from view data. MakeTemplate
 * packs BuildParts and the view's creation into one template; Awake then resolves the parts by
 * path, and SetValue writes a complete state into them. Until Awake has run the references are
 * empty, and SetValue passes over empty ones without a sign. Taps on the click button go through
 * the virtual OnClicked to the subscribers of Click. The paths in BuildParts and Awake must be
 * changed together.
 */
#include "ui/window/portrait/PortraitProvider.h"

#include <string>
#include <utility>

#include "common/BigIntExtensions.h"
#include "common/ISpriteProvider.h"
#include "common/UILocale.h"
#include "field/view/Marker.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewBinder.h"
#include "platform/reflect/InstantiateType.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/common/SlicedFilledImage.h"
#include "ui/window/portrait/PortraitViewParts.h"

namespace tobrins::ui::window::portrait {

using parts::Part;
using platform::engine::GameObject;

PortraitProvider::PortraitProvider(PortraitProviderTemplate settings,
                                   std::shared_ptr<const tobrins::common::ISpriteProvider> sprites)
    : settings_(std::move(settings)), sprites_(std::move(sprites)) {}

// Copies only the settings and the sprite provider. The part references would point into the other
// portrait's tree, so they start empty for Awake to bind, and the subscribers of Click are not
// carried over.
PortraitProvider::PortraitProvider(const PortraitProvider& other)
    : platform::engine::Behaviour(other), settings_(other.settings_), sprites_(other.sprites_) {}

PortraitProvider::~PortraitProvider() = default;

std::unique_ptr<platform::engine::Behaviour> PortraitProvider::Clone() const {
    // The copy constructor is protected, which std::make_unique cannot reach. A derived view needs
    // its own Clone, or its copies would be plain PortraitProvider objects.
    return std::unique_ptr<PortraitProvider>(new PortraitProvider(*this));
}

platform::engine::ViewTemplate PortraitProvider::MakeTemplate(
    const PortraitProviderTemplate& settings,
    std::shared_ptr<const tobrins::common::ISpriteProvider> sprites) {
    // The lambda holds its own copies of the settings and the shared provider, since it runs after
    // this call has returned. The parts are built before the view is added because Awake looks
    // them up.
    return platform::engine::ViewTemplate(settings.Key, [settings, sprites](GameObject& root) {
        BuildParts(root, settings);
        root.AddComponent<PortraitProvider>(settings, sprites);
    });
}

void PortraitProvider::BuildParts(GameObject& root, const PortraitProviderTemplate& settings) {
    platform::ui::RectTransform::Of(root).SetSizeDelta({200.0f, 260.0f});
    GameObject& frame = Part(root, "Root", {0.0f, 0.0f}, {200.0f, 260.0f});
    parts::Picture(Part(frame, "Icon", {0.0f, 20.0f}, {160.0f, 160.0f}));
    // Half-transparent black over the icon's exact rectangle, created after the icon so that it
    // darkens it.
    parts::Picture(Part(frame, "Shadow", {0.0f, 20.0f}, {160.0f, 160.0f})).SetColor({0.0f, 0.0f, 0.0f, 0.5f});
    // The name under the picture, the level in the top band beside the rarity's stone; a long
    // name shrinks to fit its two lines.
    parts::Label(Part(frame, "Name", {0.0f, -74.0f}, {196.0f, 28.0f}), "")
        .Owner()
        .GetComponent<platform::ui::Text>()
        ->SetBestFit(platform::ui::Text::SizeRange{9.0f, 16.0f});
    // Locked, NotFound and Found share the icon's rectangle; SetValue shows at most one of them,
    // chosen by the data's State.
    Part(frame, "Locked", {0.0f, 20.0f}, {160.0f, 160.0f});
    parts::Label(Part(frame, "LockedText", {0.0f, 20.0f}, {160.0f, 60.0f}), "CardLockedText");
    Part(frame, "NotFound", {0.0f, 20.0f}, {160.0f, 160.0f});
    Part(frame, "Found", {0.0f, 20.0f}, {160.0f, 160.0f});
    parts::Label(Part(frame, "Level", {-34.0f, 112.0f}, {56.0f, 26.0f}), settings.LevelToken);
    // Shares its place with the progress bar below. The two never show together, because SetValue
    // shows the bar only when IsMaxLevel is false.
    parts::Label(Part(frame, "MaxLabel", {0.0f, -100.0f}, {160.0f, 22.0f}), "PortraitProvider_Max");
    Part(frame, "Progress", {0.0f, -100.0f}, {160.0f, 20.0f}).AddComponent<ui::common::SlicedFilledImage>();
    parts::Label(Part(frame, "ProgressText", {0.0f, -100.0f}, {160.0f, 20.0f}), settings.ProgressToken);
    Part(frame, "Marker", {88.0f, 118.0f}, {32.0f, 32.0f}).AddComponent<field::view::Marker>();
    GameObject& upgrade = Part(frame, "UpgradeButton", {0.0f, -128.0f}, {160.0f, 36.0f});
    parts::ButtonOn(upgrade);
    parts::Label(Part(upgrade, "Text", {0.0f, 0.0f}, {160.0f, 36.0f}), std::string(GetCardLabel));
    // Over everything else, so that a tap anywhere on the picture reaches it.
    auto& click = parts::Picture(Part(frame, "ClickButton", {0.0f, 0.0f}, {200.0f, 260.0f}));
    // Invisible, but the image has to exist: ButtonOn reuses it as the button's target graphic.
    click.SetColor(platform::ui::Color::Clear());
    parts::ButtonOn(click.Owner());
}

void PortraitProvider::Awake() {
    // The binder returns references, so there is no branch here for an absent part: every path
    // below has to exist in the tree.
    const platform::engine::ViewBinder binder(Owner());
    root_ = binder.Child("Root").Weak();
    name_.Reset(&binder.Component<tobrins::common::UILocale>("Root/Name"));
    icon_.Reset(&binder.Component<platform::ui::Image>("Root/Icon"));
    lockedRoot_ = binder.Child("Root/Locked").Weak();
    lockedText_.Reset(&binder.Component<tobrins::common::UILocale>("Root/LockedText"));
    notFoundRoot_ = binder.Child("Root/NotFound").Weak();
    foundRoot_ = binder.Child("Root/Found").Weak();
    level_.Reset(&binder.Component<tobrins::common::UILocale>("Root/Level"));
    maxLabel_ = binder.Child("Root/MaxLabel").Weak();
    shadow_ = binder.Child("Root/Shadow").Weak();
    marker_.Reset(&binder.Component<field::view::Marker>("Root/Marker"));
    upgradeButton_.Reset(&binder.Component<platform::ui::Button>("Root/UpgradeButton"));
    upgradeText_.Reset(&binder.Component<tobrins::common::UILocale>("Root/UpgradeButton/Text"));
    clickButton_.Reset(&binder.Component<platform::ui::Button>("Root/ClickButton"));
    progressImage_.Reset(&binder.Component<ui::common::SlicedFilledImage>("Root/Progress"));
    progressText_.Reset(&binder.Component<tobrins::common::UILocale>("Root/ProgressText"));
    // The handler captures this, so the subscription is tied to the view by AddTo. Nothing here
    // listens to the upgrade button; its users subscribe through UpgradeButton().
    clickButton_->OnClick().Subscribe([this](const platform::reactive::Unit&) { OnClicked(); }).AddTo(*this);
}

void PortraitProvider::ShowSpriteOn(platform::ui::Image* image, const std::string& name) const {
    if (image != nullptr) {
        parts::ShowSprite(*image, name, sprites_.get(), settings_.Key);
    }
}

// Each call overwrites what the previous one showed, so a portrait can be reused for another card.
// It also sets the click button, upgrade button and shadow again, undoing SetAsInfoView.
void PortraitProvider::SetValue(const ViewData& data) {
    using userdata::LockingState;
    parts::Show(lockedRoot_, data.State == LockingState::Locked);
    parts::Show(notFoundRoot_, data.State == LockingState::NotFound);
    parts::Show(foundRoot_, data.State == LockingState::Found);

    if (auto* level = level_.Get()) {
        level->SetParams({data.Level});
    }
    if (auto* name = name_.Get()) {
        name->SetNewToken(data.NameToken);
    }
    ShowSpriteOn(icon_.Get(), data.Icon);

    if (auto* locked = lockedText_.Get()) {
        locked->Owner().SetActive(data.IsLockedTextVisible && data.State == LockingState::Locked);
        locked->SetNewToken(data.LockedTextToken);
        // UnlockLevel counts from zero while the text counts from one: a value of 4 is shown as 5.
        // The level text above takes Level unchanged.
        locked->SetParams({data.UnlockLevel + 1});
    }
    parts::Show(maxLabel_, data.IsMaxLevel);

    // A card that is locked, not found or at its maximum level hides the bar and its text; their
    // values are still set below.
    const bool progressShown = data.State == LockingState::Found && !data.IsMaxLevel;
    if (auto* progress = progressImage_.Get()) {
        progress->Owner().SetActive(progressShown);
        // The fill is the position of ResourceCurrent between zero and ResourceTarget: 30 of 120
        // gives 0.25 and keeps InProgressSprite, while 120 of 120 gives 1 and switches to
        // CompleteSprite.
        const float fill = tobrins::common::BigIntExtensions::InverseLerp(
            platform::numeric::BigInteger(0), data.ResourceTarget, data.ResourceCurrent);
        progress->SetFillAmount(fill);
        progress->SetSprite(
            parts::SpriteNamed(fill >= 1.0f ? settings_.CompleteSprite : settings_.InProgressSprite,
                               sprites_.get(), settings_.Key));
    }
    if (auto* text = progressText_.Get()) {
        text->Owner().SetActive(progressShown);
        text->SetParams({tobrins::common::BigIntExtensions::ToReadable(data.ResourceCurrent),
                         tobrins::common::BigIntExtensions::ToReadable(data.ResourceTarget)});
    }

    if (auto* upgrade = upgradeButton_.Get()) {
        upgrade->Owner().SetActive(data.IsUpgradeVisible());
    }
    if (auto* text = upgradeText_.Get()) {
        // Level 0 means the card is not owned yet, so the button offers to get it; any other level
        // offers an upgrade.
        text->SetNewToken(std::string(data.Level != 0 ? UpgradeCardLabel : GetCardLabel));
    }
    if (auto* click = clickButton_.Get()) {
        click->SetEnabled(data.IsClickable);
    }
    parts::Show(shadow_, data.IsNeedShadow());

    if (auto* marker = marker_.Get()) {
        marker->SetValue({data.IsNewMarkerVisible, field::view::MarkerColor::Red,
                          field::view::MarkerIcon::None, std::string(NewMarkerLabel)});
    }
}

// Returns 0 before Awake or once the root is gone, so a layout that needs the real height must ask
// after binding.
float PortraitProvider::Height() const {
    const auto root = root_.lock();
    return root != nullptr ? platform::ui::RectTransform::Of(*root).LocalRect().height : 0.0f;
}

// The pointer does not own the object: the temporary lock ends with this call, so use it at once
// and do not store it.
GameObject* PortraitProvider::Shadow() const {
    return shadow_.lock().get();
}

void PortraitProvider::UpdateVisibility(bool visible) {
    const auto root = root_.lock();
    if (root != nullptr && !root->IsDestroyed() && root->ActiveSelf() != visible) {
        root->SetActive(visible);
    }
}

void PortraitProvider::OnClicked() {
    click_.OnNext(this);
}

// Call it after SetValue, which would otherwise bring the clicks, the upgrade button and the
// shadow back according to its data.
void PortraitProvider::SetAsInfoView() {
    if (auto* click = clickButton_.Get()) {
        click->SetEnabled(false);
    }
    if (auto* upgrade = upgradeButton_.Get()) {
        upgrade->Owner().SetActive(false);
    }
    parts::Show(shadow_, false);
}

}  // namespace tobrins::ui::window::portrait

// Pairs with TOBRINS_REFLECT_EXTERN in the template's header and stands outside the namespace,
// hence the full name.
TOBRINS_REFLECT_INSTANTIATE(tobrins::ui::window::portrait::PortraitProviderTemplate)
