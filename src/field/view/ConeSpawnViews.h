#pragma once

#include <functional>
#include <memory>

#include "field/IConeSpawnViews.h"
#include "field/view/WorldViewContext.h"

namespace tobrins::field::view {

class EntityUiViewSpawner;
class EntityWorldViewProvider;
class EntityWorldViewSpawner;

// The flights of dropped cones on the field's views: a new cone hops from the mined entity to its
// cell, a drop onto a lying cone flies a copy that lands small and then goes.
class ConeSpawnViews final : public IConeSpawnViews {
public:
    using TemplatesSource = std::function<std::shared_ptr<const EntityWorldViewProvider>()>;

    ConeSpawnViews(const EntityWorldViewSpawner& worldViews, const EntityUiViewSpawner& uiViews,
                   TemplatesSource templates, std::function<WorldViewContext()> context);

    bool HasWorldView(const FilledEntity& minedEntity) const override;
    void FlyNewCone(const FilledEntity& minedEntity, const std::shared_ptr<Cone>& cone) override;
    void FlyOntoCone(const FilledEntity& minedEntity, const Cone& cone,
                     std::function<void()> landed) override;

private:
    const EntityWorldViewSpawner& worldViews_;
    const EntityUiViewSpawner& uiViews_;
    TemplatesSource templates_;
    std::function<WorldViewContext()> context_;
    // Taken on the first flight onto a lying cone, then kept.
    std::shared_ptr<const EntityWorldViewProvider> copyTemplates_;
};

}  // namespace tobrins::field::view
