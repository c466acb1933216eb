/*
 * Compares the counts at the end; expected_ is a reference, so a test may set it in its body.
 */
#include "support/logged_errors.h"

#include <gtest/gtest.h>

namespace oncoming {

LoggedErrors::~LoggedErrors() { EXPECT_EQ(Log::ErrorCount() - before_, expected_) << "errors in the log"; }

}  // namespace oncoming
