tobrins_bench(tobrins_bench_cones
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ConesWaitBenchmark.cpp
  DEPS tobrins_meta)
