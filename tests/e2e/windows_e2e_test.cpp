// napwell's own windows driven as a person drives them: real clicks, key presses and drags on the
// main window and the commands window, seen through what reaches the room, the practice room's
// list of the display's windows and the pixels on the screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "practice/event_line.h"
#include "tests/e2e/napwell_by_hand.h"
#include "tests/e2e/napwell_in_room.h"
#include "tests/e2e/napwell_layout.h"
#include "tests/e2e/napwell_screen.h"

namespace {

using e2e::Announcement;
using e2e::Event;
using e2e::kStarted;
using e2e::kStopped;
using e2e::kUnloaded;
using e2e::MouseButton;
using e2e::NapwellWindow;
using e2e::PixelRect;
using e2e::Pixels;
using e2e::TopLevelWindow;
using e2e::TwipPoint;
using e2e::TwipRect;
using e2e::TwipsToPixels;

constexpr char kNapwellClass[] = "napwell";

// The main window's controls, in twips of their containers.
constexpr TwipRect kRollLabel{0, 0, 255, 255};  // "^" and "v" on the title bar, at one place
constexpr TwipRect kMinimizeLabel{1320, 0, 255, 255};
constexpr TwipRect kMainTitle{480, 0, 735, 255};
constexpr TwipPoint kFrame3{0, 720};
constexpr TwipRect kStartButton{120, 240, 615, 200};
constexpr TwipRect kStopButton{120, 480, 615, 195};
constexpr TwipRect kBox{120, 165, 615, 270};
constexpr TwipPoint kFrame1{0, 240};
constexpr TwipPoint kFrame2{960, 240};
constexpr TwipPoint kFrame4{960, 720};
constexpr TwipRect kCounters{0, 240, 255, 375};  // minutes, hours and days, one under the other
// The commands window's title bar between its title and "-": the bare picture.
constexpr TwipPoint kCommandsBareTitleBar{1000, 127};

// The commands window's rows in UTF-8; "\xE2\x80\xBA" is "›", U+203A.
const std::vector<std::string> kCommandRows = {
    "\xE2\x80\xBA commands",  "   gets you here ;x",     "\xE2\x80\xBA setascii *",
    "   sets ascii",          "\xE2\x80\xBA resetascii", "   resets the ascii",
    "\xE2\x80\xBA exit",      "   exit napwell",         "\xE2\x80\xBA minimize",
    "   minimizes napwell",   "\xE2\x80\xBA adv",        "   advertise napwell",
    "\xE2\x80\xBA imson/off", "   turn ims on or off",   "\xE2\x80\xBA linker",
    "   load the linker",     "\xE2\x80\xBA exitlinker", "   exit the linker",
};

constexpr e2e::Rgb kGreenText{0, 128, 0};
constexpr e2e::Rgb kGreyText{128, 128, 128};
constexpr e2e::Rgb kButtonText{0, 0, 0};  // the system's button-text colour under Wine

std::vector<TopLevelWindow> NapwellWindowsIn(const std::vector<TopLevelWindow>& windows) {
  std::vector<TopLevelWindow> found;
  std::copy_if(windows.begin(), windows.end(), std::back_inserter(found),
               [](const TopLevelWindow& window) { return window.class_name == kNapwellClass; });
  return found;
}

// The smallest rectangle that holds all the windows.
PixelRect Around(const std::vector<TopLevelWindow>& windows) {
  int left = windows.front().left, top = windows.front().top;
  int right = left, bottom = top;
  for (const TopLevelWindow& window : windows) {
    left = std::min(left, window.left);
    top = std::min(top, window.top);
    right = std::max(right, window.left + window.width);
    bottom = std::max(bottom, window.top + window.height);
  }
  return {left, top, right - left, bottom - top};
}

// What list_rows prints of a window's one list box.
struct ListRows {
  std::vector<std::string> head;  // "list", the number of rows, the index of the top row
  std::vector<std::string> rows;
};

ListRows ParseListRows(const std::string& output) {
  ListRows list;
  std::size_t start = 0;
  for (std::size_t end; (end = output.find('\n', start)) != std::string::npos; start = end + 1) {
    const auto fields = practice::ParseEventLine(output.substr(start, end - start));
    if (!fields) continue;
    if (fields->front() == "list") list.head = *fields;
    if (fields->front() == "row" && fields->size() == 2) list.rows.push_back(fields->back());
  }
  return list;
}

// Where the window stands in the list, frontmost first.
std::ptrdiff_t ZOrderOf(const std::vector<TopLevelWindow>& windows, std::uint32_t handle) {
  return std::find_if(windows.begin(), windows.end(),
                      [&](const TopLevelWindow& window) { return window.handle == handle; }) -
         windows.begin();
}

class NapwellWindows : public e2e::NapwellByHand {
 protected:
  // Clicks into the box and types there.
  bool TypeInto(const TopLevelWindow& window, TwipPoint box, const std::string& text) {
    return Click(window, box) && Type(text);
  }
};

TEST_F(NapwellWindows, StartShowsTheCommandsWindowThenTheMainWindowBothOnTopInTheirPlaces) {
  // The main window shows last, so it is the frontmost of the two.
  const auto windows = WaitForWindows([](const std::vector<TopLevelWindow>& list) {
    const auto main = e2e::FindNapwellWindow(list, NapwellWindow::Main);
    const auto commands = e2e::FindNapwellWindow(list, NapwellWindow::Commands);
    return main && commands && main->visible && commands->visible &&
           ZOrderOf(list, main->handle) < ZOrderOf(list, commands->handle);
  });
  ASSERT_TRUE(windows)
      << "the main window and the commands window did not both show, main in front";
  const std::vector<TopLevelWindow> napwell = NapwellWindowsIn(*windows);
  ASSERT_EQ(napwell.size(), 2u) << "the linker is made at its first use, not at start";
  const TopLevelWindow main = *e2e::FindNapwellWindow(*windows, NapwellWindow::Main);
  const TopLevelWindow commands = *e2e::FindNapwellWindow(*windows, NapwellWindow::Commands);
  EXPECT_EQ(main.process_id, commands.process_id);
  const auto client = std::find_if(windows->begin(), windows->end(), [](const auto& window) {
    return window.class_name == "AOL Frame25";
  });
  ASSERT_NE(client, windows->end());
  EXPECT_NE(main.process_id, client->process_id);

  const e2e::RunResult listed = session_.RunWin32(e2e::Session::Win32Exe("tests/win/list_rows.exe"),
                                                  {std::to_string(commands.handle)});
  ASSERT_EQ(listed.exit_status, 0);
  const ListRows list = ParseListRows(listed.output);
  EXPECT_EQ(list.head, (std::vector<std::string>{"list", "18", "0"}))
      << "not 18 rows with the first at the top";
  EXPECT_EQ(list.rows, kCommandRows);
}

// The three windows at a screen's dpi, the linker opened by the owner's command. The places and
// sizes in the layout tables are those of the client areas, in twips: the dialog frame lies
// around each, as thick on every side. The pictures are kept with the tables' figures beside
// them (layout-<dpi>dpi.txt): the three windows together and each alone.
class NapwellWindowsAtDpi : public e2e::NapwellInRoom, public ::testing::WithParamInterface<int> {
 protected:
  NapwellWindowsAtDpi() : NapwellInRoom(GetParam()) {}
};

TEST_P(NapwellWindowsAtDpi, EachClientAreaLiesAtItsTabledPlaceWithItsTabledSize) {
  const int dpi = session_.dpi();
  OwnerSays("linker");
  ExpectNapwellSays({Announcement(" napwell by tarvish, linker loaded.")});
  const struct {
    const char* name;
    NapwellWindow which;
    TwipPoint place;
  } tables[] = {
      {"main", NapwellWindow::Main, {4755, 2565}},
      {"linker", NapwellWindow::Linker, {2205, 4155}},
      {"commands", NapwellWindow::Commands, {4650, 5265}},
  };
  const auto windows = WaitForWindows([&](const std::vector<TopLevelWindow>& list) {
    return std::all_of(std::begin(tables), std::end(tables), [&](const auto& table) {
      const auto window = e2e::FindNapwellWindow(list, table.which, dpi);
      return window && window->visible;
    });
  });
  ASSERT_TRUE(windows) << "the three windows are not all shown at their tabled sizes";

  // Wine paints a window a while after it shows: the picture waits until two reads of the windows
  // in a row look the same.
  std::optional<Pixels> last_read;
  EXPECT_TRUE(e2e::WaitForPixels(session_.display(), Around(NapwellWindowsIn(*windows)),
                                 [&](const Pixels& now) {
                                   const bool settled = last_read == now;
                                   last_read = now;
                                   return settled;
                                 }))
      << "the windows kept changing";

  const std::string dpi_name = std::to_string(dpi) + "dpi";
  const std::string screenshot = session_.Screenshot("three-windows-" + dpi_name);
  std::ofstream figures(session_.artifacts_dir() + "/layout-" + dpi_name + ".txt");
  figures << "window    client area in twips (left, top, width, height)    in pixels at " << dpi
          << " dpi    measured\n";
  for (const auto& table : tables) {
    SCOPED_TRACE(table.name);
    const TopLevelWindow window = *e2e::FindNapwellWindow(*windows, table.which, dpi);
    const TwipPoint size = e2e::ClientSizeTwips(table.which);
    const PixelRect expected{TwipsToPixels(table.place.x, dpi), TwipsToPixels(table.place.y, dpi),
                             TwipsToPixels(size.x, dpi), TwipsToPixels(size.y, dpi)};
    const int frame = (window.width - expected.width) / 2;
    EXPECT_GT(frame, 0) << "no dialog frame";
    const PixelRect client{window.left + frame, window.top + frame, window.width - 2 * frame,
                           window.height - 2 * frame};
    EXPECT_EQ(client.left, expected.left);
    EXPECT_EQ(client.top, expected.top);
    EXPECT_EQ(window.width, expected.width + 2 * frame);
    EXPECT_TRUE(window.topmost);
    EXPECT_EQ(window.caption, "");

    const auto rect = [](double left, double top, double width, double height) {
      std::ostringstream text;
      text << left << ", " << top << ", " << width << ", " << height;
      return text.str();
    };
    figures << table.name << "    " << rect(table.place.x, table.place.y, size.x, size.y) << "    "
            << rect(expected.left, expected.top, expected.width, expected.height) << "    "
            << rect(client.left, client.top, client.width, client.height) << "\n";
    EXPECT_TRUE(
        e2e::CropPng(screenshot, {window.left, window.top, window.width, window.height},
                     session_.artifacts_dir() + "/" + table.name + "-window-" + dpi_name + ".png"));
  }
  EXPECT_TRUE(e2e::CropPng(screenshot, Around(NapwellWindowsIn(*windows)),
                           session_.artifacts_dir() + "/napwell-windows-" + dpi_name + ".png"));
}

INSTANTIATE_TEST_SUITE_P(Screens, NapwellWindowsAtDpi, ::testing::Values(96, 144),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return "At" + std::to_string(info.param) + "Dpi";
                         });

// The main window with "sam" typed into the handle box and "lunch" into the reason box, the
// pixels that each typed text takes, and the start button's look while it is not held.
class NapwellButtons : public NapwellWindows {
 protected:
  struct Box {
    const char* name;
    TwipPoint centre;
    PixelRect rect;
    int text_pixels = 0;  // the pixels that the typed text takes
  };

  void SetUp() override {
    NapwellWindows::SetUp();
    if (HasFatalFailure()) return;
    const std::optional<TopLevelWindow> main = ShownNapwellWindow(NapwellWindow::Main);
    ASSERT_TRUE(main);
    main_ = *main;
    start_ = e2e::ScreenRect(main_, kStartButton, kFrame3);
    boxes_ = {Box{"handle", e2e::layout::kMainHandleBox, e2e::ScreenRect(main_, kBox, kFrame1)},
              Box{"reason", e2e::layout::kMainReasonBox, e2e::ScreenRect(main_, kBox, kFrame2)}};
    ASSERT_TRUE(TypeInto(main_, boxes_[0].centre, "sam"));
    ASSERT_TRUE(TypeInto(main_, boxes_[1].centre, "lunch"));
    for (Box& box : boxes_) {
      const auto typed = e2e::WaitForPixels(
          session_.display(), box.rect, [](const Pixels& p) { return p.Count(kGreenText) > 0; });
      ASSERT_TRUE(typed) << "no green text in the " << box.name << " box";
      box.text_pixels = typed->Count(kGreenText);
    }
    start_released_look_ = PaintedLook(start_);
  }

  bool StartLooksPressedSoon(bool pressed) {
    return ShowsSoon(start_,
                     [&](const Pixels& p) { return (p != start_released_look_) == pressed; });
  }

  // A click on start and the started pair.
  void ClickStart() {
    ASSERT_TRUE(Click(main_, e2e::Centre(kStartButton, kFrame3)));
    ExpectNapwellSays({kStarted, kLongStatus});
  }

  // Each box's text takes the pixels it took in green, now in grey.
  void ExpectBoxTextsGrey() {
    for (const Box& box : boxes_) {
      EXPECT_TRUE(ShowsSoon(box.rect,
                            [&](const Pixels& p) {
                              return p.Count(kGreyText) == box.text_pixels &&
                                     p.Count(kGreenText) == 0;
                            }))
          << "the " << box.name << " box's text is not grey";
    }
  }

  // The caret may stand in a box, so its text takes at least the pixels it took in green.
  void ExpectBoxTextsInButtonText() {
    for (const Box& box : boxes_) {
      EXPECT_TRUE(ShowsSoon(box.rect,
                            [&](const Pixels& p) {
                              return p.Count(kButtonText) >= box.text_pixels &&
                                     p.Count(kGreyText) == 0 && p.Count(kGreenText) == 0;
                            }))
          << "the " << box.name << " box's text is not in the button-text colour";
    }
  }

  static inline const std::string kLongStatus = Announcement(" (u: sam) (r: lunch)");

  PixelRect start_{};
  Pixels start_released_look_;
  std::array<Box, 2> boxes_{};
};

// While start is held, by either mouse button, it shows its pressed overlay and nothing is said;
// the release starts idling (its two lines a second apart) and takes the overlay away.
TEST_F(NapwellButtons, HoldingStartShowsItsOverlayAndTheReleaseStartsIdling) {
  for (MouseButton button : {MouseButton::Left, MouseButton::Right}) {
    const std::string name = button == MouseButton::Left ? "left" : "right";
    SCOPED_TRACE(name + " button");
    ASSERT_TRUE(PressAt(main_, e2e::Centre(kStartButton, kFrame3), button));
    EXPECT_TRUE(StartLooksPressedSoon(true)) << "no pressed overlay while start is held";
    session_.Screenshot("start-held-" + name);
    EXPECT_FALSE(NextLine(std::chrono::milliseconds(0))) << "idling started before the release";
    ASSERT_TRUE(ReleaseButton(button));
    const std::vector<Event> started = ExpectNapwellSays({kStarted, kLongStatus});
    ASSERT_EQ(started.size(), 2u);
    EXPECT_GE(started[1].Microseconds() - started[0].Microseconds(), 990'000)
        << "the status line did not wait its second";
    EXPECT_TRUE(StartLooksPressedSoon(false)) << "the overlay stayed after the release";
  }
}

// Start makes the boxes read-only with grey text: what is typed into them then changes neither,
// as the status line of the next start shows.
TEST_F(NapwellButtons, StartLocksTheBoxesAndGreysTheirText) {
  ClickStart();
  ExpectBoxTextsGrey();
  session_.Screenshot("idling");
  for (const Box& box : boxes_) ASSERT_TRUE(TypeInto(main_, box.centre, "zz"));
  ClickStart();
  ExpectBoxTextsGrey();
}

TEST_F(NapwellButtons, StopUnlocksTheBoxesInTheButtonTextColour) {
  ClickStart();
  ASSERT_TRUE(Click(main_, e2e::Centre(kStopButton, kFrame3)));
  ExpectNapwellSays({kStopped, Announcement(" (u: sam)")});
  ExpectBoxTextsInButtonText();
}

// The commands window's "x" hides it and says nothing: the next line is the owner's.
TEST_F(NapwellWindows, TheCommandsWindowsXHidesItAndSaysNothing) {
  const std::optional<TopLevelWindow> commands = ShownNapwellWindow(NapwellWindow::Commands);
  ASSERT_TRUE(commands);
  ASSERT_TRUE(Click(*commands, e2e::layout::kClose));
  EXPECT_TRUE(WaitForNapwellWindow(commands->handle, [](const TopLevelWindow& window) {
    return !window.visible;
  })) << "the commands window's x did not hide it";
  OwnerSays("adv");
  ExpectNapwellSays(
      {Announcement(" napwell by tarvish."), Announcement(" a team kelvor production.")});
}

// While idling, the main window's "x" says unloaded and nothing else (no stopped line, no status
// line) and napwell ends with its windows; the loaded line was said once.
TEST_F(NapwellButtons, XWhileIdlingSaysOnlyUnloadedAndEndsNapwell) {
  ClickStart();
  ASSERT_TRUE(Click(main_, e2e::layout::kClose));
  ExpectNapwellSays({kUnloaded});
  EXPECT_TRUE(napwell_->WaitForExit(std::chrono::seconds(10))) << "napwell is still running";
  EXPECT_TRUE(NapwellWindowsIn(room_->Windows()).empty());
  const std::vector<Event> events = room_->Events();
  const auto loaded = std::count_if(events.begin(), events.end(), [](const Event& event) {
    return event.kind == "said" && event.Text() == Announcement(" napwell by tarvish, loaded.");
  });
  EXPECT_EQ(loaded, 1);
  const auto unloaded = std::find_if(events.begin(), events.end(), [](const Event& event) {
    return event.kind == "said" && event.Text() == kUnloaded;
  });
  EXPECT_TRUE(std::none_of(unloaded + 1, events.end(), [](const Event& event) {
    return event.kind == "said";
  })) << "a line came after unloaded";
}

// "^" rolls the main window up to its title bar and "v" down again; a drag by the title bar that
// drops a window 10 pixels from the screen's left edge ends with the window on the edge; "-"
// minimizes. None of it says anything.
TEST_F(NapwellWindows, TitleBarsRollDragOntoTheEdgeAndMinimize) {
  const std::optional<TopLevelWindow> main_now = ShownNapwellWindow(NapwellWindow::Main);
  ASSERT_TRUE(main_now);
  const TopLevelWindow main = *main_now;
  const PixelRect roll = e2e::ScreenRect(main, kRollLabel);
  const Pixels unrolled_look = PaintedLook(roll);

  ASSERT_TRUE(Click(main, e2e::Centre(kRollLabel)));
  const auto rolled = WaitForNapwellWindow(main.handle, [](const TopLevelWindow& window) {
    return window.height == TwipsToPixels(340);
  });
  ASSERT_TRUE(rolled) << "not rolled up to 340 twips";
  EXPECT_EQ(std::vector<int>({rolled->left, rolled->top, rolled->width}),
            std::vector<int>({main.left, main.top, main.width}));
  EXPECT_TRUE(ShowsSoon(roll, [&](const Pixels& p) { return p != unrolled_look; }))
      << "\"v\" did not take the place of \"^\"";
  session_.Screenshot("rolled-up");

  ASSERT_TRUE(Click(*rolled, e2e::Centre(kRollLabel)));
  EXPECT_TRUE(WaitForNapwellWindow(main.handle, [](const TopLevelWindow& window) {
    return window.height == TwipsToPixels(1710);
  })) << "not rolled down to 1710 twips";
  EXPECT_TRUE(ShowsSoon(roll, [&](const Pixels& p) { return p == unrolled_look; }))
      << "\"^\" did not come back";

  // The main window by its title, the commands window by the bare picture of its title bar.
  const auto commands = e2e::FindNapwellWindow(room_->Windows(), NapwellWindow::Commands);
  ASSERT_TRUE(commands);
  struct Drag {
    const char* name;
    TopLevelWindow window;
    TwipPoint grip;
  };
  const Drag drags[] = {{"main", main, e2e::Centre(kMainTitle)},
                        {"commands", *commands, kCommandsBareTitleBar}};
  for (const Drag& drag : drags) {
    SCOPED_TRACE(drag.name);
    const e2e::ScreenPoint from = e2e::ToScreen(drag.window, drag.grip);
    const int to_x = from.x + 10 - drag.window.left;
    ASSERT_TRUE(session_.mouse().Drag(from.x, from.y, to_x, from.y));
    const auto dropped = WaitForNapwellWindow(
        drag.window.handle, [](const TopLevelWindow& window) { return window.left == 0; });
    ASSERT_TRUE(dropped) << "did not snap to the left edge; it stands at x = "
                         << e2e::FindWindowByHandle(room_->Windows(), drag.window.handle)
                                .value_or(TopLevelWindow{})
                                .left;
    EXPECT_EQ(dropped->top, drag.window.top);
  }
  session_.Screenshot("on-the-left-edge");

  for (const Drag& drag : drags) {
    SCOPED_TRACE(drag.name);
    const auto now = e2e::FindWindowByHandle(room_->Windows(), drag.window.handle);
    ASSERT_TRUE(now);
    ASSERT_TRUE(Click(*now, e2e::Centre(kMinimizeLabel)));
    EXPECT_TRUE(WaitForNapwellWindow(drag.window.handle, [](const TopLevelWindow& window) {
      return window.minimized;
    })) << "not minimized";
  }
  EXPECT_FALSE(NextLine(std::chrono::milliseconds(0))) << "a title bar said something";
}

// The one test that waits for the minute timer itself: a minute after start, the idling line and
// the minute status line with the first minute counted; stop sets the counters back to 0.
TEST_F(NapwellWindows, AMinuteAfterStartTheIdlingPairCountsTheFirstMinuteAndStopResetsIt) {
  const std::optional<TopLevelWindow> main = ShownNapwellWindow(NapwellWindow::Main);
  ASSERT_TRUE(main);
  const PixelRect counters = e2e::ScreenRect(*main, kCounters, kFrame4);
  ASSERT_TRUE(TypeInto(*main, e2e::layout::kMainHandleBox, "sam"));
  ASSERT_TRUE(TypeInto(*main, e2e::layout::kMainReasonBox, "lunch"));
  const Pixels zero = PaintedLook(counters);

  ASSERT_TRUE(Click(*main, e2e::Centre(kStartButton, kFrame3)));
  const std::vector<Event> started =
      ExpectNapwellSays({kStarted, Announcement(" (u: sam) (r: lunch)")});
  ASSERT_EQ(started.size(), 2u);
  const std::optional<Event> idling = NextLine(std::chrono::seconds(75));
  ASSERT_TRUE(idling) << "no minute tick";
  EXPECT_GE(idling->Microseconds() - started[0].Microseconds(), 59'000'000)
      << "the tick came before its minute";
  EXPECT_EQ(idling->Text(), Announcement(" napwell by tarvish, idling."));
  ExpectNapwellSays({Announcement(" (u: sam) (r: lunch) (t: 0/h:1/m)")});
  EXPECT_TRUE(ShowsSoon(counters, [&](const Pixels& p) { return p != zero; }))
      << "the counters still show 0";
  session_.Screenshot("one-minute");

  ASSERT_TRUE(Click(*main, e2e::Centre(kStopButton, kFrame3)));
  ExpectNapwellSays({kStopped, Announcement(" (u: sam)")});
  EXPECT_TRUE(ShowsSoon(counters, [&](const Pixels& p) { return p == zero; }))
      << "the counters are not back to 0";
}

}  // namespace
