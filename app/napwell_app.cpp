#include "app/napwell_app.h"

#include "ui/win32/window_behaviours.h"

namespace napwell {

NapwellApp::NapwellApp(HINSTANCE instance)
    : room_(ops_, loop_),
      client_(ops_, loop_),
      resources_(instance),
      form1_(resources_, loop_,
             {.start_released = [this] { idling_.StartIdling(Variant::Button); },
              .stop_released = [this] { idling_.StopIdling(Variant::Button); },
              .minute_elapsed = [this] { idling_.CountIdleMinute(); },
              .exit_clicked = [this] { Exit(); }}),
      announcer_(room_, form1_),
      idling_(form1_, announcer_),
      commands_(resources_, loop_),
      linker_(resources_, loop_, room_, announcer_),
      interpreter_({form1_, linker_, commands_, client_, program_}, announcer_, idling_),
      scanner_(ops_, [this](const std::string& speaker, const std::string& text) {
        interpreter_.HandleChatLine(speaker, text);
      }) {
  room_.OnLineSaid([this](const std::string& line) { scanner_.NoteLineSaid(line); });
}

void NapwellApp::Start() {
  form1_.Create();
  scanner_.Start();
  MakeTopmost(form1_.hwnd());
  form1_.SetMinuteTimer(false);
  commands_.Show();
  announcer_.Announce(text::kLoaded);
  form1_.Show();
}

void NapwellApp::Exit() {
  scanner_.Stop();
  announcer_.Announce(text::kUnloaded);
  program_.End();
}

}  // namespace napwell
