// Reading and writing one large saved record: a few thousand entries with nested objects,
// maps, insertion-ordered maps and big integers, as the saver handles every few seconds.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/json/Json.h"
#include "platform/json/OrderedMap.h"
#include "platform/numeric/BigInteger.h"

namespace tobrins::bench {
namespace {

namespace json = platform::json;
namespace reflect = platform::reflect;
using platform::numeric::BigInteger;

// MakeRecord casts i % 3 to this type, so the values have to stay 0, 1 and 2 without a gap.
enum class Tier { Common = 0, Rare = 1, Epic = 2 };
void Describe(reflect::EnumBuilder<Tier>& type) {
    type.Name("Tier").Value("Common", Tier::Common).Value("Rare", Tier::Rare).Value("Epic", Tier::Epic);
}

// MakeRecord fills this by position with braces, so the order of the fields matters: ratio,
// endTime, levels.
struct Bonus {
    float ratio = 0.0f;
    std::int64_t endTime = 0;
    std::vector<std::int32_t> levels;
};
void Describe(reflect::TypeBuilder<Bonus>& type) {
    type.Name("Bonus")
        .Field("ratio", &Bonus::ratio)
        .Field("endTime", &Bonus::endTime)
        .Field("levels", &Bonus::levels);
}

// Mixes the kinds of value a record can hold: numbers, text, an enum, a big integer, a flag, a
// nested object and a map.
struct Entry {
    std::int32_t id = 0;
    std::string name;
    Tier tier = Tier::Common;
    BigInteger amount;
    double weight = 0.0;
    bool active = false;
    Bonus bonus;
    std::map<std::string, std::int32_t> counters;
};
void Describe(reflect::TypeBuilder<Entry>& type) {
    type.Name("Entry")
        .Field("id", &Entry::id)
        .Field("name", &Entry::name)
        .Field("tier", &Entry::tier)
        .Field("amount", &Entry::amount)
        .Field("weight", &Entry::weight)
        .Field("active", &Entry::active)
        .Field("bonus", &Entry::bonus)
        .Field("counters", &Entry::counters);
}

// The entries, balances and bonuses grow with the size asked for; the grid stays the same.
struct BigRecord {
    std::vector<Entry> entries;
    std::map<std::int32_t, BigInteger> balances;
    json::OrderedMap<std::string, Bonus> bonuses;
    std::vector<std::vector<std::int32_t>> grid;
};
void Describe(reflect::TypeBuilder<BigRecord>& type) {
    type.Name("BigRecord")
        .Field("entries", &BigRecord::entries)
        .Field("balances", &BigRecord::balances)
        .Field("bonuses", &BigRecord::bonuses)
        .Field("grid", &BigRecord::grid);
}

// Uses no random values, so the same count gives the same record and runs can be compared.
BigRecord MakeRecord(std::int32_t entries) {
    BigRecord record;
    // A number of 61 digits, far beyond a machine word, so the amounts need real big-integer
    // reading and writing.
    const BigInteger step = BigInteger::Pow(BigInteger(10), 60) + 12345;
    for (std::int32_t i = 0; i < entries; ++i) {
        Entry entry;
        entry.id = i;
        entry.name = "entry_" + std::to_string(i);
        entry.tier = static_cast<Tier>(i % 3);
        // Counts from 1, so no amount is zero; entry 0 holds the step itself.
        entry.amount = step * (i + 1);
        entry.weight = i / 7.0;
        entry.active = i % 2 == 0;
        entry.bonus = {static_cast<float>(i) / 3.0f, 1700000000 + i, {i, i + 1, i + 2}};
        entry.counters = {{"opened", i}, {"merged", i * 2}, {"sold", i * 3}};
        record.entries.push_back(std::move(entry));
        // Gives zero for entry 0 and negative numbers for the rest, so the sign is covered too.
        record.balances[i] = -step * i;
        // One bonus for every fourth entry: 500 entries make 125 bonuses, 4000 make 1000.
        if (i % 4 == 0) {
            // The numbers in the keys fall as i grows: with 500 entries the keys run bonus_500,
            // bonus_496 and so on down to bonus_4. Insertion order therefore differs from sorted
            // order, which a sorted map would not keep.
            record.bonuses.insert_or_assign("bonus_" + std::to_string(entries - i), Bonus{0.5f, i, {i}});
        }
    }
    // 16 rows of 11 numbers, whatever the number of entries.
    record.grid.assign(16, std::vector<std::int32_t>(11, 7));
    return record;
}

void BM_WriteRecord(benchmark::State& state) {
    const BigRecord record = MakeRecord(static_cast<std::int32_t>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        std::string text = json::ToJson(record);
        // Sums the size of the text on each pass; the total becomes the throughput in bytes per
        // second.
        bytes += text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(bytes));
}

// Stops at the generic document, where BM_ReadRecord goes from the same text to the typed record;
// comparing the two shows what the typed result costs.
void BM_ParseText(benchmark::State& state) {
    const std::string text = json::ToJson(MakeRecord(static_cast<std::int32_t>(state.range(0))));
    for (auto _ : state) {
        json::Value document = json::Parse(text);
        benchmark::DoNotOptimize(document);
    }
    // Each pass reads the same text, so its size times the number of passes is the total.
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ReadRecord(benchmark::State& state) {
    const std::string text = json::ToJson(MakeRecord(static_cast<std::int32_t>(state.range(0))));
    for (auto _ : state) {
        std::optional<BigRecord> record = json::FromJson<BigRecord>(text);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_ReadTypeTagged(benchmark::State& state) {
    json::JsonSettings settings;
    settings.typeTags = true;
    // Written with the same settings it is read with, so both sides agree on the tags. The
    // throughput counts the bytes of this text, so to compare with BM_ReadRecord use the times,
    // not the rates.
    const std::string text = json::ToJson(MakeRecord(static_cast<std::int32_t>(state.range(0))), settings);
    for (auto _ : state) {
        std::optional<BigRecord> record = json::FromJson<BigRecord>(text, settings);
        benchmark::DoNotOptimize(record);
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

// The argument is the number of entries. The larger size is eight times the smaller, so a time
// that grows much more than eightfold means the cost isn't linear.
BENCHMARK(BM_WriteRecord)->Arg(500)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParseText)->Arg(500)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadRecord)->Arg(500)->Arg(4000)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadTypeTagged)->Arg(4000)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tobrins::bench
