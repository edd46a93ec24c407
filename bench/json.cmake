tobrins_bench(tobrins_bench_json
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/JsonReadBenchmark.cpp
  DEPS tobrins_platform_json)
