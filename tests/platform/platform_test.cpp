/*
 * Checks that lookups by unknown name or too high a version give null, and that subtracting times
 * carries between the two fields.
 */
#include <gtest/gtest.h>

#include "platform/exec.h"
#include "platform/ogles2.h"
#include "platform/timer.h"

namespace tarno {
namespace {

TEST(platform, exec_gives_only_what_it_has) {
  EXPECT_EQ(IExec->OpenLibrary("other.library", 0), nullptr);
  EXPECT_EQ(IExec->OpenLibrary(ogles2_library_name, 99), nullptr);
  Library* library = IExec->OpenLibrary(ogles2_library_name, 0);
  ASSERT_NE(library, nullptr);
  EXPECT_EQ(IExec->GetInterface(library, "other", 1, nullptr), nullptr);
  EXPECT_EQ(IExec->GetInterface(library, "main", 2, nullptr), nullptr);
  IExec->CloseLibrary(library);
}

TEST(platform, subtracting_times_borrows_a_second) {
  TimeVal time{5, 100};
  const TimeVal earlier{2, 300};
  // 100 - 300 microseconds would fall below zero, so a second is borrowed: 1'000'100 - 300 =
  // 999'800.
  ITimer->SubTime(&time, &earlier);
  EXPECT_EQ(time.Seconds, 2U);
  EXPECT_EQ(time.Microseconds, 999'800U);
}

}  // namespace
}  // namespace tarno
