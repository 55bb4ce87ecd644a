# Every target of ours compiles with the same strict warnings; third-party
# headers come in as system includes and stay quiet.
add_library(tald_warnings INTERFACE)
target_compile_options(tald_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wconversion -Wsign-conversion -Wshadow>
  $<$<CXX_COMPILER_ID:MSVC>:/W4>)
