#include "practice/win32/transcript_box.h"

#include <algorithm>

#include "base/win32/text_conversion.h"
#include "practice/win32/client_controls.h"
#include "practice/win32/win32_text.h"

namespace practice {
namespace {

// Clear of the timer the edit control itself uses while a selection is dragged.
constexpr UINT_PTR kRefreshTimer = 0x7452;
constexpr UINT kRefreshMs = 100;
constexpr std::size_t kShownLineBytes = 1000;

// Where a shown line may wrap: after a blank. The edit control's own rule works out where its whole
// text may break again after every change, a cost that grows with the transcript.
int CALLBACK WrapAfterBlanks(LPWSTR text, int index, int count, int action) {
  const auto blank = [text](int at) { return text[at] == L' ' || text[at] == L'\t'; };
  switch (action) {
    case WB_ISDELIMITER:
      return index < count && blank(index);
    case WB_LEFT:
      while (index > 0 && !blank(index - 1)) --index;
      return index;
    case WB_RIGHT:
      while (index < count && !blank(index)) ++index;
      while (index < count && blank(index)) ++index;
      return index;
    default:
      return 0;
  }
}

}  // namespace

// No scroll bar: Wine redraws an edit control's scroll bar at once on every change of its text,
// which costs several times all the rest of adding a line. A person scrolls with the keyboard.
void TranscriptBox::Create(HWND room, int id) {
  box_ = CreateControl(room, kRichTextClass, L"",
                       WS_BORDER | ES_MULTILINE | ES_READONLY | ES_AUTOVSCROLL, id);
  // Lines are appended with EM_REPLACESEL, which keeps to the limit (30000 characters at first).
  SendMessageW(box_, EM_SETLIMITTEXT, 0, 0);
  SendMessageW(box_, EM_SETWORDBREAKPROC, 0, reinterpret_cast<LPARAM>(WrapAfterBlanks));
  subclass_.Attach(box_, this, Proc);
}

LRESULT CALLBACK TranscriptBox::Proc(HWND box, UINT message, WPARAM wparam, LPARAM lparam) {
  return napwell::SubclassedWindow::Owner<TranscriptBox>(box, Proc)->Handle(message, wparam,
                                                                            lparam);
}

LRESULT TranscriptBox::Handle(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_GETTEXTLENGTH:
      events_.OnTranscriptRead(TranscriptMessage::Length);
      return static_cast<LRESULT>(AnswerText().size());
    case WM_GETTEXT: {
      if (wparam == 0) return 0;
      events_.OnTranscriptRead(TranscriptMessage::Text);
      const std::wstring& text = AnswerText();
      const std::size_t copied = std::min<std::size_t>(text.size(), wparam - 1);
      auto* buffer = reinterpret_cast<wchar_t*>(lparam);
      text.copy(buffer, copied);
      buffer[copied] = L'\0';
      return static_cast<LRESULT>(copied);
    }
    case WM_TIMER:
      if (wparam != kRefreshTimer) break;
      KillTimer(box_, kRefreshTimer);
      refresh_pending_ = false;
      ShowNow();
      return 0;
    default:
      break;
  }
  return subclass_.CallOwnProcedure(box_, message, wparam, lparam);
}

const std::wstring& TranscriptBox::AnswerText() {
  const ReadsAs reads_as = events_.TranscriptReadsAs();
  if (answer_stale_ || reads_as != answer_as_) {
    answer_text_ = reads_as.mode == ReadsAs::Mode::Rendered
                       ? napwell::Utf8ToWide(lines_.RenderedText(reads_as.rendering))
                       : napwell::AnsiToWide(lines_.Text());
    answer_as_ = reads_as;
    answer_stale_ = false;
  }
  return answer_text_;
}

void TranscriptBox::LinesAdded() {
  answer_stale_ = true;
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
  if (refresh_pending_) {
    KillTimer(box_, kRefreshTimer);
    refresh_pending_ = false;
  }
  ShowNow();
  std::wstring shown(shown_size_ + 1, L'\0');
  const auto copied = subclass_.CallOwnProcedure(box_, WM_GETTEXT, shown.size(),
                                                 reinterpret_cast<LPARAM>(shown.data()));
  shown.resize(static_cast<std::size_t>(std::max<LRESULT>(copied, 0)));
  return napwell::WideToAnsi(shown);
}

void TranscriptBox::ShowNow() {
  last_shown_ms_ = GetTickCount64();
  const std::uint64_t end = lines_.AddedCount();
  const std::uint64_t first_kept = end - lines_.LineCount();

  std::size_t cut = 0;
  for (std::uint64_t first_shown = shown_end_ - shown_lengths_.size();
       first_shown < first_kept && !shown_lengths_.empty(); ++first_shown) {
    cut += shown_lengths_.front();
    shown_lengths_.pop_front();
  }
  if (cut > 0) ReplaceShown(0, cut, L"");

  std::wstring added;
  for (std::uint64_t number = std::max(shown_end_, first_kept); number < end; ++number) {
    const std::wstring line = napwell::Utf8ToWide(
        lines_.ShownLine(static_cast<std::size_t>(number - first_kept), kShownLineBytes));
    shown_lengths_.push_back(line.size());
    added += line;
  }
  shown_end_ = end;
  if (!added.empty()) ReplaceShown(shown_size_, shown_size_, added);
  SendMessageW(box_, EM_SCROLLCARET, 0, 0);
}

// The box holds exactly the shown lines, so that their lengths say where each one starts.
void TranscriptBox::ReplaceShown(std::size_t from, std::size_t to, const std::wstring& text) {
  SendMessageW(box_, EM_SETSEL, from, to);
  SendMessageW(box_, EM_REPLACESEL, FALSE, reinterpret_cast<LPARAM>(text.c_str()));
  shown_size_ = shown_size_ - (to - from) + text.size();
}

}  // namespace practice
