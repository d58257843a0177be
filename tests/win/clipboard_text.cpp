// Puts the text of a file on the clipboard, as a person copies text before pasting it:
//   clipboard_text FILE      (a Windows path; the file's text in UTF-8)
// as CF_UNICODETEXT. Exits with 1 when the file cannot be read or the clipboard not set.
#include <windows.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "base/win32/text_conversion.h"

namespace {

bool PutOnClipboard(const std::wstring& text) {
  const SIZE_T bytes = (text.size() + 1) * sizeof(wchar_t);
  HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
  if (memory == nullptr) return false;
  std::memcpy(GlobalLock(memory), text.c_str(), bytes);
  GlobalUnlock(memory);
  if (!OpenClipboard(nullptr)) {
    GlobalFree(memory);
    return false;
  }
  EmptyClipboard();
  // Once set, the clipboard owns the memory.
  const bool set = SetClipboardData(CF_UNICODETEXT, memory) != nullptr;
  if (!set) GlobalFree(memory);
  CloseClipboard();
  return set;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) return 1;
  std::ifstream file(argv[1], std::ios::binary);
  if (!file) return 1;
  std::stringstream text;
  text << file.rdbuf();
  return PutOnClipboard(napwell::Utf8ToWide(text.str())) ? 0 : 1;
}
