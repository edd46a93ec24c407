#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "config/UniversalRewardType.h"
#include "platform/numeric/BigInteger.h"
#include "platform/sdk/IWebView.h"

namespace tobrins::ads {

class IPlayableAdsInputs;
class IPlayableRewardGiver;

// An interactive page among the application's files shown to players from certain install
// campaigns: once at the first start, and between the first levels of the main game, where the
// next level start pays a small elixir reward. The page ends itself with a message.
//
// Nothing drives it yet: the attribution result, the level completions and the level starts are
// not connected to its entry points.
class PlayableAdsService {
public:
    static constexpr std::string_view PlayablePath = "fbPlayable.html";
    static constexpr std::string_view PlayableHost = "playableorder";
    static constexpr std::string_view LevelPassKey = "nextLevel";
    static constexpr std::string_view TrainPlayableNameKey = "TrainTest";
    static constexpr std::string_view AppsFlayerCampaignParamKey = "campaign";
    static constexpr std::int32_t MaxPlayableLevel = 4;
    static constexpr std::int32_t ElixirRewardAmount = 200;
    static constexpr std::int32_t HardRewardAmount = 50;
    static constexpr std::int64_t FirstPlayableElixir = 25;
    static constexpr float ShowDurationSeconds = 0.4f;

    PlayableAdsService(IPlayableAdsInputs& inputs, platform::sdk::IWebViewFactory& webViews);
    PlayableAdsService(const PlayableAdsService&) = delete;
    PlayableAdsService& operator=(const PlayableAdsService&) = delete;
    ~PlayableAdsService();

    void Initialize() {}
    // The game scene's services, kept for the reward.
    void SetLateDependencies(IPlayableRewardGiver* rewards) { rewards_ = rewards; }

    bool IsTargetCampaign(const std::string& campaign) const;
    void CheckForTargetCampaign();
    void OnLevelCompleted(std::int32_t level);
    void OnLevelStartStream(std::int32_t level);

    void OnMessageReceived(platform::sdk::IWebView& view, const platform::sdk::WebViewMessage& message);
    void OnPageFinished(platform::sdk::IWebView& /*view*/, int /*statusCode*/, const std::string& /*url*/) {}

    // The page's address for the view: the packaged page with its three numbers, nothing else.
    static std::string PlayableAddress(const platform::sdk::IWebView& view, std::int32_t level,
                                       std::int64_t startDust, std::int32_t additionalDust);
    static bool IsPlayableAddress(const platform::sdk::IWebView& view, std::string_view url);

    bool IsPlayableRunning() const { return isPlayableRunning_; }
    bool IsEarlyLoading() const { return isEarlyLoading_; }
    std::int32_t CurrentPlayerLevel() const { return currentPlayerLevel_; }

private:
    void ShowPlayable(bool hidden);
    void GiveRewards();
    void Close();

    IPlayableAdsInputs& inputs_;
    platform::sdk::IWebViewFactory& webViews_;
    IPlayableRewardGiver* rewards_ = nullptr;
    std::set<std::string> targetCampaigns_;
    std::int32_t currentPlayerLevel_ = 0;
    platform::numeric::BigInteger elixirAmount_;
    config::UniversalRewardType rewardType_ = config::UniversalRewardType::Elixir;
    bool isEarlyLoading_ = false;
    bool isPlayableRunning_ = false;
    std::string loadedAddress_;
    std::unique_ptr<platform::sdk::IWebView> webView_;
    // A view closed from its own message, destroyed only once it has returned.
    std::unique_ptr<platform::sdk::IWebView> closedWebView_;
};

}  // namespace tobrins::ads
