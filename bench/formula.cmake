tobrins_bench(tobrins_bench_formula
  SOURCES ${CMAKE_CURRENT_SOURCE_DIR}/FormulaBenchmark.cpp
  DEPS tobrins_balance tobrins_ui tobrins_server tobrins_state)
