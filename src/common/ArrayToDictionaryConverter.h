#pragma once

#include <map>

#include "platform/json/Json.h"
#include "platform/json/JsonAttributes.h"

namespace tobrins::common {

// A lenient JSON form of one map type: a JSON object is read as the map; anything else (an
// array, as older clients and the server wrote an empty map, or null, a number...) as an empty
// map. Written as usual. Attach it to a member with With(ArrayToDictionaryConverter<K, V>::Create()).
template <typename TKey, typename TValue, typename Map = std::map<TKey, TValue>>
struct ArrayToDictionaryConverter {
    static platform::json::JsonConverter Create() {
        return platform::json::MakeConverter<Map>([](const Map& map) { return platform::json::ToDom(map); },
                                                  [](const platform::json::Value& json, Map& map) {
                                                      map.clear();
                                                      if (json.IsObject()) {
                                                          platform::json::PopulateObject(json, map);
                                                      }
                                                  });
    }
};

}  // namespace tobrins::common
