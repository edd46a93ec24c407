/*
 * Builds the world view of one entity in steps that share a Choice. Choose maps the entity's class
 * to a template, a view class and flags; MakeTemplate turns these into an engine template;
 * CreateView instantiates it under the right parent and then sets position, footprint, variant,
 * visuals and state. Content that lacks an entry ends in the placeholder or in nullptr with a log
 * line, while an entity class that no branch knows throws std::out_of_range. A new entity class
 * therefore needs a branch in Choose and, if it has its own view, a ViewClass with a case in
 * MakeTemplate.
 */
#include "field/view/EntityWorldViewProviderExtensions.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "common/ArrayExtensions.h"
#include "common/ChestVisualType.h"
#include "config/ChestsConfig.h"
#include "config/WorkersAbTestService.h"
#include "field/Barrel.h"
#include "field/Cannon.h"
#include "field/Chest.h"
#include "field/ChestInRock.h"
#include "field/Coin.h"
#include "field/Cone.h"
#include "field/Crown.h"
#include "field/CrownInRock.h"
#include "field/Crystal.h"
#include "field/CrystalInRock.h"
#include "field/Decoration.h"
#include "field/Dynamite.h"
#include "field/Elixir.h"
#include "field/ElixirInRock.h"
#include "field/Gate.h"
#include "field/Gem.h"
#include "field/GemInRock.h"
#include "field/ILevelEntity.h"
#include "field/Key.h"
#include "field/KeyInRock.h"
#include "field/MysteryBarrel.h"
#include "field/Portal.h"
#include "field/ResourceInRock.h"
#include "field/Rock.h"
#include "field/Shaft.h"
#include "field/Wizard.h"
#include "field/Worker.h"
#include "field/WorldEntityContainer.h"
#include "field/view/AirshipEntityWorldView.h"
#include "field/view/BarrelEntityWorldView.h"
#include "field/view/ChestEntityWorldView.h"
#include "field/view/ChestInRockEntityWorldView.h"
#include "field/view/ConeEntityWorldView.h"
#include "field/view/DynamiteEntityWorldView.h"
#include "field/view/EntityWorldView.h"
#include "field/view/EntityWorldViewProvider.h"
#include "field/view/EnvironmentOptimizations.h"
#include "field/view/GateEntityWorldView.h"
#include "field/view/PortalEntityWorldView.h"
#include "field/view/ResourceEntityWorldView.h"
#include "field/view/ResourceInRockEntityWorldView.h"
#include "field/view/ShaftEntityWorldView.h"
#include "field/view/StatePresenterExtensions.h"
#include "field/view/WizardEntityWorldView.h"
#include "field/view/WorkerEntityWorldView.h"
#include "field/view/WorldViewContext.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ViewTemplate.h"
#include "platform/log/Logger.h"
#include "platform/reflect/EnumInfo.h"
#include "platform/world/SpriteBatch.h"
#include "platform/world/SpriteRenderer.h"

namespace tobrins::field::view {
namespace {

using platform::engine::GameObject;
using platform::engine::Vector3;

// Exact class only. Use IsOrDerives where one branch is meant to take a whole family of
// subclasses.
template <typename T>
bool Is(const Entity& entity) {
    return typeid(entity) == typeid(T);
}

template <typename T>
bool IsOrDerives(const Entity& entity) {
    return dynamic_cast<const T*>(&entity) != nullptr;
}

// The level becomes the picture's variant part, so level 3 gives "3". An entity without levels
// gives an empty string, which CreateView takes as no variant.
std::string LevelOf(const Entity& entity) {
    const auto* levelled = dynamic_cast<const ILevelEntity*>(&entity);
    return levelled != nullptr ? std::to_string(levelled->Level()) : std::string();
}

// A value without a registered name is written as its number, so a log line or variant still has
// something to show.
template <typename E>
std::string NameOf(E value) {
    const std::string* name = platform::reflect::EnumInfoOf<E>().NameOf(static_cast<std::int64_t>(value));
    return name != nullptr ? *name : std::to_string(static_cast<std::int64_t>(value));
}

// Used for log lines, so an entity whose EntityType throws a std::logic_error must not turn a
// report into a failure; it is called "Entity" instead.
std::string EntityKind(const Entity& entity) {
    try {
        return NameOf(entity.EntityType());
    } catch (const std::logic_error&) {
        return "Entity";
    }
}

void LogPlaceholder(const Entity& entity, const char* what, const std::string& value) {
    platform::log::Logger::Error("Field> {} {} at ({}, {}): {} {} has no view; it shows the placeholder",
                                 EntityKind(entity), entity.Id(), entity.GridPosition().x,
                                 entity.GridPosition().y, what, value);
}

// The centre of the entity's cells relative to its anchor cell's, and their extent.
void Footprint(const Entity& entity, Vector3& centreOffset, Vector3& size) {
    // Takes the bounding box of the cells, with grid y running along the field's z. For anchor (4,
    // 7) and cells (4, 7) to (5, 8), low is (4, 7) and high is (5, 8), so the offset is (0.5, 0,
    // 0.5) and the size (2, 1, 2). A shape with gaps, such as an L, gets its full rectangle.
    const common::Int2 anchor = entity.GridPosition();
    // Without cells the entity is treated as one cell on its anchor; front() below needs at least
    // one.
    if (entity.Cells().empty()) {
        centreOffset = Vector3::Zero();
        size = Vector3::One();
        return;
    }
    common::Int2 low = entity.Cells().front();
    common::Int2 high = low;
    for (const common::Int2& cell : entity.Cells()) {
        low = {std::min(low.x, cell.x), std::min(low.y, cell.y)};
        high = {std::max(high.x, cell.x), std::max(high.y, cell.y)};
    }
    centreOffset = Vector3{(low.x + high.x) * 0.5f - static_cast<float>(anchor.x), 0.0f,
                           (low.y + high.y) * 0.5f - static_cast<float>(anchor.y)};
    // Both ends are inclusive, hence the plus one: a single cell has low equal to high and size 1.
    size = Vector3{static_cast<float>(high.x - low.x + 1), 1.0f, static_cast<float>(high.y - low.y + 1)};
}

// Which view class the template is made with.
enum class ViewClass {
    // The one class whose template takes the Pickable flag; the others leave the collider to their
    // own MakeTemplate.
    Basic,
    Worker,
    Wizard,
    Dynamite,
    Resource,
    ResourceInRock,
    Chest,
    ChestInRock,
    Gate,
    Portal,
    Shaft,
    Airship,
    // Serves the mystery barrel too, which differs in its template alone.
    Barrel,
    Cone
};

// What the table of entity classes decides: the template, its picture variant, the parent.
struct Choice {
    // Stays empty when the content has nothing to offer, and CreateView then gives up with a
    // logged error.
    EntityViewTemplate Template;
    ViewClass Class = ViewClass::Basic;
    // The variant that was asked for, even when GetWorker had to fall back to the Variant1
    // template.
    config::WorkerModelType WorkerVariant = config::WorkerModelType::Variant1;
    std::string Variant;
    // Chooses the walls container as parent instead of the common one.
    bool UnderWalls = false;
    bool Pickable = true;
    // Set for gates, portals and shafts, whose state has to be shown as soon as the view exists.
    bool ShowsState = false;
    common::ChestVisualType ChestVisual = common::ChestVisualType::Wooden;
};

// The first matching branch wins, so a branch that accepts subclasses takes them away from the
// branches below it. The branches with Is leave subclasses to later ones, and an entity that
// matches none of them ends in the throw.
Choice Choose(const EntityWorldViewProvider& templates, const Entity& entity, bool isSurpriseActive,
              bool randomizeView, const WorldViewContext& context) {
    Choice choice;
    if (const auto* decoration = dynamic_cast<const Decoration*>(&entity);
        decoration != nullptr && Is<Decoration>(entity)) {
        const auto type = static_cast<std::int32_t>(decoration->Type());
        // Decorations get no collider, so picking passes through them, the placeholder included.
        choice.Pickable = false;
        choice.UnderWalls = EntityWorldViewProviderExtensions::IsBorderWall(type);
        const EntityViewTemplate* found = templates.GetDecoration(type);
        // A missing entry and an empty template are treated alike: the level goes on with the
        // placeholder, and the log names type and cell.
        if (found == nullptr || found->IsEmpty()) {
            LogPlaceholder(entity, "decoration type", std::to_string(type));
            choice.Template = templates.Placeholder;
        } else {
            choice.Template = *found;
        }
    } else if (Is<Worker>(entity)) {
        // Without the AB-test service the variant is Variant1, the same one GetWorker falls back
        // to.
        const config::WorkerModelType variant = context.WorkersAbTest != nullptr
                                                    ? context.WorkersAbTest->GetWorkerType()
                                                    : config::WorkerModelType::Variant1;
        if (const EntityViewTemplate* found = templates.GetWorker(variant)) {
            choice.Template = *found;
        }
        choice.Variant = LevelOf(entity);
        choice.Class = ViewClass::Worker;
        choice.WorkerVariant = variant;
    } else if (Is<Wizard>(entity)) {
        choice.Template = templates.Wizard;
        choice.Class = ViewClass::Wizard;
    } else if (Is<Dynamite>(entity)) {
        choice.Template = templates.Dynamite;
        choice.Variant = LevelOf(entity);
        choice.Class = ViewClass::Dynamite;
    } else if (Is<Cone>(entity)) {
        choice.Template = templates.Cone;
        choice.Class = ViewClass::Cone;
    } else if (IsOrDerives<Resource>(entity)) {
        choice.Template = templates.ResourceView;
        choice.Class = ViewClass::Resource;
    } else if (Is<Rock>(entity)) {
        // The check guards front() and the random pick against an empty list; the template then
        // stays empty. With randomizeView off, rocks share the first template, which keeps the
        // result repeatable.
        if (!templates.FilledObstacles.empty()) {
            choice.Template = randomizeView ? common::ArrayExtensions::GetRandom(templates.FilledObstacles)
                                            : templates.FilledObstacles.front();
        }
        choice.Variant = LevelOf(entity);
    } else if (Is<Gate>(entity)) {
        choice.Template = templates.Gate;
        choice.Class = ViewClass::Gate;
        choice.ShowsState = true;
    } else if (Is<Portal>(entity)) {
        // The surprise flag swaps the template only; view class and state handling stay the same.
        choice.Template = isSurpriseActive ? templates.PortalSurprise : templates.Portal;
        choice.Class = ViewClass::Portal;
        choice.ShowsState = true;
    } else if (const auto* shaft = dynamic_cast<const Shaft*>(&entity);
               shaft != nullptr && Is<Shaft>(entity)) {
        choice.Template = templates.GetShaftView(*shaft);
        choice.Class = ViewClass::Shaft;
        choice.ShowsState = true;
        // The smithy keeps an empty variant, as its template is not chosen by shaft type name.
        if (shaft->Type() != common::ShaftType::Smithy) {
            choice.Variant = std::string(Shaft::TypeName(shaft->Type()));
        }
    } else if (Is<Cannon>(entity)) {
        choice.Template = templates.Airship;
        choice.Class = ViewClass::Airship;
    } else if (IsOrDerives<Barrel>(entity)) {
        choice.Template = templates.Barrel;
        choice.Class = ViewClass::Barrel;
    } else if (IsOrDerives<MysteryBarrel>(entity)) {
        choice.Template = templates.MysteryBarrel;
        choice.Class = ViewClass::Barrel;
    } else if (const auto* chest = dynamic_cast<const Chest*>(&entity);
               chest != nullptr && Is<Chest>(entity)) {
        // Without a chest table the iterator is a mere filler: the condition below tests the table
        // first, so it is not compared or read.
        const auto found = context.Chests != nullptr ? context.Chests->find(chest->ChestId())
                                                     : config::ChestsConfig::const_iterator{};
        if (context.Chests != nullptr && found != context.Chests->end()) {
            choice.Template = templates.ChestView;
            choice.Class = ViewClass::Chest;
            choice.ChestVisual = found->second.Type;
        } else {
            // The class stays Basic and Pickable stays true, so the placeholder of an unknown
            // chest can still be picked, unlike that of a decoration.
            LogPlaceholder(entity, "chest id", "'" + chest->ChestId() + "'");
            choice.Template = templates.Placeholder;
        }
    } else if (IsOrDerives<ResourceInRock>(entity)) {
        choice.Template = templates.ResourceInRockView;
        choice.Class = ViewClass::ResourceInRock;
    } else if (const auto* inRock = dynamic_cast<const ChestInRock*>(&entity)) {
        choice.Template = templates.ChestInRockView;
        choice.Class = ViewClass::ChestInRock;
        choice.ChestVisual = inRock->VisualType();
    } else {
        // Unlike missing content, an unhandled class is an error in the program, so it is not
        // covered up with a placeholder.
        throw std::out_of_range("entity");
    }
    return choice;
}

// There is no default case: Basic breaks out to the plain view at the end, and so would a new
// enumerator without a case of its own.
platform::engine::ViewTemplate MakeTemplate(const Choice& choice, const WorldViewContext& context) {
    const EntityViewTemplate& data = choice.Template;
    switch (choice.Class) {
        case ViewClass::Worker:
            return WorkerEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::Wizard:
            return WizardEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::Dynamite:
            return DynamiteEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::Resource:
            return ResourceEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::ResourceInRock:
            return ResourceInRockEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::Chest:
            return ChestEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::ChestInRock:
            return ChestInRockEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::Gate:
            return GateEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::Portal:
            return PortalEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::Shaft:
            return ShaftEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::Airship:
            return AirshipEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::Barrel:
            return BarrelEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::Cone:
            return ConeEntityWorldView::MakeTemplate(data, context.Sprites);
        case ViewClass::Basic:
            break;
    }
    return EntityWorldView::MakeTemplate(data, context.Sprites, choice.Pickable);
}

// What a view shows of its entity beyond the picture's variant.
void SetVisuals(EntityWorldView& view, const Entity& entity, const Choice& choice,
                const EntityWorldViewProvider& templates) {
    // Tests the class of the view that was made, not that of the entity, so a placeholder, which
    // is a plain view, passes through untouched.
    if (auto* resource = dynamic_cast<ResourceEntityWorldView*>(&view)) {
        resource->SetVisuals(entity);
    } else if (auto* inRock = dynamic_cast<ResourceInRockEntityWorldView*>(&view)) {
        inRock->SetVisuals(entity);
    } else if (auto* chest = dynamic_cast<ChestEntityWorldView*>(&view)) {
        chest->SetVisuals(choice.ChestVisual);
    } else if (auto* shaftView = dynamic_cast<ShaftEntityWorldView*>(&view)) {
        // The potion is for shafts other than the smithy.
        const auto* shaft = dynamic_cast<const Shaft*>(&entity);
        // A content pack without potions shows none rather than a wrong one.
        if (shaft != nullptr && shaft->Type() != common::ShaftType::Smithy &&
            !templates.ShaftPotions.ShaftTypeToSpriteDictionary.empty()) {
            templates.ShaftPotions.Switch(
                shaft->Type(), [shaftView](const std::string& name) { shaftView->SetPotionSprite(name); });
        }
    }
}

}  // namespace

// Returns nullptr when there is no template, no place to put the object or no view on it, so
// callers must check. An unknown entity class leaves through the exception from Choose.
std::shared_ptr<EntityWorldView> EntityWorldViewProviderExtensions::CreateView(
    const EntityWorldViewProvider& templates, const Entity& entity, bool isSurpriseActive, bool randomizeView,
    const WorldViewContext& context) {
    const Choice choice = Choose(templates, entity, isSurpriseActive, randomizeView, context);
    // Reached, for example, by a rock when FilledObstacles is empty, or by an unknown decoration
    // when the Placeholder itself is empty.
    if (choice.Template.IsEmpty()) {
        platform::log::Logger::Error("Field> The world view templates have no template for {} {}",
                                     EntityKind(entity), entity.Id());
        return nullptr;
    }
    const platform::engine::ViewTemplate viewTemplate = MakeTemplate(choice, context);
    GameObject* parent = nullptr;
    // The container is preferred; the root scene is used when there is no container or it gives no
    // parent. With neither, instance stays null and no view is made.
    if (context.Container != nullptr) {
        parent =
            choice.UnderWalls ? context.Container->WallsContainer() : context.Container->CommonContainer();
    }
    GameObject* instance = nullptr;
    if (parent != nullptr) {
        instance = viewTemplate.Instantiate(*parent);
    } else if (context.RootScene != nullptr) {
        instance = viewTemplate.Instantiate(*context.RootScene);
    }
    if (instance == nullptr) {
        return nullptr;
    }
    instance->GetTransform().SetPosition(entity.WorldPosition());
    // Looked up by the base class, since the subclass on the object depends on choice.Class.
    auto* view = instance->GetComponent<EntityWorldView>();
    if (view == nullptr) {
        return nullptr;
    }
    Vector3 centreOffset;
    Vector3 size;
    Footprint(entity, centreOffset, size);
    // From here on the view knows its size, so pictures set by the variant and state below are
    // stretched over the right cells.
    view->SetFootprint(centreOffset, size);
    // A new view's variant is already empty, so setting an empty one would only refresh the
    // picture for nothing.
    if (!choice.Variant.empty()) {
        view->SetVariant(choice.Variant);
    }
    SetVisuals(*view, entity, choice, templates);
    if (auto* worker = dynamic_cast<WorkerEntityWorldView*>(view)) {
        // The look first: it decides how a level picks the skin.
        worker->SetViewVariant(choice.WorkerVariant);
        if (const auto* levelled = dynamic_cast<const ILevelEntity*>(&entity)) {
            worker->UpdateSkin(levelled->Level());
        }
    }
    // EntityWorldPresentation passes on state changes, not the state at creation, so without this
    // call a gate, portal or shaft would show its default state until its first change.
    if (choice.ShowsState) {
        StatePresenterExtensions::UpdateVisuals(*view, &entity);
    }
    if (context.Environment != nullptr && Is<Decoration>(entity)) {
        // Still scenery: drawn with the rest of its rows once the level has loaded.
        const std::size_t pictures =
            instance->GetComponentsInChildren<platform::world::SpriteRenderer>().size();
        // The registry gets a weak reference, so registering does not keep the object alive. The
        // vertex count follows from the pictures: two sprites count as twice QuadVertices.
        context.Environment->RegisterEntity(EnvironmentEntityInfo{
            ObjectTypes::BorderWall, instance->Weak(), pictures * platform::world::SpriteBatch::QuadVertices,
            entity.GridPosition()});
    }
    // Shares the object's life; the view itself belongs to its object.
    return std::shared_ptr<EntityWorldView>(instance->Weak().lock(), view);
}

// The numbers are 2, 4 to 10 and 22 to 40, ends included: 10 is a border wall, 3 and 11 are not.
// Choose uses the answer to pick the parent container, so a new wall type must be added here to be
// placed with the walls.
bool EntityWorldViewProviderExtensions::IsBorderWall(std::int32_t decorationType) {
    return decorationType == 2 || (decorationType >= 4 && decorationType <= 10) ||
           (decorationType >= 22 && decorationType <= 40);
}

}  // namespace tobrins::field::view
