#pragma once

#include "platform/reflect/ExternType.h"

#include <memory>
#include <string_view>

#include "common/SoundType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/reactive/Observable.h"
#include "platform/reactive/Subject.h"
#include "platform/reflect/TypeBuilder.h"
#include "userdata/ResourceBase.h"

namespace tobrins::userdata {

// The mystery pages, with the total of all pages ever received. Spending pages leaves the total.
class MysteryPageResource final : public ResourceBase {
public:
    MysteryPageResource() = default;
    MysteryPageResource(MysteryPageResource&& other);

    // Every page ever received. Read it freely; change it only through SetLifetimeValue, so that
    // LifetimeValueChangeStream hears of it.
    BigInteger LifetimeValue;

    void SetLifetimeValue(BigInteger value);
    // The new total after each change of it.
    platform::reactive::Observable<BigInteger> LifetimeValueChangeStream() const {
        return lifetimeValueChanged_->AsObservable();
    }

    std::string_view LocaleToken() const override { return "MysteryPageReward"; }
    std::string_view IconName() const override { return "resource_tome"; }
    std::string_view FormatToken() const override { return "MysteryPageFormat"; }
    common::SoundType ReceivedSound() const override { return common::SoundType::None; }
    common::SoundType SpentSound() const override { return common::SoundType::None; }

    // The file holds the total twice: "lifetimeValue" as stored and "LifetimeValue" through its
    // setter, with the state of the stream between them, which is written and never read.
    static void Describe(platform::reflect::TypeBuilder<MysteryPageResource>& type);

protected:
    void AfterValueIncrement(const BigInteger& amount) override;

private:
    std::unique_ptr<platform::reactive::Subject<BigInteger>> lifetimeValueChanged_ =
        std::make_unique<platform::reactive::Subject<BigInteger>>();
};

}  // namespace tobrins::userdata

TOBRINS_REFLECT_EXTERN(tobrins::userdata::MysteryPageResource)
