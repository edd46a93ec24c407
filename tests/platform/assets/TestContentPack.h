#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/assets/AssetLoader.h"
#include "platform/device/TemporaryDirectory.h"
#include "platform/json/Json.h"

namespace tobrins::platform::assets::test_support {

// The start of a PNG file: signature and header chunk, which is all the loader reads of it.
inline std::string PngBytes(std::uint32_t width, std::uint32_t height) {
    std::string bytes = "\x89PNG\r\n\x1a\n";
    const auto put32 = [&bytes](std::uint32_t value) {
        for (int shift = 24; shift >= 0; shift -= 8) {
            bytes.push_back(static_cast<char>((value >> shift) & 0xff));
        }
    };
    put32(13);
    bytes += "IHDR";
    put32(width);
    put32(height);
    bytes += std::string("\x08\x06\x00\x00\x00", 5);
    put32(0);  // the checksum is not read
    return bytes;
}

// A content pack in a temporary directory: files, catalogue entries, and a loader over them that is
// installed as the current one while the pack lives.
class TestContentPack {
public:
    TestContentPack() = default;
    ~TestContentPack() {
        if (loader_ != nullptr) {
            AssetLoader::SetCurrent(nullptr);
        }
    }
    TestContentPack(const TestContentPack&) = delete;
    TestContentPack& operator=(const TestContentPack&) = delete;

    const std::filesystem::path& Root() const { return directory_.Path(); }

    void WriteFile(const std::filesystem::path& file, std::string_view content) const {
        const std::filesystem::path path = Root() / file;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out.write(content.data(), static_cast<std::streamsize>(content.size()));
    }

    // An entry whose file holds `content`; the file is named after the key unless given.
    TestContentPack& Add(std::string key, std::string type, std::string_view content,
                         std::vector<std::string> labels = {}, std::string file = {}) {
        if (file.empty()) {
            file = "assets/" + key;
        }
        WriteFile(file, content);
        json::Value entry = json::Value::MakeObject();
        entry["key"] = key;
        entry["type"] = type;
        entry["file"] = file;
        if (!labels.empty()) {
            json::Value list = json::Value::MakeArray();
            for (std::string& label : labels) {
                list.Push(std::move(label));
            }
            entry["labels"] = std::move(list);
        }
        entries_.Push(std::move(entry));
        return *this;
    }
    // A raw entry object, as the catalogue holds it.
    TestContentPack& AddEntry(json::Value entry) {
        entries_.Push(std::move(entry));
        return *this;
    }

    void WriteCatalogue() const {
        json::Value catalogue = json::Value::MakeObject();
        catalogue["id"] = "test-pack";
        catalogue["assets"] = entries_;
        WriteFile("catalogue.json", json::Dump(catalogue, json::Formatting::Indented));
    }

    // Writes the catalogue and installs a loader over the pack as the current one.
    AssetLoader& Loader() {
        WriteCatalogue();
        loader_ = std::make_unique<AssetLoader>(Root());
        AssetLoader::SetCurrent(loader_.get());
        return *loader_;
    }

private:
    device::test_support::TemporaryDirectory directory_;
    json::Value entries_ = json::Value::MakeArray();
    std::unique_ptr<AssetLoader> loader_;
};

}  // namespace tobrins::platform::assets::test_support
