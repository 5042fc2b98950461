#include "shell/notice.h"

#include "console/version.h"

namespace shell {

std::string VersionRow(std::size_t left, std::size_t cell) {
  std::string name = "ZEFNA v";
  name += console::kVersion;
  std::string row = "          ║";
  row.append(left, ' ');
  row += name;
  // A version too long for the cell widens the frame rather than being cut.
  if (left + name.size() < cell) row.append(cell - left - name.size(), ' ');
  row += "║";
  return row;
}

}  // namespace shell
