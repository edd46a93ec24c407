/*
 * Turns the JSON text of a sequence asset into a sequence in one pass: the text is parsed, each
 * record's tag is looked up in the type table, and the reader found there builds the record.
 * Checks run from the outside in, so each error can name the part that is at fault. The result is
 * a local value until the end, so a throw at any point leaves the caller with no half-read
 * sequence.
 */
#include "tutorial/graph/TutorialSequenceData.h"

#include <cstddef>
#include <string>
#include <utility>

#include "platform/json/Json.h"
#include "tutorial/graph/TutorialError.h"
#include "tutorial/graph/TutorialRecordTypes.h"

namespace tobrins::tutorial {
namespace {

// Far beyond any authored graph; a document with more records is not a sequence.
constexpr std::size_t MaxSequenceRecords = 4096;

std::string DocumentKind(const platform::json::Value& value) {
    if (value.IsObject()) {
        return "an object";
    }
    if (value.IsArray()) {
        return "a list";
    }
    if (value.IsString()) {
        return "text";
    }
    return value.IsNull() ? "null" : "a number or bool";
}

}  // namespace

TutorialSequenceData TutorialSequenceData::Read(std::string name, std::string_view text,
                                                const TutorialRecordTypes& types) {
    const platform::json::Value document = platform::json::Parse(text);
    if (!document.IsObject()) {
        throw TutorialError("The sequence asset is " + DocumentKind(document) + ", not an object");
    }
    TutorialSequenceData sequence;
    sequence.Name = std::move(name);
    // A missing or null ObjectData is accepted and gives a sequence without nodes.
    if (const platform::json::Value* records = document.Find("ObjectData"); records && !records->IsNull()) {
        if (!records->IsArray()) {
            throw TutorialError("ObjectData is " + DocumentKind(*records) + ", not a list");
        }
        // Checked before the reserve, so an oversized list allocates nothing here: 4096 records
        // pass, 4097 throw.
        if (records->Size() > MaxSequenceRecords) {
            throw TutorialError("ObjectData holds " + std::to_string(records->Size()) +
                                " records, more than " + std::to_string(MaxSequenceRecords));
        }
        sequence.ObjectData.reserve(records->Size());
        for (std::size_t index = 0; index < records->Size(); ++index) {
            const platform::json::Value& record = (*records)[index];
            // A record that is not an object gets no tag, so it fails with the same error as an
            // untagged one.
            const platform::json::Value* tag = record.IsObject() ? record.Find("$type") : nullptr;
            if (tag == nullptr || !tag->IsString()) {
                throw TutorialError("ObjectData[" + std::to_string(index) + "] names no record class");
            }
            const TutorialRecordTypes::Entry* entry = types.Find(tag->AsString());
            if (entry == nullptr) {
                throw TutorialError("ObjectData[" + std::to_string(index) +
                                    "] is of the unknown record class '" + tag->AsString() + "'");
            }
            // Appending in document order keeps the node order; from here on the record is held as
            // const.
            sequence.ObjectData.push_back(entry->read(record));
        }
    }
    if (const platform::json::Value* edges = document.Find("Edges")) {
        platform::json::PopulateObject(*edges, sequence.Edges);
    }
    if (const platform::json::Value* properties = document.Find("Properties")) {
        platform::json::PopulateObject(*properties, sequence.Properties);
    }
    return sequence;
}

}  // namespace tobrins::tutorial
