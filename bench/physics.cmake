tobrins_bench(tobrins_bench_physics
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/PhysicsStepBenchmark.cpp
  DEPS tobrins_platform_physics tobrins_platform_engine tobrins_platform_time tobrins_platform_task
       tobrins_platform_reactive tobrins_platform_log)
