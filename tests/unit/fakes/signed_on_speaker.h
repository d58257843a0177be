#pragma once
// The scanner's question of who said a line, answered for a client where `signed_on` is signed on
// (nobody when empty): names compare exactly, as the fake client's speakers are written.
#include <string>

#include "client/scanner_core.h"

namespace napwell::testing {

inline SpeakerCheck SignedOnSpeaker(std::string signed_on) {
  return [signed_on = std::move(signed_on)](const std::string& speaker) {
    if (signed_on.empty()) return Speaker::Unknown;
    return speaker == signed_on ? Speaker::SignedOnUser : Speaker::SomeoneElse;
  };
}

}  // namespace napwell::testing
