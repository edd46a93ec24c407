#pragma once

#include <memory>
#include <string>
#include <utility>

#include "common/LocaleArgument.h"
#include "field/view/MarkerColor.h"
#include "field/view/MarkerIcon.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/GameObject.h"

namespace tobrins::field::view {

// A badge on a button or an overlay.
//
// Declared here with what the shaft overlay sets: the badge shows or hides its object by
// IsVisible and keeps its colour and icon for the drawing, which comes with the HUD.
class Marker : public platform::engine::Behaviour {
public:
    struct ViewData {
        ViewData() = default;
        ViewData(bool isVisible, MarkerColor color, MarkerIcon icon = MarkerIcon::None,
                 std::string textToken = {}, tobrins::common::LocaleArguments textParams = {})
            : IsVisible(isVisible),
              Color(color),
              Icon(icon),
              TextToken(std::move(textToken)),
              TextParams(std::move(textParams)) {}

        bool IsVisible = false;
        MarkerColor Color = MarkerColor::Undefined;
        MarkerIcon Icon = MarkerIcon::None;
        // The badge's text: a string-table key and its parameters; empty for none.
        std::string TextToken;
        tobrins::common::LocaleArguments TextParams;

        friend bool operator==(const ViewData&, const ViewData&) = default;
    };

    std::unique_ptr<platform::engine::Behaviour> Clone() const override {
        return std::make_unique<Marker>(*this);
    }

    const ViewData& Value() const { return value_; }
    void SetValue(const ViewData& value) {
        value_ = value;
        Owner().SetActive(value.IsVisible);
    }

private:
    ViewData value_;
};

}  // namespace tobrins::field::view
