/*
 * Turns the catalogue's JSON text into a list of checked entries and answers lookups by key and by
 * label. Load reads the file and hands its text to Parse, which builds one entry per list item and
 * passes it to Add, the single place where entries are accepted or refused. Add keeps entries_ and
 * index_ in step: the index maps a key to a position in the list. Bad input is logged and gives an
 * empty or shorter catalogue.
 */
#include "platform/assets/AssetCatalogue.h"

#include <algorithm>
#include <exception>
#include <optional>
#include <utility>

#include "platform/device/FileSystem.h"
#include "platform/json/JsonParser.h"
#include "platform/log/Logger.h"

namespace tobrins::platform::assets {
namespace {

const log::FeatureLog kAssetCatalogueLog{"Assets"};

// A file must stay inside the content root: a catalogue is input like any other document.
bool IsSafeRelativePath(const std::filesystem::path& file) {
    // On Windows "C:a.png" and "/a.png" are not absolute, yet joining either to the content root
    // would drop part or all of that root, so root name and root directory are tested too.
    if (file.empty() || file.is_absolute() || file.has_root_name() || file.has_root_directory()) {
        return false;
    }
    // Compares whole path parts: "ui/..a.png" passes, while "ui/../a.png" is refused even though
    // it would stay inside the root.
    return std::none_of(file.begin(), file.end(),
                        [](const std::filesystem::path& part) { return part == ".." || part == "."; });
}

// A member of another type counts as absent, so a key given as the number 5 reaches Add as "" and
// is refused there.
std::optional<std::string> TextMember(const json::Value& object, std::string_view key) {
    const json::Value* value = object.Find(key);
    if (value == nullptr || !value->IsString()) {
        return std::nullopt;
    }
    return value->AsString();
}

}  // namespace

bool AssetEntry::HasLabel(std::string_view label) const {
    return std::find(labels.begin(), labels.end(), label) != labels.end();
}

AssetCatalogue AssetCatalogue::Load(const std::filesystem::path& contentRoot) {
    const std::filesystem::path path = contentRoot / FileName;
    const std::optional<std::string> text = device::FileSystem::ReadAllText(path);
    if (!text.has_value()) {
        kAssetCatalogueLog.Error("The catalogue {} cannot be read; no asset can be loaded", path.string());
        return {};
    }
    return Parse(*text, path.string());
}

AssetCatalogue AssetCatalogue::Parse(std::string_view text, std::string_view origin) {
    json::Value document;
    try {
        document = json::JsonParser::Parse(text);
    } catch (const std::exception& error) {
        kAssetCatalogueLog.Error("The catalogue {} is no valid JSON ({}); no asset can be loaded", origin,
                                 error.what());
        return {};
    }
    if (!document.IsObject()) {
        kAssetCatalogueLog.Error("The catalogue {} is not an object; no asset can be loaded", origin);
        return {};
    }

    AssetCatalogue catalogue;
    // Only a missing id falls back to the origin; an id given as "" stays empty.
    catalogue.id_ = TextMember(document, "id").value_or(std::string(origin));
    const json::Value* assets = document.Find("assets");
    if (assets == nullptr || !assets->IsArray()) {
        kAssetCatalogueLog.Error("The catalogue {} has no list of assets; no asset can be loaded", origin);
        // The id is already set here, so later messages about unknown keys can still name this
        // catalogue.
        return catalogue;
    }

    std::size_t position = 0;
    for (const json::Value& item : assets->Items()) {
        // Counted before the checks, so messages number items from 1 and skipped items keep their
        // place.
        ++position;
        if (!item.IsObject()) {
            kAssetCatalogueLog.Error("Entry {} of the catalogue {} is not an object; left out", position,
                                     origin);
            continue;
        }
        AssetEntry entry;
        entry.key = TextMember(item, "key").value_or("");
        entry.type = TextMember(item, "type").value_or("");
        entry.file = TextMember(item, "file").value_or("");
        if (const json::Value* labels = item.Find("labels"); labels != nullptr && labels->IsArray()) {
            for (const json::Value& label : labels->Items()) {
                // Unusable labels are dropped without a message and the entry itself stays.
                if (label.IsString() && !label.AsString().empty()) {
                    entry.labels.push_back(label.AsString());
                }
            }
        }
        if (const json::Value* settings = item.Find("settings"); settings != nullptr) {
            entry.settings = *settings;
        }
        // The result can be ignored because Add has logged the refusal, and the next item is still
        // read.
        catalogue.Add(std::move(entry), origin);
    }
    return catalogue;
}

bool AssetCatalogue::Add(AssetEntry entry, std::string_view origin) {
    if (entry.key.empty() || entry.type.empty()) {
        kAssetCatalogueLog.Error("An entry of the catalogue {} has no key or no type (key \"{}\"); left out",
                                 origin, entry.key);
        return false;
    }
    if (!IsSafeRelativePath(entry.file)) {
        kAssetCatalogueLog.Error(
            "The asset \"{}\" of the catalogue {} names the file \"{}\", which is not a path inside "
            "the content pack; left out",
            entry.key, origin, entry.file.string());
        return false;
    }
    if (index_.contains(entry.key)) {
        kAssetCatalogueLog.Error("The key \"{}\" is given twice in the catalogue {}; the first entry is kept",
                                 entry.key, origin);
        return false;
    }
    // The size before the push is the new entry's position, 0 for the first. The key is copied
    // here before the entry is moved away, so the two lines must keep this order.
    index_.emplace(entry.key, entries_.size());
    entries_.push_back(std::move(entry));
    return true;
}

const AssetEntry* AssetCatalogue::Find(std::string_view key) const {
    const auto found = index_.find(key);
    // The pointer leads into entries_, so a later Add that makes the vector grow invalidates it.
    return found == index_.end() ? nullptr : &entries_[found->second];
}

std::vector<const AssetEntry*> AssetCatalogue::WithLabel(std::string_view label) const {
    std::vector<const AssetEntry*> result;
    for (const AssetEntry& entry : entries_) {
        if (entry.HasLabel(label)) {
            result.push_back(&entry);
        }
    }
    return result;
}

AssetLocator AssetCatalogue::Locator() const {
    AssetLocator locator{id_, {}};
    locator.keys.reserve(entries_.size());
    for (const AssetEntry& entry : entries_) {
        locator.keys.push_back(entry.key);
    }
    return locator;
}

}  // namespace tobrins::platform::assets
