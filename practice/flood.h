#pragma once
// A flood: many lines said in the front room at a steady pace, optionally with the lines of a
// second speaker (the room's owner, say) mixed in at a fixed interval.
#include <string>

namespace practice {

struct FloodPlan {
  int count = 0;
  std::string speaker;
  std::string prefix;
  // Every line whose 1-based number is a multiple of this is said by mix_speaker; 0 means none.
  int mix_every = 0;
  std::string mix_speaker;
  std::string mix_text;
};

struct FloodLine {
  std::string speaker;
  std::string text;
};

// Line number n (1-based): the prefix followed by n, or the mixed-in line.
FloodLine FloodLineAt(const FloodPlan& plan, int n);

// How many lines to say now: the pace's share of the elapsed time less those said, never more than
// a fiftieth of a second's worth at once, so that a late tick cannot burst. The pace is thus an
// upper bound: a room that gets its timer ticks late (on a busy machine) says fewer lines a second,
// never more than the scanner of a client's transcript can follow.
int FloodLinesDue(long long elapsed_ms, int lines_per_second, int said, int count);

}  // namespace practice
