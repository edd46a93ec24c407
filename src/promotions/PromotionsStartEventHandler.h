#pragma once

namespace tobrins::field {
class Shaft;
}

namespace tobrins::promotions {

// Turns the field's shaft events into the promotions' start triggers (a shaft activated, the first
// activations and automations counted in the promotion data).
//
// Declared with what the field popups call; the triggers come with the promotions, and until then
// both hooks do nothing.
class PromotionsStartEventHandler {
public:
    PromotionsStartEventHandler() = default;
    virtual ~PromotionsStartEventHandler() = default;
    PromotionsStartEventHandler(const PromotionsStartEventHandler&) = delete;
    PromotionsStartEventHandler& operator=(const PromotionsStartEventHandler&) = delete;

    virtual void ShaftActivated(const field::Shaft& shaft) { (void)shaft; }
    virtual void ShaftAutomated(const field::Shaft& shaft) { (void)shaft; }
};

}  // namespace tobrins::promotions
