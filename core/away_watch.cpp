#include "core/away_watch.h"

#include <utility>

#include "core/chat_markup.h"
#include "core/mention.h"
#include "core/screen_name.h"

namespace napwell {

void AwayWatch::IdlingStarted() {
  if (!idling_) {
    log_.Clear();
    window_.Hide();
  }
  idling_ = true;
}

void AwayWatch::IdlingStopped() {
  idling_ = false;
  if (!log_.Empty()) window_.ShowAwayLines(log_.Lines(), log_.Dropped());
}

void AwayWatch::OnChatLine(const std::string& speaker, const std::string& text, bool echo,
                           const std::string& room) {
  if (!idling_ || echo) return;
  // The signed-on name is a walk over the client's windows, so it is read only here.
  const std::string signed_on = client_.ReadSignedOnName();
  const std::string owner = LowerScreenName(signed_on);
  // When no signed-on name could be read, owner is empty and this test is skipped, so the line
  // still goes on to CallsOwner.
  if (!owner.empty() && LowerScreenName(speaker) == owner) return;
  std::string displayed = DisplayedText(text);
  if (!CallsOwner(displayed, signed_on, main_window_.Handle())) return;
  log_.Keep({clock_.TimeOfDay(), room, speaker, std::move(displayed)});
}

}  // namespace napwell
