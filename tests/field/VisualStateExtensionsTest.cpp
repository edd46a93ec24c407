/*
 * Checks how an entity's exact kind, activation flag and fill ratio become a visual state, and
 * that the presenter helper passes that state on. Entities come from Make and are never added to a
 * field, so a result depends on the entity alone. A null entity is valid input in both tests and
 * maps to the default look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "field/view/StatePresenterExtensions.h"
#include "field/view/VisualStateExtensions.h"

namespace tobrins::field::view {
namespace {

using common::VisualState;

// A filled entity of a kind that has no activation look.
class Rock : public field::FilledEntity {};
// Derives from a shaft but is not one: only the exact kinds change their look.
class ShaftLike : public field::Shaft {};

template <typename Entity>
std::unique_ptr<Entity> Make(float fill, bool activated = false) {
    auto entity = std::make_unique<Entity>();
    entity->SetFillRatio(fill);
    // The flag is used for shafts and types derived from them; for other types it is silently
    // dropped, so passing true there does not give an activated entity.
    if constexpr (std::is_base_of_v<field::Shaft, Entity>) {
        entity->SetIsActivated(activated);
    }
    return entity;
}

TEST(VisualStateExtensionsTest, StateFollowsKindActivationAndFill) {
    struct Row {
        const char* name;
        std::unique_ptr<field::IEntity> entity;
        VisualState expected;
    };
    std::vector<Row> rows;
    rows.push_back({"no entity", nullptr, VisualState::Default});
    // Activation outranks fill: an activated shaft is Active at 0.0 and at 1.0 alike, and a full
    // one is ReadyForActivation only while not activated.
    rows.push_back({"activated empty shaft", Make<field::Shaft>(0.0f, true), VisualState::Active});
    rows.push_back({"activated full shaft", Make<field::Shaft>(1.0f, true), VisualState::Active});
    rows.push_back({"full shaft", Make<field::Shaft>(1.0f), VisualState::ReadyForActivation});
    rows.push_back({"almost full shaft", Make<field::Shaft>(0.999f), VisualState::Default});
    rows.push_back({"filled gate", Make<field::Gate>(1.0f), VisualState::ReadyForActivation});
    rows.push_back({"overfilled portal", Make<field::Portal>(1.5f), VisualState::ReadyForActivation});
    rows.push_back({"empty gate", Make<field::Gate>(0.2f), VisualState::Default});
    rows.push_back({"filled rock", Make<Rock>(1.0f), VisualState::Default});
    rows.push_back({"derived shaft", Make<ShaftLike>(1.0f, true), VisualState::Default});
    for (const Row& row : rows) {
        EXPECT_EQ(VisualStateExtensions::AsVisualState(row.entity.get()), row.expected) << row.name;
    }
}

class RecordingPresenter : public field::view::IStatePresenter {
public:
    void ShowState(VisualState state) override { shown.push_back(state); }
    std::vector<VisualState> shown;
};

TEST(StatePresenterExtensionsTest, UpdateVisualsShowsTheEntitysState) {
    RecordingPresenter presenter;
    const auto gate = Make<field::Gate>(1.0f);
    StatePresenterExtensions::UpdateVisuals(presenter, gate.get());
    // A missing entity is still shown, as Default, so the presenter records two states.
    StatePresenterExtensions::UpdateVisuals(presenter, nullptr);
    EXPECT_EQ(presenter.shown,
              (std::vector<VisualState>{VisualState::ReadyForActivation, VisualState::Default}));
}

}  // namespace
}  // namespace tobrins::field::view
