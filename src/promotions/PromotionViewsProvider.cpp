/*
 * Finds what an offer view needs for a view kind and a place, using two separate maps keyed first
 * by kind and then by place. One map leads to a template key, which the caller's registry
 * resolves; the other leads to the scale settings. TryGetAllData runs both lookups and succeeds
 * only when both do, while each lookup can also be used alone.
 */
#include "promotions/PromotionViewsProvider.h"

#include <cmath>

#include "platform/engine/ViewTemplateRegistry.h"
#include "platform/log/Logger.h"
#include "platform/reflect/InstantiateType.h"

namespace tobrins::promotions {

namespace {

// A view scaled to nothing, mirrored or blown up past the screen is a slip in the table.
constexpr float MaxViewScale = 10.0f;

// The range is above 0 up to and including 10: 10 passes, 0 and 10.5 do not, and NaN or infinity
// fails the finite test.
bool IsPlausibleScale(float value) {
    return std::isfinite(value) && value > 0.0f && value <= MaxViewScale;
}

}  // namespace

bool PromotionViewsProvider::TryGetAllData(PromotionViewType viewType, PromotionViewPlace place,
                                           const platform::engine::ViewTemplateRegistry& templates,
                                           PromotionViewInstanceData& data) const {
    data = PromotionViewInstanceData{};
    // Both lookups run before their results are combined; joining the calls with && would leave
    // the settings unfilled whenever the template is missing.
    const bool hasTemplate = TryGetTemplate(viewType, place, templates, data.Template);
    const bool hasSettings = TryGetSettings(viewType, place, data.Settings);
    return hasTemplate && hasSettings;
}

bool PromotionViewsProvider::TryGetTemplate(PromotionViewType viewType, PromotionViewPlace place,
                                            const platform::engine::ViewTemplateRegistry& templates,
                                            platform::engine::ViewTemplate& view) const {
    const auto mapping = promotionsMapping.find(viewType);
    if (mapping == promotionsMapping.end()) {
        return false;
    }
    const auto key = mapping->second.find(place);
    // An empty key counts as no template and is not passed to the registry.
    if (key == mapping->second.end() || key->second.empty()) {
        return false;
    }
    // The registry logs a key it does not know.
    view = templates.Find(key->second);
    return !view.IsEmpty();
}

bool PromotionViewsProvider::TryGetSettings(PromotionViewType viewType, PromotionViewPlace place,
                                            PromotionViewSettings& settings) const {
    const auto mapping = promotionsSettingsMapping.find(viewType);
    if (mapping == promotionsSettingsMapping.end()) {
        return false;
    }
    const auto found = mapping->second.find(place);
    if (found == mapping->second.end()) {
        return false;
    }
    const common::SerializableVector3& scale = found->second.Scale;
    // One bad axis discards the whole scale. The entry still counts as found, so the caller gets
    // default settings and true, and TryGetAllData does not fail over it.
    if (!IsPlausibleScale(scale.x) || !IsPlausibleScale(scale.y) || !IsPlausibleScale(scale.z)) {
        platform::log::Logger::Error(
            "Promotions> the offer view settings of kind {} at place {} have the scale ({}, {}, {}); the "
            "view "
            "keeps its own scale",
            static_cast<int>(viewType), static_cast<int>(place), scale.x, scale.y, scale.z);
        settings = PromotionViewSettings{};
        return true;
    }
    settings = found->second;
    return true;
}

}  // namespace tobrins::promotions

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::promotions::PromotionViewsProvider)
