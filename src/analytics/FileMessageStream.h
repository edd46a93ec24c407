#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "analytics/MessageStream.h"

namespace tobrins::analytics {

// A stream over one file, created when missing; appends always land at its end. Appended bytes
// wait in memory until a flush writes them in one go, so that an end of the process between
// flushes loses whole records and tears none in the usual case.
class FileMessageStream final : public MessageStream {
public:
    // Throws std::system_error when the file cannot be opened.
    explicit FileMessageStream(std::filesystem::path file);
    ~FileMessageStream() override;
    FileMessageStream(const FileMessageStream&) = delete;
    FileMessageStream& operator=(const FileMessageStream&) = delete;

    void Append(std::string_view bytes) override;
    std::string ReadAll() override;
    void Clear() override;
    void Replace(std::string_view bytes) override;
    void Flush() override;
    std::uint64_t Length() override;

private:
    void OpenFile();

    std::filesystem::path file_;
    int descriptor_ = -1;
    std::string pending_;
};

}  // namespace tobrins::analytics
