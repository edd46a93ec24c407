#pragma once

#include "common/IInitializable.h"
#include "platform/reactive/IDisposable.h"

namespace tobrins::ads {

// The ad-quality monitoring of a game scene: started when the scene initialises, ended with it.
class IAdQualityService : public common::IInitializable<>, public platform::reactive::IDisposable {};

}  // namespace tobrins::ads
