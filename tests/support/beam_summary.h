#pragma once

#include <gtest/gtest.h>

#include "figures/summary.h"
#include "nec/model.h"
#include "tests/support/nec_fixture.h"

namespace testing_support {

// The summary of a two-element beam over a real ground (tests/nec/fixtures/beam_ground): a sweep
// of five frequencies from 13.8 MHz and a pattern of 19 by 12 directions at 14.2, forward along
// azimuth 0, on 50 ohm.
inline figures::Summary BeamSummary() {
  nec::Model model;
  model.ground.kind = nec::GroundKind::kReal;
  model.sweep = nec::Sweep{13.8, 0.2, 5};
  model.pattern = nec::Pattern{14.2, 19, 12, 0, 0, 5, 30};
  const figures::SummaryResult result =
      figures::Summarize(model, NecFixtureOutput("beam_ground"), {50, true, {}, {}});
  EXPECT_TRUE(result.summary) << result.error;
  return result.summary.value_or(figures::Summary{});
}

}  // namespace testing_support
