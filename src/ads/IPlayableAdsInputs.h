#pragma once

#include <string>

#include "platform/numeric/BigInteger.h"
#include "platform/sdk/IWebView.h"
#include "userdata/ResourceGiverData.h"

namespace tobrins::ads {

// What the playable reads and writes of the run.
class IPlayableAdsInputs {
public:
    virtual ~IPlayableAdsInputs() = default;

    // The attribution's install campaign; empty when unknown.
    virtual std::string InstallCampaign() const = 0;
    virtual bool IsFirstEnter() const = 0;
    // Notes in the misc record that the player came from a target campaign.
    virtual void SavePlayableAdsBetweenLevels() = 0;
    virtual bool IsMainMode() const = 0;
    virtual platform::numeric::BigInteger CurrentElixir() const = 0;
    // Sends the event with its "source" to every analytics back end.
    virtual void SendAnalytics(const std::string& eventName, const std::string& source) = 0;
    virtual platform::sdk::WebViewFrame FullScreen() const = 0;
};

// Pays the playable's reward; the game scene hands it over once it exists.
class IPlayableRewardGiver {
public:
    virtual ~IPlayableRewardGiver() = default;
    virtual void GiveElixir(const userdata::ResourceGiverData& data) = 0;
    virtual void GiveHard(const userdata::ResourceGiverData& data) = 0;
};

}  // namespace tobrins::ads
