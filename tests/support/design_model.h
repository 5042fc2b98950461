#pragma once

#include <gtest/gtest.h>

#include <string>
#include <variant>
#include <vector>

#include "shell/model_arguments.h"

namespace testing_support {

// The design model `zefna --nec` builds from ENTRY VALUE... and its options. A refusal fails the
// test that asked, with the refusal's message, and gives an empty design.
inline antennas::DesignModel BuiltDesign(const std::vector<std::string>& arguments) {
  std::vector<const char*> pointers;
  for (const std::string& argument : arguments) pointers.push_back(argument.c_str());
  auto design = shell::DesignModelFromArguments(pointers);
  if (const shell::Refusal* refusal = std::get_if<shell::Refusal>(&design)) {
    ADD_FAILURE() << refusal->message;
    return {};
  }
  return std::get<antennas::DesignModel>(std::move(design));
}

}  // namespace testing_support
