// Reads a practice room's transcript from another process as a client's automation does, with a
// time limit on each message: WM_GETTEXTLENGTH, then WM_GETTEXT into a buffer of that size.
//   transcript_reader ROOM TIMEOUT_MS
// Prints "read MILLISECONDS TEXT" (the text escaped as the practice room escapes event fields),
// "timeout MILLISECONDS" when a message was not answered in time, or "no room ROOM"; MILLISECONDS
// is how long the read took. Shows the room's slow reads and hangs from outside.
#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <optional>
#include <string>

#include "practice/escaping.h"

namespace {

constexpr UINT kReadFlags = SMTO_ABORTIFHUNG | SMTO_BLOCK;

HWND FindTranscript(const char* room_name) {
  HWND frame = FindWindowA("AOL Frame25", nullptr);
  HWND mdi_area = FindWindowExA(frame, nullptr, "MDIClient", nullptr);
  HWND room = FindWindowExA(mdi_area, nullptr, "AOL Child", room_name);
  return room == nullptr ? nullptr : FindWindowExA(room, nullptr, "RICHCNTL", nullptr);
}

std::optional<std::string> ReadText(HWND transcript, UINT timeout_ms) {
  DWORD_PTR length = 0;
  if (!SendMessageTimeoutA(transcript, WM_GETTEXTLENGTH, 0, 0, kReadFlags, timeout_ms, &length)) {
    return std::nullopt;
  }
  std::string text(length + 1, '\0');
  DWORD_PTR copied = 0;
  if (!SendMessageTimeoutA(transcript, WM_GETTEXT, text.size(),
                           reinterpret_cast<LPARAM>(text.data()), kReadFlags, timeout_ms,
                           &copied)) {
    return std::nullopt;
  }
  text.resize(std::min<std::size_t>(copied, length));
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  _setmode(_fileno(stdout), _O_BINARY);
  UINT timeout_ms = 0;
  if (argc != 3 ||
      std::from_chars(argv[2], argv[2] + std::strlen(argv[2]), timeout_ms).ec != std::errc()) {
    std::fprintf(stderr, "usage: transcript_reader ROOM TIMEOUT_MS\n");
    return 2;
  }
  HWND transcript = FindTranscript(argv[1]);
  if (transcript == nullptr) {
    std::printf("no room %s\n", argv[1]);
    return 1;
  }
  const auto start = std::chrono::steady_clock::now();
  const std::optional<std::string> text = ReadText(transcript, timeout_ms);
  const auto took = std::chrono::duration_cast<std::chrono::milliseconds>(
                        std::chrono::steady_clock::now() - start)
                        .count();
  if (text) {
    std::printf("read %lld %s\n", static_cast<long long>(took),
                practice::EscapeBytes(*text).c_str());
  } else {
    std::printf("timeout %lld\n", static_cast<long long>(took));
  }
  return 0;
}
