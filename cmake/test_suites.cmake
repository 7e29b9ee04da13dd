# Writes the ctest entries of a GoogleTest binary: one per suite, a large suite split into shards
# of about SHARD_SIZE cases. Run after each link of the binary (tavrelle_add_test_suites):
#   cmake -D BINARY=<test binary> -D NAME=<prefix> -D WORKING_DIRECTORY=<dir> -D LABELS=<labels>
#         -D SHARD_SIZE=<cases> -D OUTPUT=<ctest file> -P test_suites.cmake
execute_process(COMMAND ${BINARY} --gtest_list_tests
  WORKING_DIRECTORY ${WORKING_DIRECTORY}
  OUTPUT_VARIABLE listing RESULT_VARIABLE status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "${BINARY} --gtest_list_tests failed (${status}):\n${listing}")
endif()

# The listing: "Suite." lines, each followed by its cases indented by two spaces.
string(REPLACE ";" "\\;" listing "${listing}")
string(REPLACE "\n" ";" lines "${listing}")
set(suites)
foreach(line IN LISTS lines)
  if(line MATCHES "^([^ #][^ ]*)\\.$")
    set(suite ${CMAKE_MATCH_1})
    list(APPEND suites ${suite})
    set(count_${suite} 0)
  elseif(line MATCHES "^  [^ ]" AND DEFINED suite)
    math(EXPR count_${suite} "${count_${suite}} + 1")
  endif()
endforeach()

set(script "# Written by test_suites.cmake from ${BINARY} --gtest_list_tests\n")
foreach(suite IN LISTS suites)
  math(EXPR shards "(${count_${suite}} + ${SHARD_SIZE} - 1) / ${SHARD_SIZE}")
  set(filter "--gtest_filter=${suite}.*")
  if(shards LESS_EQUAL 1)
    string(APPEND script "add_test([=[${NAME}.${suite}]=] [=[${BINARY}]=] [=[${filter}]=])\n"
      "set_tests_properties([=[${NAME}.${suite}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIRECTORY}]=]"
      " LABELS [=[${LABELS}]=])\n")
  else()
    math(EXPR last "${shards} - 1")
    foreach(shard RANGE ${last})
      math(EXPR number "${shard} + 1")
      set(test "${NAME}.${suite}:${number}/${shards}")
      string(APPEND script "add_test([=[${test}]=] [=[${BINARY}]=] [=[${filter}]=])\n"
        "set_tests_properties([=[${test}]=] PROPERTIES WORKING_DIRECTORY [=[${WORKING_DIRECTORY}]=]"
        " LABELS [=[${LABELS}]=] ENVIRONMENT [=[GTEST_TOTAL_SHARDS=${shards};GTEST_SHARD_INDEX=${shard}]=])\n")
    endforeach()
  endif()
endforeach()
file(WRITE ${OUTPUT} "${script}")
