#include "practice/win32/transcript_box.h"

#include <richedit.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

#include "base/win32/text_conversion.h"
#include "practice/win32/client_controls.h"
#include "practice/win32/win32_text.h"

namespace practice {
namespace {

constexpr UINT_PTR kRefreshTimer = 0x7452;
constexpr UINT kRefreshMs = 100;
constexpr std::size_t kShownLineBytes = 1000;

constexpr wchar_t kDefaultFace[] = L"Arial";
constexpr LONG kDefaultPoints = 10;
constexpr COLORREF kLinkColour = RGB(0, 0, 255);

// The font tag's sizes 1 to 7 in points, as browsers of the time showed them.
constexpr std::array<LONG, 7> kPointsOfSize = {8, 10, 12, 14, 18, 24, 36};

CHARFORMAT2W FormatOf(const napwell::TextStyle& style) {
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  format.dwMask = CFM_BOLD | CFM_ITALIC | CFM_UNDERLINE | CFM_STRIKEOUT | CFM_SUBSCRIPT |
                  CFM_COLOR | CFM_FACE | CFM_SIZE | CFM_LINK;
  const bool link = !style.link.empty();
  if (style.bold) format.dwEffects |= CFE_BOLD;
  if (style.italic) format.dwEffects |= CFE_ITALIC;
  if (style.underline || link) format.dwEffects |= CFE_UNDERLINE;
  if (link) format.dwEffects |= CFE_LINK;
  if (style.script == napwell::Script::Sub) format.dwEffects |= CFE_SUBSCRIPT;
  if (style.script == napwell::Script::Sup) format.dwEffects |= CFE_SUPERSCRIPT;
  if (link) {
    format.crTextColor = kLinkColour;
  } else if (style.colour) {
    const std::uint32_t rgb = *style.colour;
    format.crTextColor = RGB((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF);
  } else {
    format.dwEffects |= CFE_AUTOCOLOR;
  }
  const std::wstring face =
      style.face.empty() ? std::wstring(kDefaultFace) : napwell::Utf8ToWide(style.face.str());
  face.copy(format.szFaceName, std::min<std::size_t>(face.size(), LF_FACESIZE - 1));
  const LONG points = style.size >= 1 && style.size <= 7
                          ? kPointsOfSize[static_cast<std::size_t>(style.size - 1)]
                          : kDefaultPoints;
  format.yHeight = points * 20;
  return format;
}

CHARFORMAT2W SpeakerFormat() {
  CHARFORMAT2W format = FormatOf({});
  format.dwEffects |= CFE_BOLD;
  return format;
}

}  // namespace

// Without an undo limit of 0 the control would keep every line ever appended to undo it.
void TranscriptBox::Create(HWND room, int id) {
  box_ = CreateControl(room, kRichTextClass, L"",
                       WS_BORDER | WS_VSCROLL | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, id);
  SendMessageW(box_, EM_SETUNDOLIMIT, 0, 0);
  if (!subclass_.Attach(box_, Proc, this)) {
    std::fprintf(stderr, "practice_room: the transcript box takes no subclass (error %lu)\n",
                 GetLastError());
    ExitProcess(1);
  }
}

LRESULT CALLBACK TranscriptBox::Proc(HWND, UINT message, WPARAM wparam, LPARAM lparam, UINT_PTR,
                                     DWORD_PTR owner) {
  return reinterpret_cast<TranscriptBox*>(owner)->Handle(message, wparam, lparam);
}

LRESULT TranscriptBox::SendToControl(UINT message, WPARAM wparam, LPARAM lparam) {
  to_control_ = true;
  const LRESULT answer = SendMessageW(box_, message, wparam, lparam);
  to_control_ = false;
  return answer;
}

LRESULT TranscriptBox::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  if (std::exchange(to_control_, false)) {
    return subclass_.CallNext(box_, message, wparam, lparam);
  }
  switch (message) {
    case WM_GETTEXTLENGTH:
      events_.OnTranscriptRead(TranscriptMessage::Length);
      ShowWaitingLines();
      break;
    case WM_GETTEXT:
      if (wparam == 0) break;
      events_.OnTranscriptRead(TranscriptMessage::Text);
      ShowWaitingLines();
      break;
    case WM_TIMER:
      if (wparam != kRefreshTimer) break;
      KillTimer(box_, kRefreshTimer);
      refresh_pending_ = false;
      ShowNow();
      return 0;
    default:
      break;
  }
  return subclass_.CallNext(box_, message, wparam, lparam);
}

void TranscriptBox::LinesAdded() {
  if (refresh_pending_) return;
  const ULONGLONG since_shown = GetTickCount64() - last_shown_ms_;
  if (since_shown >= kRefreshMs) {
    ShowNow();
  } else {
    SetTimer(box_, kRefreshTimer, static_cast<UINT>(kRefreshMs - since_shown), nullptr);
    refresh_pending_ = true;
  }
}

std::string TranscriptBox::ShownText() {
  ShowWaitingLines();
  const LRESULT length = SendToControl(WM_GETTEXTLENGTH, 0, 0);
  std::wstring shown(static_cast<std::size_t>(std::max<LRESULT>(length, 0)) + 1, L'\0');
  const auto copied =
      SendToControl(WM_GETTEXT, shown.size(), reinterpret_cast<LPARAM>(shown.data()));
  shown.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
  return napwell::WideToAnsi(shown);
}

TranscriptStyle TranscriptBox::StyleAt(std::size_t index) {
  ShowWaitingLines();
  CHARRANGE character{static_cast<LONG>(index), static_cast<LONG>(index + 1)};
  SendMessageW(box_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&character));
  CHARFORMAT2W format{};
  format.cbSize = sizeof format;
  SendMessageW(box_, EM_GETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  std::string effects;
  const auto effect = [&](DWORD mask, DWORD bit, const char* name) {
    if ((format.dwMask & mask) == 0 || (format.dwEffects & bit) == 0) return;
    if (!effects.empty()) effects += ',';
    effects += name;
  };
  effect(CFM_BOLD, CFE_BOLD, "bold");
  effect(CFM_ITALIC, CFE_ITALIC, "italic");
  effect(CFM_UNDERLINE, CFE_UNDERLINE, "underline");
  effect(CFM_STRIKEOUT, CFE_STRIKEOUT, "strike");
  effect(CFM_SUBSCRIPT, CFE_SUBSCRIPT, "sub");
  effect(CFM_SUPERSCRIPT, CFE_SUPERSCRIPT, "sup");
  effect(CFM_LINK, CFE_LINK, "link");
  char colour[7] = "auto";
  if ((format.dwEffects & CFE_AUTOCOLOR) == 0) {
    std::snprintf(colour, sizeof colour, "%02X%02X%02X", GetRValue(format.crTextColor),
                  GetGValue(format.crTextColor), GetBValue(format.crTextColor));
  }
  return {napwell::WideToUtf8(format.szFaceName), format.yHeight / 20,
          effects.empty() ? "-" : effects, colour};
}

void TranscriptBox::ShowWaitingLines() {
  if (!refresh_pending_) return;
  KillTimer(box_, kRefreshTimer);
  refresh_pending_ = false;
  ShowNow();
}

// Drawn once for all the lines appended together.
void TranscriptBox::ShowNow() {
  last_shown_ms_ = GetTickCount64();
  SendMessageW(box_, WM_SETREDRAW, FALSE, 0);
  const ReadsAs reads_as = events_.TranscriptReadsAs();
  if (reads_as != shown_as_) ShowAgainFromTheStart(reads_as);

  const std::uint64_t end = lines_.AddedCount();
  const std::uint64_t first_kept = end - lines_.LineCount();
  std::size_t cut = 0;
  for (std::uint64_t first_shown = shown_end_ - shown_lengths_.size();
       first_shown < first_kept && !shown_lengths_.empty(); ++first_shown) {
    cut += shown_lengths_.front();
    shown_lengths_.pop_front();
  }
  if (cut > 0) Remove(0, cut);
  for (std::uint64_t number = std::max(shown_end_, first_kept); number < end; ++number) {
    const auto index = static_cast<std::size_t>(number - first_kept);
    shown_lengths_.push_back(Append(lines_.Shown(index, shown_as_, kShownLineBytes)));
  }
  shown_end_ = end;

  SendMessageW(box_, WM_SETREDRAW, TRUE, 0);
  SendMessageW(box_, WM_VSCROLL, SB_BOTTOM, 0);
  InvalidateRect(box_, nullptr, TRUE);
}

void TranscriptBox::ShowAgainFromTheStart(const ReadsAs& reads_as) {
  SendMessageW(box_, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(L""));
  shown_as_ = reads_as;
  shown_end_ = lines_.AddedCount() - lines_.LineCount();
  shown_lengths_.clear();
  shown_size_ = 0;
}

std::size_t TranscriptBox::Append(const ShownLine& line) {
  const std::size_t start = shown_size_;
  const CHARFORMAT2W plain = FormatOf({});
  AppendRun(napwell::Utf8ToWide(line.speaker) + L":", SpeakerFormat());
  AppendRun(L"\t", plain);
  for (const napwell::StyledRun& run : line.runs) {
    AppendRun(napwell::Utf8ToWide(run.text), FormatOf(run.style));
  }
  AppendRun(L"\r", plain);
  return shown_size_ - start;
}

void TranscriptBox::AppendRun(const std::wstring& text, const CHARFORMAT2W& format) {
  CHARRANGE end{static_cast<LONG>(shown_size_), static_cast<LONG>(shown_size_)};
  SendMessageW(box_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&end));
  SendMessageW(box_, EM_SETCHARFORMAT, SCF_SELECTION, reinterpret_cast<LPARAM>(&format));
  SendMessageW(box_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  shown_size_ += text.size();
}

void TranscriptBox::Remove(std::size_t from, std::size_t to) {
  CHARRANGE range{static_cast<LONG>(from), static_cast<LONG>(to)};
  SendMessageW(box_, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  SendMessageW(box_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(L""));
  shown_size_ -= to - from;
}

}  // namespace practice
