/*
 * Shows a packaged web page in a web view and pays a reward for it between levels.
 * CheckForTargetCampaign opens the page at full size on a first start, while OnLevelCompleted
 * loads it with a default frame and the following OnLevelStartStream pays and gives it the full
 * screen. Both go through ShowPlayable, which reads the level and elixir amount, so these must be
 * set first. The page reports its end through OnMessageReceived, and Close then parks the view in
 * closedWebView_ instead of destroying it.
 */
#include "ads/PlayableAdsService.h"

#include <algorithm>
#include <charconv>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "ads/IPlayableAdsInputs.h"
#include "platform/log/Logger.h"

namespace tobrins::ads {

namespace {

constexpr const char* PlayableSource = "playable";

// A number of the page's address: digits only, one to nineteen of them.
bool PlayableIsNumber(std::string_view text) {
    // The largest 64-bit signed value has nineteen digits, so longer text cannot be a plain number
    // in range.
    if (text.empty() || text.size() > 19) {
        return false;
    }
    std::int64_t value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // Each test catches something different: nineteen nines overflow and set the error, "12x"
    // stops before the end, and "-5" parses completely but fails the digit check.
    return error == std::errc() && end == text.data() + text.size() &&
           std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Takes "<key>=<number>" off the front of the query, with the separator that follows it.
bool PlayableTakeNumber(std::string_view& query, std::string_view key, bool last) {
    // With key "level", "level=2&startDust=25" becomes "startDust=25". A failure after the key has
    // matched leaves the query already shortened, so a caller must stop at the first false.
    if (query.substr(0, key.size()) != key || query.substr(key.size(), 1) != "=") {
        return false;
    }
    query.remove_prefix(key.size() + 1);
    // The last number has to run to the end of the query, so anything appended, such as "&x=1",
    // lands in the digit check and fails. Earlier numbers must have a '&' after them.
    const std::size_t end = last ? query.size() : query.find('&');
    if (end == std::string_view::npos || !PlayableIsNumber(query.substr(0, end))) {
        return false;
    }
    query.remove_prefix(last ? end : end + 1);
    return true;
}

// For log lines: control characters masked, long addresses cut.
std::string PlayableShown(std::string_view url) {
    std::string shown(url.substr(0, 160));
    for (char& c : shown) {
        // The cast matters where char is signed: bytes above 0x7f would compare as negative and be
        // masked as if they were control characters.
        if (static_cast<unsigned char>(c) < ' ' || c == '\x7f') {
            c = '?';
        }
    }
    return shown;
}

}  // namespace

PlayableAdsService::PlayableAdsService(IPlayableAdsInputs& inputs, platform::sdk::IWebViewFactory& webViews)
    : inputs_(inputs),
      webViews_(webViews),
      targetCampaigns_{"TrainPlayable_Main", "TrainPlayable_Broad", "TrainPlayable_Lookalike"} {}

PlayableAdsService::~PlayableAdsService() = default;

bool PlayableAdsService::IsTargetCampaign(const std::string& campaign) const {
    // Either an exact name from the set or the key anywhere inside the name is enough; both
    // comparisons are case-sensitive.
    return targetCampaigns_.contains(campaign) || campaign.find(TrainPlayableNameKey) != std::string::npos;
}

void PlayableAdsService::CheckForTargetCampaign() {
    const std::string campaign = inputs_.InstallCampaign();
    if (campaign.empty() || !IsTargetCampaign(campaign)) {
        return;
    }
    // Runs for a matching campaign on later starts too; just the page itself is limited to the
    // first one.
    inputs_.SavePlayableAdsBetweenLevels();
    if (inputs_.IsFirstEnter()) {
        // Level 0 makes ShowPlayable choose the Gem reward, and the fixed elixir amount becomes
        // the page's startDust, giving "level=0&startDust=25&additionalDust=50".
        currentPlayerLevel_ = 0;
        elixirAmount_ = platform::numeric::BigInteger(FirstPlayableElixir);
        ShowPlayable(false);
    }
}

void PlayableAdsService::OnLevelCompleted(std::int32_t level) {
    // The stored level is the one about to be played. Completing level 3 stores 4 and still
    // prepares a page; completing level 4 stores 5, which is above MaxPlayableLevel.
    currentPlayerLevel_ = level + 1;
    elixirAmount_ = inputs_.CurrentElixir();
    isEarlyLoading_ = false;
    if (inputs_.IsMainMode() && currentPlayerLevel_ <= MaxPlayableLevel) {
        isEarlyLoading_ = true;
        ShowPlayable(true);
    }
}

void PlayableAdsService::OnLevelStartStream(std::int32_t) {
    if (!isEarlyLoading_) {
        return;
    }
    // Once per preparation: the next level start pays again only after the next completion.
    isEarlyLoading_ = false;
    GiveRewards();
    // The view is null if the page has already ended itself; the reward above is paid all the
    // same.
    if (webView_ != nullptr) {
        webView_->SetFrame(inputs_.FullScreen());
    }
}

void PlayableAdsService::ShowPlayable(bool hidden) {
    if (webView_ != nullptr) {
        platform::log::Logger::Error("Web view is already shown");
        return;
    }
    // A view parked by an earlier Close is destroyed here, at the latest when the next page opens.
    closedWebView_.reset();
    isPlayableRunning_ = true;
    inputs_.SendAnalytics("playable_start", fmt::format("train_level_{}", currentPlayerLevel_));

    webView_ = webViews_.Create();
    webView_->SetFrame(hidden ? platform::sdk::WebViewFrame{} : inputs_.FullScreen());
    webView_->SetPageFinishedHandler([this](platform::sdk::IWebView& view, int status,
                                            const std::string& url) { OnPageFinished(view, status, url); });
    webView_->SetMessageHandler(
        [this](platform::sdk::IWebView& view, const platform::sdk::WebViewMessage& message) {
            OnMessageReceived(view, message);
        });

    rewardType_ =
        currentPlayerLevel_ == 0 ? config::UniversalRewardType::Gem : config::UniversalRewardType::Elixir;
    const std::int32_t additional =
        rewardType_ == config::UniversalRewardType::Gem ? HardRewardAmount : ElixirRewardAmount;
    // Clamped to zero and above because the address check accepts digits without a sign. An amount
    // too big for 64 bits becomes the largest 64-bit value, whose nineteen digits still pass
    // PlayableIsNumber.
    const std::int64_t startDust =
        elixirAmount_.FitsInt64() ? std::max<std::int64_t>(elixirAmount_.ToInt64(), 0)
                                  : (elixirAmount_.Sign() < 0 ? 0 : std::numeric_limits<std::int64_t>::max());
    // Must be set before loading: the navigation filter compares each requested address with this
    // member, and while it is empty the page's own address would be refused.
    loadedAddress_ = PlayableAddress(*webView_, currentPlayerLevel_, startDust, additional);
    // The view opens the packaged page and nothing else: a link or script that leads away is refused.
    webView_->SetNavigationFilter([this](const std::string& url) {
        if (url == loadedAddress_) {
            return true;
        }
        platform::log::Logger::Warning("Playable> Refused the page's navigation to {}", PlayableShown(url));
        return false;
    });
    // A negative level, for instance, would put a minus sign into the address and end here, with
    // the view closed before anything is loaded.
    if (!IsPlayableAddress(*webView_, loadedAddress_)) {
        platform::log::Logger::Error("Playable> Refused to load {}", PlayableShown(loadedAddress_));
        Close();
        return;
    }
    webView_->Load(loadedAddress_);
    webView_->Show(false, platform::sdk::WebViewEdge::None, ShowDurationSeconds);
}

// Pays by the rewardType_ that the last ShowPlayable chose, using the same constants that went
// into the page's additionalDust. Without a reward giver nothing is paid.
void PlayableAdsService::GiveRewards() {
    if (rewards_ == nullptr) {
        return;
    }
    userdata::ResourceGiverData data;
    data.Source = PlayableSource;
    if (rewardType_ == config::UniversalRewardType::Elixir) {
        data.Amount = platform::numeric::BigInteger(ElixirRewardAmount);
        rewards_->GiveElixir(data);
    } else if (rewardType_ == config::UniversalRewardType::Gem) {
        data.Amount = platform::numeric::BigInteger(HardRewardAmount);
        rewards_->GiveHard(data);
    }
}

void PlayableAdsService::OnMessageReceived(platform::sdk::IWebView& view,
                                           const platform::sdk::WebViewMessage& message) {
    // Comparing addresses drops messages from a view that is no longer the current one, and also
    // covers a null webView_, which no reference can equal. Just the presence of the key counts;
    // its value is not read.
    if (&view != webView_.get() || message.Path != PlayableHost ||
        !message.Args.contains(std::string(LevelPassKey))) {
        return;
    }
    inputs_.SendAnalytics("playable_end", "train");
    Close();
}

// Needs a non-null webView_, which both callers ensure. The handlers capture this service, so they
// are cleared before the view is set aside and can no longer call back into it.
void PlayableAdsService::Close() {
    webView_->SetPageFinishedHandler({});
    webView_->SetMessageHandler({});
    webView_->SetNavigationFilter({});
    // The view called in: it goes away once it has returned, at the next page or with the service.
    closedWebView_ = std::move(webView_);
    loadedAddress_.clear();
    isPlayableRunning_ = false;
}

std::string PlayableAdsService::PlayableAddress(const platform::sdk::IWebView& view, std::int32_t level,
                                                std::int64_t startDust, std::int32_t additionalDust) {
    return fmt::format("{}?level={}&startDust={}&additionalDust={}", view.AssetAddress(PlayablePath), level,
                       startDust, additionalDust);
}

// Rebuilds the page's prefix from the same view and then takes the numbers in the order
// PlayableAddress writes them. The && chain stops at the first mismatch, which PlayableTakeNumber
// relies on.
bool PlayableAdsService::IsPlayableAddress(const platform::sdk::IWebView& view, std::string_view url) {
    const std::string page = view.AssetAddress(PlayablePath) + "?";
    if (url.substr(0, page.size()) != page) {
        return false;
    }
    std::string_view query = url.substr(page.size());
    return PlayableTakeNumber(query, "level", false) && PlayableTakeNumber(query, "startDust", false) &&
           PlayableTakeNumber(query, "additionalDust", true) && query.empty();
}

}  // namespace tobrins::ads
