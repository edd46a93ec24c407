#pragma once

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>
#include <string_view>

#include "analytics/MessageStream.h"

namespace tobrins::analytics {

// A stream over one file, created when missing; appends always land at its end.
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
    void Flush() override;
    std::uint64_t Length() override;

private:
    std::filesystem::path file_;
    std::FILE* handle_ = nullptr;
};

}  // namespace tobrins::analytics
