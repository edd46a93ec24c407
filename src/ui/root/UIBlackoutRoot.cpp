/*
 * Builds the black cover as a hidden subtree and hands out its parts. The component sits on the
 * outer object, while the cover is switched through the child "Root", so hiding that child takes
 * the waiting image and the level view with it.
 */
#include "ui/root/UIBlackoutRoot.h"

#include "platform/engine/CloneMap.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/Color.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace tobrins::ui {
namespace {

// How dark the cover is when nobody paints it opaque.
constexpr float CoverAlpha = 0.7f;

}  // namespace

std::unique_ptr<platform::engine::Behaviour> UIBlackoutRoot::Clone() const {
    return std::make_unique<UIBlackoutRoot>(*this);
}

// All three pointers come out of Clone still naming the source's objects.
void UIBlackoutRoot::OnCloned(const platform::engine::CloneMap& map) {
    root_ = map.Map(root_);
    waitingImage_ = map.Map(waitingImage_);
    levelHolder_ = map.Map(levelHolder_);
}

// Looked up on the root at each call and not stored, so it needs no line in OnCloned; null without
// a root.
platform::ui::Image* UIBlackoutRoot::Image() const {
    return root_ != nullptr ? root_->GetComponent<platform::ui::Image>() : nullptr;
}

UIBlackoutRoot& UIBlackoutRoot::Build(platform::engine::GameObject& object) {
    platform::engine::GameObject& root = object.CreateChild("Root");
    platform::ui::RectTransform::Of(root).StretchToParent();
    root.AddComponent<platform::ui::Image>().SetColor(platform::ui::Color{0.0f, 0.0f, 0.0f, CoverAlpha});
    platform::engine::GameObject& waiting = root.CreateChild("WaitingImage");
    platform::ui::RectTransform::Of(waiting).SetSizeDelta({96.0f, 96.0f});
    waiting.AddComponent<platform::ui::Image>();
    // The inner parts have switches of their own: raising the root alone shows just the black
    // image.
    waiting.SetActive(false);
    platform::engine::GameObject& level = root.CreateChild("LevelHolder");
    platform::ui::RectTransform::Of(level).SetSizeDelta({300.0f, 80.0f});
    level.SetActive(false);
    root.SetActive(false);
    auto& holder = object.AddComponent<UIBlackoutRoot>();
    holder.root_ = &root;
    holder.waitingImage_ = &waiting;
    holder.levelHolder_ = &level;
    return holder;
}

}  // namespace tobrins::ui
