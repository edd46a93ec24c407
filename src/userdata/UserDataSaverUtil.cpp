/*
 * Packs records end to end in one shared string. Serialize appends a record's text and notes its
 * offset and length, GetData cuts that range out again, and Clear ends the batch.
 */
#include "userdata/UserDataSaverUtil.h"

#include <stdexcept>

#include "platform/json/ObjectWriter.h"

namespace tobrins::userdata {

std::string_view UserDataSaverUtil::Record::GetData() const {
    // Subtracting Start only after it is known to fit keeps the unsigned arithmetic from wrapping.
    if (Buffer == nullptr || Start > Buffer->size() || Length > Buffer->size() - Start) {
        throw std::out_of_range("a saved record's bytes lie outside the save buffer");
    }
    return std::string_view(*Buffer).substr(Start, Length);
}

UserDataSaverUtil::UserDataSaverUtil() {
    buffer_.reserve(InitialBufferSize);
}

void UserDataSaverUtil::Serialize(const void* object, const platform::reflect::ValueType& type,
                                  const platform::json::JsonSettings& settings,
                                  const std::filesystem::path& filePath) {
    // Written straight into the buffer; a record that fails leaves it as it was.
    const std::size_t start = lastPosition_;
    // Cuts off whatever lies past the last finished record, such as text left by an Append that
    // threw.
    buffer_.resize(start);
    platform::json::ObjectWriter(settings).Append(object, type, buffer_);
    // Offsets stay right when the buffer grows and moves, but a view from GetData does not survive
    // that.
    records_.push_back(Record{&buffer_, start, buffer_.size() - start, filePath});
    lastPosition_ = buffer_.size();
}

void UserDataSaverUtil::Clear() {
    records_.clear();
    buffer_.clear();
    lastPosition_ = 0;
}

}  // namespace tobrins::userdata
