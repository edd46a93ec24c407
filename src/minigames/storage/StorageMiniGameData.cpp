/*
 * Converts the storage game's state to JSON text and back, and keeps its prize histories short.
 * Writing builds a tree of JSON values and dumps it; reading parses the text and checks every part
 * it uses before copying it into a fresh state. All refusals go through one helper, so a bad text
 * ends in a std::runtime_error and the caller never gets a half-filled state. Reader and writer
 * share no table of keys: a key changed in one must be changed in the other, or existing saves
 * stop loading.
 */
#include "minigames/storage/StorageMiniGameData.h"

#include <stdexcept>
#include <utility>

#include "platform/json/Json.h"
#include "platform/json/Value.h"

namespace tobrins::minigames::storage {

namespace {

using platform::json::Value;

// An empty vector still gives an empty list, so the key is present in the text; the reader refuses
// a state without it.
Value StorageIntList(const std::vector<std::int32_t>& values) {
    Value list = Value::MakeArray();
    for (const std::int32_t value : values) {
        list.Push(Value(value));
    }
    return list;
}

// Being noreturn lets the callers go on after a failed check without a return of their own, as
// StorageMember does before it dereferences the pointer.
[[noreturn]] void StorageRefuse(const std::string& what) {
    throw std::runtime_error("StorageMiniGameData: " + what);
}

// The result refers into the given object, so it must not outlive it. A key holding null counts as
// present here and is refused by the caller's own type check.
const Value& StorageMember(const Value& object, std::string_view key) {
    const Value* member = object.Find(key);
    if (member == nullptr) {
        StorageRefuse("no \"" + std::string(key) + "\"");
    }
    return *member;
}

std::int32_t StorageInt32(const Value& value, std::string_view what) {
    if (value.GetKind() != Value::Kind::Int) {
        StorageRefuse(std::string(what) + " is not an integer");
    }
    // The range is tested on the 64-bit number because the cast would silently change a larger
    // one: 2147483648 would become -2147483648.
    const std::int64_t number = value.AsInt64();
    if (number < INT32_MIN || number > INT32_MAX) {
        StorageRefuse(std::string(what) + " is out of range");
    }
    return static_cast<std::int32_t>(number);
}

std::vector<std::int32_t> StorageReadIntList(const Value& value, std::string_view key) {
    if (!value.IsArray()) {
        StorageRefuse("\"" + std::string(key) + "\" is not a list");
    }
    // Tested before the reserve, so an oversized list is refused without allocating for it.
    // Exactly MaxHistoryEntries entries still pass.
    if (value.Size() > MaxHistoryEntries) {
        StorageRefuse("\"" + std::string(key) + "\" is too long");
    }
    std::vector<std::int32_t> list;
    list.reserve(value.Size());
    for (const Value& item : value.Items()) {
        list.push_back(StorageInt32(item, key));
    }
    return list;
}

StorageField StorageReadField(const Value& value) {
    if (!value.IsObject()) {
        StorageRefuse("\"Field\" is not an object");
    }
    const Value& columns = StorageMember(value, "Elements");
    if (!columns.IsArray()) {
        StorageRefuse("\"Field.Elements\" is not a list");
    }
    StorageField field;
    std::size_t rows = 0;
    std::size_t cells = 0;
    for (std::size_t i = 0; i < columns.Size(); ++i) {
        const Value& column = columns[i];
        if (!column.IsArray()) {
            StorageRefuse("a column of \"Field.Elements\" is not a list");
        }
        // The first column sets the height for the rest: lengths 3, 3, 2 are refused at the third
        // column. An empty outer list skips the loop and gives a field without columns.
        if (i == 0) {
            rows = column.Size();
        } else if (column.Size() != rows) {
            StorageRefuse("\"Field.Elements\" is not rectangular");
        }
        cells += column.Size();
        // The total is checked column by column, before the column is copied. With 100 rows, 100
        // columns make 10000 cells and pass; the 101st is refused.
        if (cells > static_cast<std::size_t>(MaxFieldCells)) {
            StorageRefuse("\"Field.Elements\" is too large");
        }
        std::vector<StorageFieldElement> elements;
        elements.reserve(column.Size());
        for (const Value& element : column.Items()) {
            if (!element.IsObject()) {
                StorageRefuse("an element of \"Field.Elements\" is not an object");
            }
            const Value& opened = StorageMember(element, "IsOpened");
            if (!opened.IsBool()) {
                StorageRefuse("\"IsOpened\" is not true or false");
            }
            elements.push_back(StorageFieldElement{opened.AsBool()});
        }
        field.Elements.push_back(std::move(elements));
    }
    return field;
}

}  // namespace

std::string StorageMiniGameData::PrizeIcon(std::string_view rewardKindName) {
    return "storage_mini_game_reward_" + std::string(rewardKindName);
}

void AppendPrizeHistory(StorageMiniGameData& data, bool isUltimate, std::int32_t value,
                        std::int32_t maxHistoryLength) {
    std::vector<std::int32_t>& history = isUltimate ? data.UltimatePrizeHistory : data.BasicPrizeHistory;
    history.push_back(value);
    // A negative length must become 0 before the cast, since -1 as std::size_t would be a huge
    // number and nothing would be trimmed.
    const std::size_t keep = maxHistoryLength > 0 ? static_cast<std::size_t>(maxHistoryLength) : 0;
    if (history.size() > keep) {
        // Drops the oldest entries from the front. With a limit of 3, history 4, 7, 2 and new
        // value 9, the size is 4, so one entry goes and 7, 2, 9 remain.
        history.erase(history.begin(), history.begin() + static_cast<std::ptrdiff_t>(history.size() - keep));
    }
}

// The reader's limits on cells, history lengths and cost are not checked here; a state that breaks
// them is written but cannot be read back.
std::string WriteStorageMiniGameData(const StorageMiniGameData& data) {
    Value columns = Value::MakeArray();
    for (const auto& column : data.Field.Elements) {
        Value elements = Value::MakeArray();
        for (const StorageFieldElement& element : column) {
            Value item = Value::MakeObject();
            item.Append("IsOpened", Value(element.IsOpened));
            elements.Push(std::move(item));
        }
        columns.Push(std::move(elements));
    }
    Value field = Value::MakeObject();
    field.Append("Elements", std::move(columns));

    Value rarities = Value::MakeArray();
    for (const common::RarityType rarity : data.RandomCardsDropHistory.Values) {
        // Rarities are saved as their enum numbers, so renumbering RarityType would change the
        // meaning of existing saves.
        rarities.Push(Value(static_cast<std::int32_t>(rarity)));
    }
    Value cardHistory = Value::MakeObject();
    cardHistory.Append("values", std::move(rarities));

    Value root = Value::MakeObject();
    root.Append("OpenCost", Value(data.OpenCost));
    root.Append("Field", std::move(field));
    root.Append("BasicPrizeHistory", StorageIntList(data.BasicPrizeHistory));
    root.Append("UltimatePrizeHistory", StorageIntList(data.UltimatePrizeHistory));
    root.Append("TemporaryPrizeHistory", StorageIntList(data.TemporaryPrizeHistory));
    root.Append("IsUltimatePrizeCollected", Value(data.IsUltimatePrizeCollected));
    root.Append("UltimatePrize", Value(data.UltimatePrize));
    root.Append("FieldId", Value(data.FieldId));
    root.Append("randomCardsDropHistory", std::move(cardHistory));
    return platform::json::Dump(root);
}

StorageMiniGameData ReadStorageMiniGameData(std::string_view json) {
    Value root;
    try {
        root = platform::json::Parse(json);
    } catch (const std::exception& error) {
        // Parser errors are rethrown as the same exception type as all other refusals, with the
        // parser's message kept.
        StorageRefuse(std::string("not JSON: ") + error.what());
    }
    if (!root.IsObject()) {
        StorageRefuse("not an object");
    }
    StorageMiniGameData data;
    const Value& cost = StorageMember(root, "OpenCost");
    // The cost does not go through StorageInt32 because it may exceed 32 bits; it is read as a
    // BigInteger. Zero is accepted, a negative cost is not.
    if (!cost.IsInteger()) {
        StorageRefuse("\"OpenCost\" is not an integer");
    }
    data.OpenCost = cost.AsBigInteger();
    if (data.OpenCost < platform::numeric::BigInteger(0)) {
        StorageRefuse("\"OpenCost\" is negative");
    }
    data.Field = StorageReadField(StorageMember(root, "Field"));
    data.BasicPrizeHistory =
        StorageReadIntList(StorageMember(root, "BasicPrizeHistory"), "BasicPrizeHistory");
    data.UltimatePrizeHistory =
        StorageReadIntList(StorageMember(root, "UltimatePrizeHistory"), "UltimatePrizeHistory");
    data.TemporaryPrizeHistory =
        StorageReadIntList(StorageMember(root, "TemporaryPrizeHistory"), "TemporaryPrizeHistory");
    const Value& collected = StorageMember(root, "IsUltimatePrizeCollected");
    if (!collected.IsBool()) {
        StorageRefuse("\"IsUltimatePrizeCollected\" is not true or false");
    }
    data.IsUltimatePrizeCollected = collected.AsBool();
    // Any 32-bit number passes here; whether the prize is a configured one is settled later, in
    // SetUltimateRewardConfigValue.
    data.UltimatePrize = StorageInt32(StorageMember(root, "UltimatePrize"), "UltimatePrize");
    data.FieldId = StorageInt32(StorageMember(root, "FieldId"), "FieldId");
    // An older state without card prizes has no card history yet.
    if (const Value* cards = root.Find("randomCardsDropHistory"); cards != nullptr && !cards->IsNull()) {
        if (!cards->IsObject()) {
            StorageRefuse("\"randomCardsDropHistory\" is not an object");
        }
        const Value* values = cards->Find("values");
        // Missing or null "values" leave the card history empty, just as a missing history does.
        if (values != nullptr && !values->IsNull()) {
            for (const std::int32_t rarity : StorageReadIntList(*values, "randomCardsDropHistory.values")) {
                // Checked before the cast so that no number outside the enum enters the state.
                // Magical is the upper bound, so a rarity numbered above it would be refused until
                // this line changes.
                if (rarity < 0 || rarity > static_cast<std::int32_t>(common::RarityType::Magical)) {
                    StorageRefuse("a rarity of \"randomCardsDropHistory\" is unknown");
                }
                data.RandomCardsDropHistory.Values.push_back(static_cast<common::RarityType>(rarity));
            }
        }
    }
    return data;
}

}  // namespace tobrins::minigames::storage
