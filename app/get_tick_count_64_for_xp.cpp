// Windows XP has no GetTickCount64. The threads runtime that libstdc++ links in (winpthreads) calls
// it to measure how long its timed waits have run, so the exe would import it and XP would refuse
// to load the exe. Defining the import's address slot here keeps the linker from taking the slot,
// and with it the import, from KERNEL32's import library: the runtime calls the function below,
// a millisecond count from the performance counter, which XP has. Only differences between two
// readings are used, so its starting point does not matter.
#include <windows.h>

#include "app/counter_milliseconds.h"

static_assert(sizeof(void*) == 4, "the slot's name below is the i686 one");

namespace {

ULONGLONG WINAPI MillisecondsFromPerformanceCounter() {
  LARGE_INTEGER ticks;
  LARGE_INTEGER ticks_per_second;
  QueryPerformanceCounter(&ticks);
  QueryPerformanceFrequency(&ticks_per_second);
  return napwell::CounterMilliseconds(static_cast<ULONGLONG>(ticks.QuadPart),
                                      static_cast<ULONGLONG>(ticks_per_second.QuadPart));
}

}  // namespace

using TickCountFunction = ULONGLONG(WINAPI*)();

extern "C" {
TickCountFunction get_tick_count_64_slot __asm__("__imp__GetTickCount64@0") =
    MillisecondsFromPerformanceCounter;
}
