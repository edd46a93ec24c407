/*
 * A fillable entity that also carries an activation flag and can be clicked. The flag is separate
 * from the fill: setting one does not change the other here, and each has its own event.
 */
#pragma once

#include "platform/reflect/ExternType.h"

#include "field/FilledEntity.h"
#include "field/IActivatedEntity.h"
#include "field/IClickableEntity.h"

namespace tobrins::field {

// Closes the zone that begins at its row until the player opens it.
class Gate : public FilledEntity, public IActivatedEntity, public IClickableEntity {
public:
    common::EntityType EntityType() const override { return common::EntityType::Gate; }

    platform::reactive::Event<IActivatedEntity&>& IsActivatedChanged() override {
        return isActivatedChanged_;
    }
    bool IsActivated() const override { return isActivated_; }
    // The flag is stored before the event, so handlers read the new value. The event also fires
    // when the value is the same as before.
    void SetIsActivated(bool isActivated) override {
        isActivated_ = isActivated;
        isActivatedChanged_.Invoke(*this);
    }

    template <int = 0>
    static void Describe(platform::reflect::TypeBuilder<Gate>& type) {
        // The flag joins the fill and working-time fields that FilledEntity describes.
        type.Name("Gate")
            .Tag("Runtime.Entities.Gate, Runtime")
            .Base<FilledEntity>()
            .Field("IsActivated", &Gate::isActivated_);
    }

private:
    bool isActivated_ = false;
    platform::reactive::Event<IActivatedEntity&> isActivatedChanged_;
};

}  // namespace tobrins::field

#include "field/EntityClasses.h"

TOBRINS_REFLECT_EXTERN(tobrins::field::Gate)
