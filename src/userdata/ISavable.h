#pragma once

#include <filesystem>
#include <string>

#include "platform/json/JsonSettings.h"

namespace tobrins::userdata {

// What the saver needs of a saved record. None of it is part of the saved text: a record's Describe
// function registers only its saved members, so these never reach the file.
class ISavable {
public:
    virtual ~ISavable() = default;

    // The directory of the record's file: UserDataSaver::GlobalDirectoryPath() or, for the records
    // of one mode, UserDataSaver::EventDirectoryPath().
    virtual std::filesystem::path DirectoryPath() const = 0;
    // A plain file name ("persistent.json"), never a path.
    virtual std::string FileName() const = 0;
    // The settings the record is written and read with (common::GlobalSerializerSettings).
    virtual const platform::json::JsonSettings& SerializerSettings() const = 0;

    // True when the record has changed since it last entered the save buffer.
    virtual bool IsDirty() const = 0;
    virtual void SetIsDirty(bool value) = 0;

protected:
    ISavable() = default;
    ISavable(const ISavable&) = default;
    ISavable(ISavable&&) = default;
    ISavable& operator=(const ISavable&) = default;
    ISavable& operator=(ISavable&&) = default;
};

}  // namespace tobrins::userdata
