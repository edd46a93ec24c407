tobrins_bench(tobrins_bench_reactive
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ReactivePublishBenchmark.cpp
  DEPS tobrins_platform_reactive)
