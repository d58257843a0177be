#include "practice/win32/practice_room.h"
#include "base/win32/text_conversion.h"
#include "base/win32/window_object.h"

#include <algorithm>
#include <chrono>
#include <memory>

#include "practice/keywords.h"
#include "practice/room_transcript.h"
#include "practice/win32/america_online_box.h"
#include "practice/win32/client_controls.h"
#include "practice/win32/event_output.h"
#include "practice/win32/im_window.h"
#include "practice/win32/keyword_box.h"
#include "practice/win32/mdi_child.h"
#include "practice/win32/plain_child.h"
#include "practice/win32/room_window.h"
#include "practice/win32/stdin_reader.h"
#include "practice/win32/welcome_window.h"
#include "practice/win32/win32_text.h"
#include "practice/win32/window_class.h"

namespace practice {
namespace {

constexpr wchar_t kFrameClass[] = L"AOL Frame25";
constexpr int kToolbarHeight = 32;
constexpr int kKeywordBoxId = 101;
constexpr UINT kFirstMdiChildId = 50000;

RECT Place(int left, int top, int width, int height) {
  return RECT{left, top, left + width, top + height};
}

// A moment on the room's steady clock as event text, so that tests can measure the time between
// events: when a line was typed, when it joined a transcript (before the room shows it).
std::string Microseconds(std::chrono::steady_clock::time_point moment) {
  const auto since_epoch = moment.time_since_epoch();
  return std::to_string(std::chrono::duration_cast<std::chrono::microseconds>(since_epoch).count());
}

}  // namespace

HWND PracticeRoom::Create(HINSTANCE instance, const Options& options) {
  RegisterClientControlClasses(instance);
  RegisterChildClass(instance);
  RegisterPlainClass(instance, kFrameClass, FrameProc, COLOR_APPWORKSPACE);

  CreateWindowExW(0, kFrameClass, L"Practice Room", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN,
                  options.x, options.y, options.width, options.height, nullptr, nullptr, instance,
                  this);
  ShowWindow(frame_, SW_SHOW);
  for (const std::string& room : options.rooms) OpenRoom(room);
  if (!options.signon.empty()) SignOn(options.signon);
  for (const Command& command : options.behaviours) RunCommand(command);
  return frame_;
}

LRESULT CALLBACK PracticeRoom::FrameProc(HWND frame, UINT message, WPARAM wparam, LPARAM lparam) {
  PracticeRoom* room = napwell::WindowObject<PracticeRoom>(frame, message, lparam);
  if (room == nullptr) return DefFrameProcW(frame, nullptr, message, wparam, lparam);
  if (message == WM_NCCREATE) room->frame_ = frame;
  return room->HandleFrameMessage(message, wparam, lparam);
}

LRESULT PracticeRoom::HandleFrameMessage(UINT message, WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_CREATE:
      CreateFrameChildren();
      return 0;
    case WM_SIZE:
      Layout(LOWORD(lparam), HIWORD(lparam));
      return 0;
    case WM_COMMAND:
      if (LOWORD(wparam) < kFirstMdiChildId) {
        OnFrameCommand(LOWORD(wparam), HIWORD(wparam));
        return 0;
      }
      break;
    case WM_TIMER:
      if (wparam == kFloodTimer) OnFloodTick();
      if (wparam == kEchoTimer) DeliverEchoes();
      if (wparam == kHangTimer) {
        KillTimer(frame_, kHangTimer);
        HangFor(hang_to_come_);
      }
      return 0;
    case kCommandLineMessage: {
      const std::unique_ptr<std::string> line(reinterpret_cast<std::string*>(lparam));
      HandleCommandLine(*line);
      return 0;
    }
    case kInputEndedMessage:
      DestroyWindow(frame_);
      return 0;
    case WM_DESTROY:
      PostQuitMessage(0);
      return 0;
    default:
      break;
  }
  return DefFrameProcW(frame_, mdi_area_, message, wparam, lparam);
}

void PracticeRoom::CreateFrameChildren() {
  const auto instance = reinterpret_cast<HINSTANCE>(GetWindowLongPtrW(frame_, GWLP_HINSTANCE));
  CLIENTCREATESTRUCT mdi{nullptr, kFirstMdiChildId};
  mdi_area_ = CreateWindowExW(WS_EX_CLIENTEDGE, L"MDICLIENT", nullptr,
                              WS_CHILD | WS_VISIBLE | WS_CLIPCHILDREN | WS_VSCROLL | WS_HSCROLL, 0,
                              0, 10, 10, frame_, nullptr, instance, &mdi);
  toolbar_ = CreateControl(frame_, kOuterToolbarClass, L"", 0, 0);
  HWND inner_toolbar = CreateControl(toolbar_, kToolbarClass, L"", 0, 0);
  HWND label = CreateControl(inner_toolbar, L"Static", L"Keyword", 0, 0);
  MoveWindow(label, 6, 8, 56, 18, FALSE);
  HWND combobox = CreateControl(inner_toolbar, kComboboxClass, L"", WS_BORDER, 0);
  MoveWindow(combobox, 66, 4, 320, 24, FALSE);
  keyword_box_ = CreateKeywordBox(combobox, kKeywordBoxId);
  panel_.Create(frame_);
}

void PracticeRoom::Layout(int width, int height) {
  MoveWindow(toolbar_, 0, 0, width, kToolbarHeight, TRUE);
  MoveWindow(mdi_area_, 0, kToolbarHeight, width,
             std::max(0, height - kToolbarHeight - SidePanel::kHeight), TRUE);
  panel_.Place(0, height - SidePanel::kHeight, width);
}

void PracticeRoom::OnFrameCommand(int id, WORD code) {
  if (id == kKeywordBoxId && code == kEnterPressed) {
    const std::string keyword = WindowTextAnsi(keyword_box_);
    SetWindowTextW(keyword_box_, L"");
    GoToKeyword(keyword);
    return;
  }
  switch (id) {
    case kSignOnButton:
      if (!panel_.ScreenName().empty()) SignOn(panel_.ScreenName());
      break;
    case kSignOffButton:
      SignOff();
      break;
    case kOpenRoomButton:
      if (!panel_.RoomName().empty()) OpenRoom(panel_.RoomName());
      break;
    case kCloseRoomButton:
      CloseRoom(panel_.RoomName());
      break;
    case kFrontRoomButton:
      BringRoomToFront(panel_.RoomName());
      break;
    case kSayButton:
      if (RoomWindow* room = FrontRoom()) {
        // The signed-on user's lines go through the chat input box, and so through the host.
        if (!signed_on_.empty() && panel_.Speaker() == signed_on_) {
          room->TypeLine(panel_.Text());
        } else {
          Say(*room, panel_.Speaker(), panel_.Text());
        }
        panel_.ClearText();
      }
      break;
    default:
      break;
  }
}

void PracticeRoom::SignOn(const std::string& name) {
  SignOff();
  signed_on_ = name;
  welcome_ =
      OpenMdiChild(mdi_area_, std::make_unique<WelcomeWindow>(*this),
                   napwell::AnsiToWide(WelcomeWindow::CaptionFor(name)), Place(8, 420, 320, 110));
  ReportOpened(welcome_);
}

void PracticeRoom::SignOff() {
  if (welcome_ != nullptr) CloseMdiChild(welcome_);
}

void PracticeRoom::OpenRoom(const std::string& name) {
  if (FindRoom(name) != nullptr) {
    BringRoomToFront(name);
    return;
  }
  const int offset = 8 + 24 * static_cast<int>(rooms_.size() % 6);
  auto room = std::make_unique<RoomWindow>(*this, name);
  RoomWindow* opened = room.get();
  if (OpenMdiChild(mdi_area_, std::move(room), napwell::AnsiToWide(name),
                   Place(offset, offset, 460, 400))) {
    rooms_.push_back(opened);
    ReportOpened(opened->window());
  }
}

void PracticeRoom::CloseRoom(const std::string& name) {
  if (RoomWindow* room = FindRoom(name)) {
    CloseMdiChild(room->window());
  } else {
    ReportError("no room " + name);
  }
}

void PracticeRoom::BringRoomToFront(const std::string& name) {
  if (RoomWindow* room = FindRoom(name)) {
    SendMessageW(mdi_area_, WM_MDIACTIVATE, reinterpret_cast<WPARAM>(room->window()), 0);
  } else {
    ReportError("no room " + name);
  }
}

RoomWindow* PracticeRoom::FindRoom(const std::string& name) const {
  const auto found = std::find_if(rooms_.begin(), rooms_.end(),
                                  [&](RoomWindow* room) { return room->name() == name; });
  return found == rooms_.end() ? nullptr : *found;
}

RoomWindow* PracticeRoom::FindRoom(HWND window) const {
  const auto found = std::find_if(rooms_.begin(), rooms_.end(),
                                  [&](RoomWindow* room) { return room->window() == window; });
  return found == rooms_.end() ? nullptr : *found;
}

RoomWindow* PracticeRoom::FrontRoom() const {
  for (HWND child = GetWindow(mdi_area_, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    if (RoomWindow* room = FindRoom(child)) return room;
  }
  return nullptr;
}

void PracticeRoom::Say(RoomWindow& room, const std::string& speaker, const std::string& text) {
  const std::string clean_speaker = RemoveLineBreaks(speaker);
  const std::string clean_text = RemoveLineBreaks(text);
  const std::string added_at = Microseconds(std::chrono::steady_clock::now());
  room.AddLine(clean_speaker, clean_text);
  EmitEvent({"said", room.name(), clean_speaker, clean_text, added_at});
}

// Sleeping, as a hang does (HangFor): messages sent meanwhile, napwell's next text for the box
// among them, wait until the Enter is handled.
void PracticeRoom::OnChatEnter(RoomWindow& room) {
  if (faults_.enter_late_ms == 0) return;
  EmitEvent({"late", room.name(), std::to_string(faults_.enter_late_ms),
             Microseconds(std::chrono::steady_clock::now())});
  Sleep(faults_.enter_late_ms);
}

void PracticeRoom::OnChatInput(RoomWindow& room, const std::string& text) {
  const std::string clean_text = RemoveLineBreaks(text);
  if (signed_on_.empty() || clean_text.empty()) return;
  room.ClearInput();
  const auto now = std::chrono::steady_clock::now();
  EmitEvent({"typed", room.name(), signed_on_, clean_text, Microseconds(now)});
  echo_.Type({reinterpret_cast<std::uintptr_t>(room.window()), room.name(), signed_on_, clean_text},
             now);
  DeliverEchoes();
  if (CountDown(faults_.close_room_after_lines)) {
    PostMessageW(mdi_area_, WM_MDIDESTROY, reinterpret_cast<WPARAM>(room.window()), 0);
  }
  if (CountDown(faults_.quit_after_lines)) {
    EmitEvent({"fault", "quit"});
    ExitProcess(0);
  }
}

void PracticeRoom::DeliverEchoes() {
  KillTimer(frame_, kEchoTimer);
  const auto now = std::chrono::steady_clock::now();
  for (const EchoedLine& echoed : echo_.TakeDue(now)) {
    const TypedLine& line = echoed.line;
    RoomWindow* room = FindRoom(reinterpret_cast<HWND>(line.room));
    if (echoed.lost || room == nullptr) {
      EmitEvent({"lost", line.room_name, line.speaker, line.text});
    } else {
      Say(*room, line.speaker, line.text);
    }
  }
  if (const std::optional<HostEcho::TimePoint> next = echo_.NextDue()) {
    const auto wait = std::chrono::ceil<std::chrono::milliseconds>(*next - now).count();
    SetTimer(frame_, kEchoTimer, static_cast<UINT>(std::max<long long>(wait, 1)), nullptr);
  }
}

void PracticeRoom::OnTranscriptRead(TranscriptMessage message) {
  const std::chrono::milliseconds delay = slow_reads_.DelayAt(std::chrono::steady_clock::now());
  if (delay.count() > 0) Sleep(static_cast<DWORD>(delay.count()));
  ++(message == TranscriptMessage::Length ? lengths_answered_ : texts_answered_);
}

// Sleeping on the window thread is what a hung client does: nothing is answered, and messages
// posted meanwhile (commands from standard input among them) wait in the queue, in order.
void PracticeRoom::HangFor(std::chrono::seconds length) {
  EmitEvent({"hung", std::to_string(length.count())});
  Sleep(static_cast<DWORD>(std::chrono::milliseconds(length).count()));
  EmitEvent({"unhung"});
}

void PracticeRoom::GoToKeyword(const std::string& keyword) {
  EmitEvent({"keyword", keyword});
  const std::optional<std::string> recipient = InstantMessageRecipient(keyword);
  if (!recipient || faults_.im_window_never) return;
  ImWindow* im = OpenInstantMessage(*recipient, faults_.im_child_delay_ms);
  if (im != nullptr && faults_.im_window_behind) {
    SetWindowPos(im->window(), HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
  }
}

ImWindow* PracticeRoom::OpenInstantMessage(const std::string& recipient, unsigned child_delay_ms) {
  auto window = std::make_unique<ImWindow>(*this, recipient, child_delay_ms);
  ImWindow* im = window.get();
  if (!OpenMdiChild(mdi_area_, std::move(window), ImWindow::kCaption, Place(40, 150, 380, 240))) {
    return nullptr;
  }
  ReportOpened(im->window());
  return im;
}

void PracticeRoom::ReportDrafts() const {
  for (HWND child = GetWindow(mdi_area_, GW_CHILD); child != nullptr;
       child = GetWindow(child, GW_HWNDNEXT)) {
    auto* object = reinterpret_cast<MdiChild*>(GetWindowLongPtrW(child, GWLP_USERDATA));
    if (const auto* im = dynamic_cast<const ImWindow*>(object)) {
      EmitEvent({"draft", im->recipient(), im->Draft()});
    }
  }
}

void PracticeRoom::OpenPlainChild(const std::string& caption) {
  ReportOpened(OpenMdiChild(mdi_area_, std::make_unique<PlainChild>(*this),
                            napwell::AnsiToWide(caption), Place(200, 60, 300, 120)));
}

void PracticeRoom::ClosePlainChild(const std::string& caption) {
  if (HWND child =
          FindWindowExW(mdi_area_, nullptr, kChildClass, napwell::AnsiToWide(caption).c_str())) {
    CloseMdiChild(child);
  } else {
    ReportError("no window " + caption);
  }
}

void PracticeRoom::OnInstantMessageSend(ImWindow& im, const std::string& text) {
  const std::string recipient = im.recipient();
  const ImSwitch request = ImSwitchFor(recipient);
  EmitEvent({"im", recipient, text});
  if (request == ImSwitch::None) {
    CloseMdiChild(im.window());
    return;
  }
  const bool on = request == ImSwitch::On;
  EmitEvent({"ims", signed_on_, on ? "on" : "off"});
  if (faults_.im_box_never) return;
  HWND box = OpenAmericaOnlineBox(
      frame_,
      on ? L"You are now accepting Instant Messages." : L"You are now ignoring Instant Messages.",
      *this);
  ReportOpened(box);
}

void PracticeRoom::OnWindowGone(HWND window) {
  EmitEvent({"closed", HandleText(window), ClassNameAnsi(window), WindowTextAnsi(window)});
  std::erase_if(rooms_, [&](RoomWindow* room) { return room->window() == window; });
  if (window == welcome_) {
    welcome_ = nullptr;
    signed_on_.clear();
  }
}

void PracticeRoom::ReportOpened(HWND window) {
  if (window == nullptr) return;
  EmitEvent({"opened", HandleText(window), ClassNameAnsi(window), WindowTextAnsi(window)});
}

void PracticeRoom::ReportError(const std::string& text) { EmitEvent({"error", text}); }

}  // namespace practice
