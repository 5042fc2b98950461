#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "console/number_output.h"
#include "tests/support/design_model.h"

namespace {

// Every design that --trim cuts names the pieces a builder cuts, and all of them together are
// the wire the model's cut part measures (DesignModel::cut_length_m, found from the model's own
// wires): a wrong count or share shows as a total that misses it.
TEST(CutPieces, AddUpToTheWireTheModelCuts) {
  struct Case {
    std::vector<std::string> arguments;
    std::size_t kinds;
  };
  const Case kCases[] = {
      {{"1", "7.1"}, 2},    // the collinear's outer elements A and centre halves B
      {{"3", "14.2"}, 2},   // the ZL-Special's two folded dipoles, two conductors each
      {{"4", "7.1"}, 1},    // the bobtail's three verticals
      {{"7", "14.2"}, 1},   // the curtain's eight half-dipoles
      {{"8", "14.2"}, 1},   // the quad's four sides of its driven loop
      {{"10", "14.2"}, 1},  // the Yagi's two halves of its driven element
      {{"13", "3.6"}, 1},   // the loaded vertical's radiator
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.arguments[0]);
    const antennas::DesignModel design = testing_support::BuiltDesign(c.arguments);
    ASSERT_EQ(design.cut.pieces.size(), c.kinds);
    double total_m = 0;
    for (const antennas::CutPiece& piece : design.cut.pieces) {
      double feet = 0;
      for (const antennas::ShownDimension& dimension : design.cut.dimensions) {
        if (dimension.label == piece.label) {
          EXPECT_TRUE(dimension.cut) << piece.label;
          feet = dimension.feet;
        }
      }
      EXPECT_GT(feet, 0) << piece.label;
      total_m += piece.count * piece.share * console::FeetToMetres(feet);
    }
    EXPECT_NEAR(total_m, design.cut_length_m, 0.01 * design.cut_length_m);
  }
}

}  // namespace
