#include "practice/win32/flood_runner.h"

#include "practice/number_argument.h"
#include "practice/win32/event_output.h"
#include "practice/win32/room_events.h"

namespace practice {
namespace {

constexpr UINT kTickMs = 10;

}  // namespace

void FloodRunner::Start(const std::vector<std::string>& args) {
  if (run_) return ReportError("a flood is running");
  if (args.size() != 3 && args.size() != 6) return ReportError("flood takes 3 or 6 arguments");
  const std::optional<int> count = PositiveNumber(args[0]);
  if (!count) return ReportError("flood takes a positive count");
  RoomWindow* room = rooms_.Front();
  if (room == nullptr) return ReportError("no room is open");
  Run run;
  run.plan.count = *count;
  run.plan.speaker = args[1];
  run.plan.prefix = args[2];
  if (args.size() == 6) {
    const std::optional<int> every = PositiveNumber(args[3]);
    if (!every) return ReportError("flood takes a positive interval for mixed lines");
    run.plan.mix_every = *every;
    run.plan.mix_speaker = args[4];
    run.plan.mix_text = args[5];
  }
  run.room = room->window();
  run.started_ms = GetTickCount64();
  run_ = std::move(run);
  SetTimer(frame_.window(), kTimer, kTickMs, nullptr);
  OnTick();
}

void FloodRunner::OnTick() {
  if (!run_) return;
  RoomWindow* room = rooms_.Find(run_->room);
  if (room == nullptr) return End();
  const auto elapsed = static_cast<long long>(GetTickCount64() - run_->started_ms);
  const int due = FloodLinesDue(elapsed, lines_per_second_, run_->said, run_->plan.count);
  for (int i = 0; i < due; ++i) {
    const FloodLine line = FloodLineAt(run_->plan, ++run_->said);
    rooms_.Say(*room, line.speaker, line.text);
  }
  if (run_->said == run_->plan.count) End();
}

void FloodRunner::End() {
  KillTimer(frame_.window(), kTimer);
  EmitEvent({"flooded", std::to_string(run_->said)});
  run_.reset();
}

}  // namespace practice
