tobrins_bench(tobrins_bench_userdata
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/UserDataSaveBenchmark.cpp
  DEPS tobrins_userdata tobrins_config tobrins_analytics)
