tobrins_bench(tobrins_bench_expr
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/ExprBenchmark.cpp
  DEPS tobrins_platform_expr)
