/*
 * Enters the library once for each reason code, on a fresh frame, and expects success and the
 * handle recorded.
 */
#include "velorin/module_frame.h"

#include <gtest/gtest.h>

TEST(LibraryEntry, RecordsTheInstanceWhateverTheReason) {
  for (uint32_t reason : {0u, 1u, 2u, 3u, 7u}) {
    velorin::LibraryFrame frame{};  // as at load
    int handle = 0;
    EXPECT_TRUE(velorin::enter_library(frame, &handle, reason)) << "reason " << reason;
    EXPECT_EQ(frame.module_instance, &handle) << "reason " << reason;
  }
}
