tobrins_bench(tobrins_bench_vudovorav
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/VudovoravLevelBenchmark.cpp
  DEPS tobrins_vudovorav tobrins_config tobrins_platform_physics tobrins_platform_engine tobrins_platform_time
       tobrins_platform_task tobrins_platform_reactive tobrins_platform_log)
