tobrins_bench(tobrins_bench_downtime
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/DowntimeCatchUpBenchmark.cpp
  DEPS tobrins_startup_roots tobrins_platform_testing)
target_compile_definitions(tobrins_bench_downtime PRIVATE TOBRINS_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
