#include "app/napwell_app.h"

#include "base/win32/text_conversion.h"
#include "core/chat_markup.h"
#include "core/linker.h"
#include "core/screen_name.h"

namespace napwell {
namespace {

// Whether the signed-on user said a line, by the owner check's rule.
Speaker SpeakerBySignedOnName(ChatClient& client, const std::string& speaker) {
  const std::string signed_on = LowerScreenName(client.ReadSignedOnName());
  if (signed_on.empty()) return Speaker::Unknown;
  return LowerScreenName(speaker) == signed_on ? Speaker::SignedOnUser : Speaker::SomeoneElse;
}

}  // namespace

NapwellApp::NapwellApp(HINSTANCE instance)
    : room_(ops_, loop_),
      client_(ops_, loop_),
      resources_(instance),
      main_window_(resources_, loop_, std::string(kDefaultAscii),
                   {.start_scanner = [this] { scanner_.Start(); },
                    .show_commands_window = [this] { commands_window_.Show(); },
                    .announce_loaded = [this] { announcer_.Announce(text::kLoaded); },
                    .start_released = [this] { idling_.StartIdling(Trigger::MainWindowButton); },
                    .stop_released = [this] { idling_.StopIdling(Trigger::MainWindowButton); },
                    .minute_elapsed = [this] { idling_.CountIdleMinute(); },
                    .exit_clicked = [this] { Exit(); }}),
      announcer_(room_, main_window_),
      idling_(main_window_, announcer_),
      commands_window_(resources_, loop_),
      linker_window_(resources_, loop_,
                     {.send_released =
                          [this](const std::string& site_name, const std::string& site_url) {
                            room_.SendChatLine(ComposeLinkLine(site_name, site_url));
                          },
                      .exit_clicked = [this] { UnloadLinker(linker_window_, announcer_); }}),
      interpreter_({main_window_, linker_window_, commands_window_, client_, program_}, announcer_,
                   idling_),
      away_window_(resources_, loop_, [this] { away_watch_.Clear(); }),
      away_watch_(main_window_, client_, clock_, away_window_),
      scanner_(
          ops_,
          [this](const ScannedLine& line) {
            away_watch_.OnChatLine(line.speaker, line.text, line.echo, line.room);
            interpreter_.HandleChatLine(line.speaker, line.text,
                                        line.echo ? SaidBy::Napwell : SaidBy::Person);
          },
          [this](const std::string& speaker) { return SpeakerBySignedOnName(client_, speaker); }) {
  idling_.SetListener(&away_watch_);
  // The client holds the line as the ANSI code page carries it ("?" for what it cannot): that text
  // is what shows in the room as napwell's own.
  room_.OnLineSaid([this](const std::string& line) {
    const std::string held = AnsiToUtf8(Utf8ToAnsi(line));
    scanner_.NoteLineSaid(held, DisplayedText(held));
  });
}

void NapwellApp::Run() {
  main_window_.Open();
  loop_.Run();
}

// The title bar's "x": the scanner stops, the unloaded line goes out, napwell ends at once.
void NapwellApp::Exit() {
  // End does not return and no destructor of the app runs, so whatever must still happen belongs
  // before it.
  scanner_.Stop();
  announcer_.Announce(text::kUnloaded);
  program_.End();
}

}  // namespace napwell
