#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/json/JsonSettings.h"
#include "platform/reflect/ValueType.h"

namespace tobrins::userdata {

// Serialises one batch of records into one byte buffer that lives as long as the saver, so a save
// costs no large allocation. The buffer starts at 4 MiB and grows when a batch needs more: a large
// batch is written all the same.
class UserDataSaverUtil {
public:
    static constexpr std::size_t InitialBufferSize = 4 * 1024 * 1024;
    // Never written; files of older builds may begin with it, and readers accept them either way.
    static constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";

    // One record's bytes in the buffer and where they go.
    struct Record {
        const std::string* Buffer = nullptr;
        std::size_t Start = 0;
        std::size_t Length = 0;
        std::filesystem::path FilePath;

        // Throws std::out_of_range for a range outside the buffer.
        std::string_view GetData() const;
    };

    UserDataSaverUtil();

    // Appends the record's compact JSON text and its Record. Throws JsonError for an object that
    // cannot be written; the records serialised before stay.
    void Serialize(const void* object, const platform::reflect::ValueType& type,
                   const platform::json::JsonSettings& settings, const std::filesystem::path& filePath);

    const std::vector<Record>& Records() const { return records_; }

    // Forgets the batch; the buffer's memory is kept for the next one.
    void Clear();

    std::size_t Capacity() const { return buffer_.capacity(); }

private:
    std::string buffer_;
    std::vector<Record> records_;
    std::size_t lastPosition_ = 0;
};

}  // namespace tobrins::userdata
