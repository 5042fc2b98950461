// The model screen with the real engine: the quad from its result screen, over a ground typed
// there and at its own height, and trimmed.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "tests/support/engine_support.h"
#include "tests/support/pseudo_terminal.h"

namespace {

using testing_support::PseudoTerminal;

// Waits for `text` after `from` and moves `from` past it; fails when it does not come.
void Expect(PseudoTerminal& terminal, std::size_t& from, std::string_view text) {
  const std::string& shown = terminal.WaitFor(text, from);
  const std::size_t at = shown.find(text, from);
  ASSERT_NE(at, std::string::npos) << "no \"" << text << "\" in:\n" << shown.substr(from);
  from = at + text.size();
}

TEST(ModelScreen, RunsTheQuadOverTheGroundTypedAndShowsItsTrim) {
  ZEFNA_NEED_NEC2C();
  PseudoTerminal terminal;
  std::size_t from = 0;
  Expect(terminal, from, "<enter> to continue...");
  terminal.Type("\r8\r14.2\r");
  Expect(terminal, from, "<enter> for Main Menu...");
  terminal.Type("\x1b[15~");
  Expect(terminal, from, " Ground <free>: ");
  terminal.Type("average\r");
  // Half a wavelength, 21.127 / 2 m: Enter takes it.
  Expect(terminal, from, " Height in metres <10.56>: ");
  terminal.Type("\r");
  Expect(terminal, from, "<#12>: ");
  terminal.Type("\r");
  // The heading of --model: the ground typed and the design's own height.
  Expect(terminal, from, " Average ground: relative permittivity 13, conductivity 0.005 S/m\r\n");
  Expect(terminal, from, " Height: the loops' centres at 10.56 m\r\n");
  Expect(terminal, from, " Feed impedance    : ");
  Expect(terminal, from,
         " <enter> more  B back  T trim  M match  D deck  S svg  P s1p  <Esc> design: ");
  terminal.Type("t\r");
  Expect(terminal, from, " Trimming with nec2c; Ctrl-C stops it.");
  Expect(terminal, from, " Trimmed by nec2c: the driven loop A times ");
  // The formula's A is 250 / 14.2 = 17.606 ft, 17.606 / 3.28 = 5.368 m; the trimmed one follows
  // it on the same line, and the line says it is what is cut.
  Expect(terminal, from, " A                 : 17.61 ft  <5.37 m>      ");
  Expect(terminal, from, "  (cut)\r\n");
  Expect(terminal, from, " B                 : 18.45 ft  <5.63 m>      18.45 ft  <5.63 m>\r\n");
  // Trimmed, it resonates within a twentieth of a per cent of 14.2 MHz: 7.1 kHz.
  Expect(terminal, from, " Resonance (X = 0) : ");
  const double resonance_mhz = std::stod(terminal.Output().substr(from, 6));
  EXPECT_NEAR(resonance_mhz, 14.2, 0.0071);
  terminal.Type("\x1b");
  Expect(terminal, from, " Dimensions : A = 17.61 ft per side  <5.37 m>");
  Expect(terminal, from, "<enter> for Main Menu...");
  terminal.Type("\r");
  Expect(terminal, from, "Selection: ");
  terminal.Type("99\r");
  EXPECT_EQ(terminal.Status(), 0);
}

}  // namespace
