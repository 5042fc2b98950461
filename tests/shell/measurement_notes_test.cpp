#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "shell/sweep_files.h"
#include "tests/support/engine_support.h"

namespace {

using Notes = std::vector<std::pair<std::string, std::string>>;

const figures::Feedline kRg58{"RG-58", 50, 0.66, 0.4209, 0.00691, 30};

// 75 ohm at the radio is SWR 1.5 (|G| 0.2); 30 m of RG-58 loses 1.64528 dB matched at 14 MHz,
// so at the antenna |G| is 0.2 x 10^0.164528 = 0.29215 and the SWR 1.8253, by hand.
TEST(MeasurementNotes, SayWhereTheFileWasTakenAndWhatTheLineHides) {
  shell::Measurement measurement;
  measurement.file = "radio.s1p";
  measurement.points = {{13.0, 20, 0}, {14.0, 75, 0}};
  measurement.within_sweep = measurement.points;
  shell::DeEmbed(measurement, kRg58);
  EXPECT_EQ(
      shell::MeasurementNotes(measurement, 50),
      (Notes{{"  taken", "at the radio end of 30.00 m of RG-58 and de-embedded to the antenna"},
             {"  the line hides",
              "through it an SWR of 1.50 at the radio is 1.83 at the antenna, at 14.000 "
              "MHz"}}));
  EXPECT_EQ(measurement.at_radio[1].resistance_ohm, 75);
  EXPECT_NE(measurement.within_sweep[1].resistance_ohm, 75);
}

TEST(MeasurementNotes, SayAReflectionAbove1IsUncalibratedAndOnlyThen) {
  shell::Measurement measurement;
  measurement.points = {{14.0, 50, 0}};
  measurement.within_sweep = measurement.points;
  EXPECT_EQ(shell::MeasurementNotes(measurement, 50), Notes{});
  for (const std::size_t count : {std::size_t{1}, std::size_t{3}}) {
    measurement.over_unity = count;
    const std::string points = count == 1 ? "1 point" : "3 points";
    EXPECT_EQ(shell::MeasurementNotes(measurement, 50),
              (Notes{{"  uncalibrated",
                      "its reflection exceeds 1 at " + points +
                          ": the analyser was not calibrated, or it measured through an "
                          "attenuator or on the wrong reference"}}));
  }
}

// A point whose |S11| exceeds 1 is read, and counted.
TEST(ReadMeasurement, CountsThePointsWhoseReflectionExceeds1) {
  const std::filesystem::path file = testing_support::NewFolder("zefna-over-unity") / "a.s1p";
  std::ofstream(file) << "# MHz S MA R 50\n14.0 0.5 0\n14.1 1.2 30\n14.2 1.01 -90\n";
  nec::Model model;
  model.sweep = nec::Sweep{.first_mhz = 13, .step_mhz = 0.1, .count = 21};
  const auto read = shell::ReadMeasurement(file.string(), model);
  ASSERT_TRUE(std::holds_alternative<shell::Measurement>(read));
  const shell::Measurement& measurement = std::get<shell::Measurement>(read);
  EXPECT_EQ(measurement.points.size(), 3u);
  EXPECT_EQ(measurement.over_unity, 2u);
}

}  // namespace
