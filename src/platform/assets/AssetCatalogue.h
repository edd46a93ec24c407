#pragma once

#include <cstddef>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/Value.h"

namespace tobrins::platform::assets {

// One asset of the content pack: the key it is loaded by, the type it loads as, its file (relative
// to the content root) and the labels that load it in groups. `settings` holds what a type's
// reader may need beyond the file (a sprite's border, say); null when there is nothing.
struct AssetEntry {
    std::string key;
    std::string type;
    std::filesystem::path file;
    std::vector<std::string> labels;
    json::Value settings;

    bool HasLabel(std::string_view label) const;
};

// The keys one catalogue can locate, as the diagnostics list them.
struct AssetLocator {
    std::string id;
    std::vector<std::string> keys;
};

// The content pack's index, read from "catalogue.json" at the content root. Every asset the game
// loads is found through it; no code builds a file name of its own.
//
// A missing or unreadable catalogue is logged as an error and gives an empty catalogue, so every
// load then fails with a clear message instead of the game stopping. A bad entry (no key, no type,
// a file outside the content root, a key given twice) is logged and left out; the rest stay usable.
class AssetCatalogue {
public:
    static constexpr std::string_view FileName = "catalogue.json";

    AssetCatalogue() = default;

    static AssetCatalogue Load(const std::filesystem::path& contentRoot);
    // `origin` names the document in messages.
    static AssetCatalogue Parse(std::string_view text, std::string_view origin);

    // The catalogue's own name, the id of its locator.
    const std::string& Id() const { return id_; }
    bool Empty() const { return entries_.empty(); }
    std::size_t Size() const { return entries_.size(); }

    // In catalogue order.
    const std::vector<AssetEntry>& Entries() const { return entries_; }
    const AssetEntry* Find(std::string_view key) const;
    // The entries with the label, in catalogue order.
    std::vector<const AssetEntry*> WithLabel(std::string_view label) const;

    AssetLocator Locator() const;

    // Adds an entry after checking it as Parse does; false (and an error log) when it is refused.
    bool Add(AssetEntry entry, std::string_view origin = "code");

private:
    std::string id_;
    std::vector<AssetEntry> entries_;
    std::map<std::string, std::size_t, std::less<>> index_;
};

}  // namespace tobrins::platform::assets
