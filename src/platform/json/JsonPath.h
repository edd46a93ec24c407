#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace tobrins::platform::json {

// Where a reader or writer is inside a document, for messages: "$", "$.Workers[3].Level",
// "$['key with spaces']". Keys are kept as views: each must outlive its Push/Pop pair.
class JsonPath {
public:
    void PushKey(std::string_view key) { segments_.push_back({key, 0, false}); }
    void PushIndex(std::size_t index) { segments_.push_back({{}, index, true}); }
    void Pop() { segments_.pop_back(); }

    std::string ToString() const;

    struct Segment {
        std::string_view key;
        std::size_t index;
        bool isIndex;
    };
    const std::vector<Segment>& Segments() const { return segments_; }

private:
    std::vector<Segment> segments_;
};

// Keeps a segment for the duration of a scope.
class JsonPathScope {
public:
    JsonPathScope(JsonPath& path, std::string_view key) : path_(path) { path_.PushKey(key); }
    JsonPathScope(JsonPath& path, std::size_t index) : path_(path) { path_.PushIndex(index); }
    ~JsonPathScope() { path_.Pop(); }
    JsonPathScope(const JsonPathScope&) = delete;
    JsonPathScope& operator=(const JsonPathScope&) = delete;

private:
    JsonPath& path_;
};

}  // namespace tobrins::platform::json
