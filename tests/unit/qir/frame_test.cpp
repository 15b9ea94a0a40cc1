/*
 * Checks that library_entry returns true for reasons 0 to 3, even with null pointers.
 */
#include <gtest/gtest.h>

#include "framework/frame.h"

TEST(QirLibraryEntry, LetsTheLoadGoOnWhateverTheReason) {
  for (uint32_t reason : {0u, 1u, 2u, 3u}) EXPECT_TRUE(frame::library_entry(nullptr, reason, nullptr));
}
