/*
 * Ties the record of restored phases to its file and describes its one saved member.
 */
#include "userdata/ProgressRestoreData.h"

#include "platform/reflect/InstantiateType.h"

#include "common/Constants.h"
#include "common/GlobalSerializerSettings.h"
#include "userdata/UserDataSaver.h"

namespace tobrins::userdata {

std::filesystem::path ProgressRestoreData::DirectoryPath() const {
    return UserDataSaver::GlobalDirectoryPath();
}

std::string ProgressRestoreData::FileName() const {
    return std::string(common::Constants::Paths::Data::ProgressRestoreData);
}

const platform::json::JsonSettings& ProgressRestoreData::SerializerSettings() const {
    return common::GlobalSerializerSettings::Default();
}

void ProgressRestoreData::Describe(platform::reflect::TypeBuilder<ProgressRestoreData>& type) {
    // The restore service looks up this same key and accepts a file without it as readable, so
    // after a rename old files would load with no phases and a listed one could be applied again.
    type.Name("ProgressRestoreData").Field("RestoreHistory", &ProgressRestoreData::RestoreHistory);
}

}  // namespace tobrins::userdata

// The member descriptions of the types above are built here, once for the program.
TOBRINS_REFLECT_INSTANTIATE(tobrins::userdata::ProgressRestoreData)
