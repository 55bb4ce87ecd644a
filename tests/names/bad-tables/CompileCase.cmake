# Compiles CASES (BadTables.cpp, unless told) with one fault and checks that the build stops with
# the message that names what is wrong and where; fault 0 must compile.
if(NOT DEFINED CASES)
  set(CASES BadTables.cpp)
endif()
execute_process(
  COMMAND ${CXX} -std=c++20 -fsyntax-only -I${SOURCE_ROOT} -DTALD_FAULT=${FAULT}
          ${CMAKE_CURRENT_LIST_DIR}/${CASES}
  RESULT_VARIABLE result OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(FAULT EQUAL 0)
  if(NOT result EQUAL 0)
    message(FATAL_ERROR "the sound case of ${CASES} did not compile:\n${err}")
  endif()
  return()
endif()
if(result EQUAL 0)
  message(FATAL_ERROR "fault ${FAULT} compiled; expected: ${EXPECT}")
endif()
string(FIND "${err}" "${EXPECT}" at)
if(at EQUAL -1)
  message(FATAL_ERROR "fault ${FAULT} failed without '${EXPECT}':\n${err}")
endif()
