#pragma once

#include <sstream>
#include <string>
#include <vector>

namespace testing_support {

// A small reader of nec2c's output of the tests' own, apart from the program's: the feed's
// resistance and reactance at each frequency and the pattern's rows (theta, phi, total gain).
struct Nec2cTables {
  std::vector<std::pair<double, double>> feeds;
  struct Row {
    double theta, phi, total_dbi;
  };
  std::vector<Row> gains;
};

inline std::vector<double> NumbersOf(const std::string& line) {
  std::istringstream in(line);
  std::vector<double> numbers;
  std::string word;
  while (in >> word) {
    try {
      std::size_t used = 0;
      const double value = std::stod(word, &used);
      if (used != word.size()) break;
      numbers.push_back(value);
    } catch (...) {
      break;
    }
  }
  return numbers;
}

inline Nec2cTables ReadNec2cTables(const std::string& text) {
  Nec2cTables tables;
  std::istringstream in(text);
  std::string line;
  enum { kNone, kFeed, kGains } expect = kNone;
  while (std::getline(in, line)) {
    if (line.find("ANTENNA INPUT PARAMETERS") != std::string::npos) {
      expect = kFeed;
      continue;
    }
    if (line.find("RADIATION PATTERNS") != std::string::npos) {
      expect = kGains;
      continue;
    }
    const std::vector<double> n = NumbersOf(line);
    if (expect == kFeed && n.size() >= 10) {  // tag, segment, V, I, Z, Y, power
      tables.feeds.emplace_back(n[6], n[7]);
      expect = kNone;
    } else if (expect == kGains && n.size() >= 5) {
      tables.gains.push_back({n[0], n[1], n[4]});
    } else if (expect == kGains && !tables.gains.empty() && n.size() < 5) {
      expect = kNone;
    }
  }
  return tables;
}

}  // namespace testing_support
