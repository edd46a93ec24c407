tobrins_bench(tobrins_bench_backend
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/SceneDrawBenchmark.cpp
  DEPS tobrins_platform_backend tobrins_platform_testing tobrins_platform_assets)
target_compile_definitions(tobrins_bench_backend PRIVATE TOBRINS_CONTENT_DIR="${PROJECT_SOURCE_DIR}/content")
