// What reading one room line's markup costs, natively: DisplayedText and StyledRuns over ordinary
// lines and over lines built against a reader that looks back (unclosed tags, '<' without '>',
// stray closing tags, half entities, deep nesting closed from outside), each at 16, 32 and 64 KiB,
// so that the time per byte shows whether it grows with the line.
// Usage: bench_markup_cost [reads per line]
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "core/chat_markup.h"

namespace {

struct LineKind {
  const char* name;
  std::string head;
  std::string piece;  // repeated up to the line's size
  std::string tail;
};

std::string Line(const LineKind& kind, std::size_t bytes) {
  std::string line = kind.head;
  while (line.size() + kind.piece.size() + kind.tail.size() <= bytes) line += kind.piece;
  return line + kind.tail;
}

template <typename Read>
double MicrosecondsPerRead(const std::string& line, int reads, Read read) {
  std::size_t sink = 0;
  const auto started = std::chrono::steady_clock::now();
  for (int i = 0; i < reads; ++i) sink += read(line);
  const auto spent = std::chrono::steady_clock::now() - started;
  if (sink == 0) std::printf("(nothing read)\n");
  return std::chrono::duration<double, std::micro>(spent).count() / reads;
}

}  // namespace

int main(int argc, char** argv) {
  const int reads = argc > 1 ? std::atoi(argv[1]) : 20;
  if (reads <= 0) {
    std::fprintf(stderr, "usage: bench_markup_cost [reads per line]\n");
    return 2;
  }
  const LineKind kinds[] = {
      {"ordinary chat markup", "",
       "<font color=#000000 face=arial><b>sam</b>, lunch? &lt;3 <a href=\"x\">y</a></font> ", ""},
      {"unclosed <b>", "", "<b>", "x"},
      {"'<' without '>'", "", "<a ", ""},
      {"stray closing tags", "<i>", "</b>", "x"},
      {"half entities", "", "&#1", ""},
      {"deep nesting closed from outside", "<u>", "<b><i>", "x</u>y"},
      {"long face, a run each", "<font face=" + std::string(93, 'f') + ">", "<b>x</b>y", ""},
  };
  std::printf("one read of a line's markup, %d reads each: microseconds, nanoseconds a byte\n",
              reads);
  std::printf("%-34s %7s %21s %21s\n", "line", "bytes", "DisplayedText", "StyledRuns");
  for (const LineKind& kind : kinds) {
    for (std::size_t kib : {16, 32, 64}) {
      const std::string line = Line(kind, kib * 1024);
      const double text_us = MicrosecondsPerRead(
          line, reads, [](const std::string& l) { return napwell::DisplayedText(l).size() + 1; });
      const double runs_us = MicrosecondsPerRead(
          line, reads, [](const std::string& l) { return napwell::StyledRuns(l).size() + 1; });
      std::printf("%-34s %7zu %10.1f us %6.2f ns %10.1f us %6.2f ns\n", kind.name, line.size(),
                  text_us, text_us * 1000 / line.size(), runs_us, runs_us * 1000 / line.size());
    }
  }
  return 0;
}
