#pragma once
// One napwell at a time in a desktop session.

namespace napwell {

// True when no other napwell runs in this session: this one then holds the session's napwell
// mutex until it ends, however it ends, so that the next start after it starts normally. False
// while another napwell holds it.
bool ClaimTheOnlyNapwell();

}  // namespace napwell
