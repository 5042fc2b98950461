// Long sessions through the built program: a person may go from a sub-menu to a calculator and
// back any number of times, and the program must neither slow down nor grow.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/session_runner.h"

namespace {

// clang-format off
constexpr std::string_view kTitle =
    "\f\n\n\n\n\n\n"
    "          ╔════════════════════════════════════════════════════╗\n"
    "          ║                                                    ║\n"
    "          ║                    ZEFNA v1.5                      ║\n"
    "          ║                                                    ║\n"
    "          ║           High Frequency Antenna Design            ║\n"
    "          ║                                                    ║\n"
    "          ║             (c) 2026 Zefna developers              ║\n"
    "          ║                                                    ║\n"
    "          ╚════════════════════════════════════════════════════╝\n"
    "\n"
    "                          <enter> to continue...";

constexpr std::string_view kMainMenu =
    "\f\n\n\n\n"
    "          ╔═══════════════════════════════════════════════════════════╗\n"
    "          ║                        ZEFNA v1.5                         ║\n"
    "          ╠═════════════════════════════╦═════════════════════════════╣\n"
    "          ║ <0> Extended Double Zepp    ║ <10> W2PV 3-el Wire Yagi    ║\n"
    "          ║ <1> 3-Element Collinear     ║ <11> 3 Element Short Yagi   ║\n"
    "          ║ <2> W8JK or Lazy H          ║ <12> Horizontal Rhombic     ║\n"
    "          ║ <3> ZL-Special (HB9CV)      ║ <13> Linear Loaded Vertical ║\n"
    "          ║ <4> Bobtail Curtain         ╟─────────────────────────────╢\n"
    "          ║ <5> Bruce Array             ║ <15> Find Sunrise / Sunset  ║\n"
    "          ║ <6> Sterba Curtain          ║ <16> Find 1/4 Wave Z-xfmr   ║\n"
    "          ║ <7> 2 x 2 Dipole Curtain    ║ <17> SF <=> Sunspot Number  ║\n"
    "          ║ <8> Two Element Quad        ║ <18> LCF Calculations       ║\n"
    "          ║ <9> 5-el Log Periodic Yagi  ║ <19> Xmission Line Design   ║\n"
    "          ╠═════════════════════════════╬═════════════════════════════╣\n"
    "          ║  (c) 2026 Zefna developers  ║ <99> Exit to DOS            ║\n"
    "          ╚═════════════════════════════╩═════════════════════════════╝\n"
    "\n"
    "          Selection: ";

constexpr std::string_view kExit =
    "\f\n"
    " Thank you for choosing Zefna...\n"
    "\n"
    " Zefna is free software, distributed under the MIT License by its developers.\n"
    " (c) 2026 Zefna developers\n"
    "\n";

constexpr std::string_view kLcfMenu =
    "\f\n Zefna v1.5\n\n"
    " L C F Calculations\n"
    "\n"
    " <1>  Find L from C and F\n"
    " <2>  Find C from L and F\n"
    " <3>  Find F from L and C\n"
    " <9>  Return to Main Menu\n"
    "\n"
    " Selection: ";

constexpr std::string_view kLcfSelection =
    "\n"
    " <0> Another calculation\n"
    " <1> Return to LCF Menu\n"
    " <9> Return to Main Menu\n"
    "\n"
    " Selection: ";

constexpr std::string_view kTLineMenu =
    "\f\n Zefna v1.5\n\n"
    " Transmission Line Design\n"
    "\n"
    " <1> Open-wire Dimensions\n"
    " <2> Electrical quarter-wave\n"
    " <3> Electrical half-wave\n"
    " <9> Return to Main Menu\n"
    "\n"
    " Selection: ";

constexpr std::string_view kTLineSelection =
    " <0> Another calculation\n"
    " <1> Return to T-line Menu\n"
    " <9> Return to Main Menu\n"
    "\n"
    " Selection: ";
// clang-format on

// One calculator visit: what is typed, from the sub-menu answer to the calculator's own, and the
// screens it shows (the sub-menu first). The values are the worked examples of the other tests.
struct Visit {
  std::string typed;
  std::string shown;
};

std::string Join(std::initializer_list<std::string_view> parts) {
  std::string text;
  for (const std::string_view part : parts) text += part;
  return text;
}

// Each visit ends with `answer` at the calculator's selection.
Visit LcfVisit(int calculator, std::string_view answer) {
  const std::string tail = std::string(answer) + "\n";
  switch (calculator) {
    case 1:
      return {"1\n100\n5000\n" + tail,
              Join({kLcfMenu, "1\n\f\n Zefna v1.5\n\n Find L from C and F\n\n",
                    " Enter C <pF>: 100\n Enter F <kHz>: 5000\n\n",
                    " Frequency   <F> = 5000.000 kHz\n", " Capacitance <C> = 100.000000 pF\n",
                    " Inductance  <L> = 10.132118 µH\n", kLcfSelection, tail})};
    case 2:
      return {"2\n10\n5000\n" + tail,
              Join({kLcfMenu, "2\n\f\n Zefna v1.5\n\n Find C from L and F\n\n",
                    " Enter L <µH>: 10\n Enter F <kHz>: 5000\n\n",
                    " Inductance  <L> = 10.000000 µH\n", " Frequency   <F> = 5000.000 kHz\n",
                    " Capacitance <C> = 101.321184 pF\n", kLcfSelection, tail})};
    default:
      return {"3\n10\n100\n" + tail,
              Join({kLcfMenu, "3\n\f\n Zefna v1.5\n\n Find F from L and C\n\n",
                    " Enter L <µH>: 10\n Enter C <pF>: 100\n\n",
                    " Inductance  <L> = 10.000000 µH\n", " Capacitance <C> = 100.000000 pF\n",
                    " Frequency   <F> = 5032.921 kHz\n", kLcfSelection, tail})};
  }
}

Visit TLineVisit(int calculator, std::string_view answer) {
  const std::string tail = std::string(answer) + "\n";
  switch (calculator) {
    case 1:
      return {"1\n450\n" + tail,
              Join({kTLineMenu, "1\n\f\n Zefna v1.5\n\n Open-Wire Transmission Line Design\n\n",
                    " Enter desired impedance <Ω>: 450\n\n Data for: 450.00 Ω\n\n",
                    " gauge         spacing\n -----    ------------------\n",
                    "  #10  =  2.26 in  <5.74 cm>\n  #12  =  1.79 in  <4.55 cm>\n",
                    "  #14  =  1.42 in  <3.61 cm>\n  #16  =  1.13 in  <2.86 cm>\n",
                    "  #18  =  0.89 in  <2.27 cm>\n  #20  =  0.71 in  <1.80 cm>\n\n\n",
                    kTLineSelection, tail})};
    case 2:
      return {"2\n14.2\n0.66\n" + tail,
              Join({kTLineMenu, "2\n\f\n Zefna v1.5\n\n Electrical Quarter-Wave Calculation\n\n",
                    " Enter design frequency <mhz>: 14.2\n",
                    " Enter velocity factor <0.1 to 1.0>: 0.66\n\n",
                    " Frequency  = 14.200 mhz\n Lambda     = 21.127 meters\n",
                    " Vel Factor = 0.66\n 1/4 Wave   = 11.434 ft  <3.486 m>\n\n", kTLineSelection,
                    tail})};
    default:
      return {"3\n7.05\n0.8\n" + tail,
              Join({kTLineMenu, "3\n\f\n Zefna v1.5\n\n Electrical Half-Wave Calculation\n\n",
                    " Enter design frequency <mhz>: 7.05\n",
                    " Enter velocity factor <0.1 to 1.0>: 0.8\n\n",
                    " Frequency  = 7.050 mhz\n Lambda     = 42.553 meters\n",
                    " Vel Factor = 0.80\n Half Wave  = 55.830 ft  <17.021 m>\n\n", kTLineSelection,
                    tail})};
  }
}

// A session of `round_trips` visits that each go back to the sub-menu with 1, cycling through
// its three calculators, then a last visit whose answer 2 names no choice and leads back to the
// main menu, and 99.
struct Scripted {
  std::string typed;
  std::string want;
  std::size_t trips_start = 0;      // where the first round trip's output starts
  std::size_t cycle_length = 0;     // the output of three round trips, one per calculator
  std::size_t last_trip_start = 0;  // where the last round trip's output starts
};

Scripted RoundTrips(std::string_view main_menu_answer, Visit (*visit)(int, std::string_view),
                    int round_trips) {
  Scripted s;
  s.typed = Join({"\n", main_menu_answer, "\n"});
  s.want = Join({kTitle, "\n", kMainMenu, main_menu_answer, "\n"});
  s.trips_start = s.want.size();
  for (int calculator = 1; calculator <= 3; ++calculator) {
    s.cycle_length += visit(calculator, "1").shown.size();
  }
  for (int i = 0; i < round_trips; ++i) {
    const Visit trip = visit(i % 3 + 1, "1");
    s.last_trip_start = s.want.size();
    s.typed += trip.typed;
    s.want += trip.shown;
  }
  const Visit last = visit(3, "2");
  s.typed += last.typed;
  s.typed += "99\n";
  s.want += Join({last.shown, kMainMenu, "99\n", kExit});
  return s;
}

void ExpectRoundTrips(std::string_view main_menu_answer, Visit (*visit)(int, std::string_view)) {
  constexpr int kShort = 1000;
  constexpr int kLong = 100000;
  const Scripted short_session = RoundTrips(main_menu_answer, visit, kShort);
  const Scripted long_session = RoundTrips(main_menu_answer, visit, kLong);
  const testing_support::Run short_run = testing_support::RunProgram(short_session.typed);
  const testing_support::Run run = testing_support::RunProgram(long_session.typed);
  EXPECT_EQ(short_run.status, 0);
  EXPECT_EQ(run.status, 0);
  EXPECT_TRUE(short_run.output == short_session.want);

  // Fixed points: the start up to the first round trip, one cycle of three round trips in the
  // middle, and the ending from the last round trip on; then the whole.
  const Scripted& s = long_session;
  ASSERT_EQ(run.output.size(), s.want.size());
  const std::size_t middle = s.trips_start + (kLong / 3 / 2) * s.cycle_length;
  EXPECT_EQ(run.output.substr(0, s.trips_start), s.want.substr(0, s.trips_start));
  EXPECT_EQ(run.output.substr(middle, s.cycle_length), s.want.substr(middle, s.cycle_length));
  EXPECT_EQ(run.output.substr(s.last_trip_start), s.want.substr(s.last_trip_start));
  EXPECT_TRUE(run.output == s.want);

  // A hundred times the round trips may not take more memory: the open screens stay few. The
  // kernel counts resident memory in steps of 128 KiB, so one step either way is the same; a record
  // that kept every screen would take megabytes more.
  if (testing_support::PeaksComparable(short_run.peak_kib, run.peak_kib)) {
    EXPECT_LE(run.peak_kib, short_run.peak_kib + 256)
        << "peak at " << kShort << ": " << short_run.peak_kib << " KiB, at " << kLong << ": "
        << run.peak_kib << " KiB";
  }
}

TEST(RoundTrips, LcfScreensRunInConstantMemory) { ExpectRoundTrips("18", LcfVisit); }

TEST(RoundTrips, TransmissionLineScreensRunInConstantMemory) { ExpectRoundTrips("19", TLineVisit); }

}  // namespace
