/*
 * Flies cones that drop out of a mined entity, using the views already on the field. A cone with
 * its own view hops from the mined entity to its cell, its amount text hidden until it lands; a
 * drop onto a lying cone flies a short-lived copy built from a template instead. Both flights
 * start at the mined entity's world view, so they must be asked for while that view exists. When
 * the copy cannot be flown, the landing is still reported at once, so whoever waits for it is not
 * left waiting.
 */
#include "field/view/ConeSpawnViews.h"

#include <utility>

#include "common/Constants.h"
#include "field/Cone.h"
#include "field/FilledEntity.h"
#include "field/WorldEntityContainer.h"
#include "field/view/ConeEntityWorldView.h"
#include "field/view/EntityUiView.h"
#include "field/view/EntityUiViewSpawner.h"
#include "field/view/EntityWorldView.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EntityWorldViewSpawner.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/ViewTemplate.h"

namespace tobrins::field::view {

namespace {

constexpr float NewConeEndScale = 1.0f;
constexpr float CopyEndScale = 0.4f;

}  // namespace

ConeSpawnViews::ConeSpawnViews(const EntityWorldViewSpawner& worldViews, const EntityUiViewSpawner& uiViews,
                               TemplatesSource templates, std::function<WorldViewContext()> context)
    : worldViews_(worldViews),
      uiViews_(uiViews),
      templates_(std::move(templates)),
      context_(std::move(context)) {}

bool ConeSpawnViews::HasWorldView(const FilledEntity& minedEntity) const {
    return worldViews_.Get<EntityWorldView>(minedEntity) != nullptr;
}

void ConeSpawnViews::FlyNewCone(const FilledEntity& minedEntity, const std::shared_ptr<Cone>& cone) {
    const std::shared_ptr<EntityWorldView> from = worldViews_.Get<EntityWorldView>(minedEntity);
    const std::shared_ptr<ConeEntityWorldView> coneView = worldViews_.Get<ConeEntityWorldView>(*cone);
    const std::shared_ptr<EntityUiView> amount = uiViews_.Get<EntityUiView>(*cone);
    // Without both views the cone simply lies on its cell.
    if (from == nullptr || coneView == nullptr || amount == nullptr) {
        return;
    }
    // The callback may run after the amount view is gone, so it holds the text only weakly and
    // checks it again on landing. A view without this text still lets the cone fly.
    platform::engine::GameObject* amountText = amount->SceneObject().FindChild(EntityUiView::AmountPath);
    std::weak_ptr<platform::engine::GameObject> text =
        amountText != nullptr ? amountText->Weak() : std::weak_ptr<platform::engine::GameObject>{};
    if (amountText != nullptr) {
        amountText->SetActive(false);
    }
    const platform::engine::Transform& start = from->Transform();
    coneView->MoveToTarget(start.Position(), start.EulerAngles(), NewConeEndScale, [text] {
        if (const auto shown = text.lock(); shown != nullptr && !shown->IsDestroyed()) {
            shown->SetActive(true);
        }
    });
}

// Calls landed once on each path: at once when the flight cannot start, otherwise from the end of
// the copy's hop. An empty landed is allowed.
void ConeSpawnViews::FlyOntoCone(const FilledEntity& minedEntity, const Cone& cone,
                                 std::function<void()> landed) {
    const std::shared_ptr<EntityWorldView> from = worldViews_.Get<EntityWorldView>(minedEntity);
    // A null result is not kept as final: the source is asked again on the next flight.
    if (copyTemplates_ == nullptr && templates_) {
        copyTemplates_ = templates_();
    }
    const WorldViewContext context = context_ ? context_() : WorldViewContext{};
    platform::engine::GameObject* parent =
        context.Container != nullptr ? context.Container->CommonContainer() : nullptr;
    if (from == nullptr || copyTemplates_ == nullptr || parent == nullptr) {
        if (landed) {
            landed();
        }
        return;
    }
    platform::engine::GameObject* copy =
        ConeEntityWorldView::MakeTemplate(copyTemplates_->Cone, context.Sprites).Instantiate(*parent);
    auto* copyView = copy != nullptr ? copy->GetComponent<ConeEntityWorldView>() : nullptr;
    if (copyView == nullptr) {
        if (landed) {
            landed();
        }
        return;
    }
    // The copy must lie at the cone's cell before the hop starts, since the hop ends where the
    // view lies then. The half size gives the centre: cell 2 lies at 2.5 cell sizes along its
    // axis.
    const auto& size = common::Constants::Cell::Size;
    const common::Int2 cell = cone.GridPosition();
    copy->GetTransform().SetPosition({size.x * static_cast<float>(cell.x) + size.x / 2.0f, 0.0f,
                                      size.z * static_cast<float>(cell.y) + size.z / 2.0f});
    std::weak_ptr<platform::engine::GameObject> flying = copy->Weak();
    copyView->MoveToTarget(from->Transform().Position(), platform::engine::Vector3{}, CopyEndScale,
                           [flying, landed = std::move(landed)] {
                               if (landed) {
                                   landed();
                               }
                               // An early end of the hop also calls this, when the copy may
                               // already be going, so it is destroyed only if it still lives.
                               if (const auto gone = flying.lock(); gone != nullptr && !gone->IsDestroyed()) {
                                   platform::engine::Destroy(*gone);
                               }
                           });
}

}  // namespace tobrins::field::view
