#pragma once
// Included first in every unit test of the node build.
#include <gtest/gtest.h>

#if !GTEST_HAS_DEATH_TEST
// Node cannot fork, so a death check cannot run there: the check is left out and its test is
// reported as skipped, the rest of the test still runs; the native run keeps the check.
#define EXPECT_EXIT(statement, predicate, regex)                                               \
  do {                                                                                          \
    if (false) {                                                                                \
      statement;                                                                                \
    }                                                                                           \
    GTEST_MESSAGE_("death check left out: node cannot fork", ::testing::TestPartResult::kSkip); \
  } while (false)
#endif
