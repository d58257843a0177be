// napwell's reads of the system's rich-text control, as a client's transcript is: a paragraph end
// that does not fit the read's buffer whole is left out by the control, and the read must not be
// taken for the whole text (else the scanner, holding a text cut before its last line, never sees
// that line or any after it while the buffer stays the same).
#include <gtest/gtest.h>

#include "tests/e2e/session.h"

namespace {

TEST(RichTextRead, AParagraphEndAtTheBuffersEdgeIsReadWhole) {
  e2e::Session session;
  const e2e::RunResult printed =
      session.RunWin32(e2e::Session::Win32Exe("tests/win/rich_text_read.exe"), {});
  ASSERT_FALSE(printed.timed_out);
  ASSERT_EQ(printed.exit_status, 0);
  EXPECT_EQ(printed.output, "same\n");
}

}  // namespace
