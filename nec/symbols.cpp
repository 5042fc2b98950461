#include "nec/symbols.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <numbers>
#include <optional>

#include "console/quoted.h"

namespace nec {

namespace {

using console::Quoted;

std::string Lower(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return lower;
}

bool NameStart(char c) { return std::isalpha(static_cast<unsigned char>(c)) || c == '_'; }
bool NamePart(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; }

double Degrees(double radians) { return radians * 180 / std::numbers::pi; }
double Radians(double degrees) { return degrees * std::numbers::pi / 180; }

std::optional<double> Function(std::string_view name, double x) {
  const std::string lower = Lower(name);
  if (lower == "sqr" || lower == "sqrt") return std::sqrt(x);
  if (lower == "abs") return std::fabs(x);
  if (lower == "exp") return std::exp(x);
  if (lower == "log") return std::log(x);
  if (lower == "log10") return std::log10(x);
  if (lower == "int") return std::trunc(x);
  if (lower == "sin") return std::sin(Radians(x));
  if (lower == "cos") return std::cos(Radians(x));
  if (lower == "tan") return std::tan(Radians(x));
  if (lower == "atn" || lower == "atan") return Degrees(std::atan(x));
  return std::nullopt;
}

// Recursive descent over the expression; every step checks the nesting, so that no text, however
// deep its parentheses or its run of signs, takes the stack further than kMostNesting levels.
class Parser {
 public:
  Parser(std::string_view text, const Symbols& symbols) : text_(text), symbols_(symbols) {}

  double Whole() {
    const double value = Sum(0);
    Skip();
    if (fault_.empty() && position_ < text_.size()) {
      Fail("unexpected " + Quoted(text_.substr(position_, 1)));
    }
    return value;
  }
  const std::string& Fault() const { return fault_; }

 private:
  void Fail(std::string why) {
    if (fault_.empty()) fault_ = std::move(why);
  }
  void Skip() {
    while (position_ < text_.size() && (text_[position_] == ' ' || text_[position_] == '\t')) {
      ++position_;
    }
  }
  bool Take(char c) {
    Skip();
    if (position_ < text_.size() && text_[position_] == c) {
      ++position_;
      return true;
    }
    return false;
  }
  bool Deep(int depth) {
    if (depth <= kMostNesting) return false;
    Fail("nested more than " + std::to_string(kMostNesting) + " deep");
    return true;
  }

  double Sum(int depth) {
    if (Deep(depth)) return 0;
    double value = Product(depth + 1);
    while (fault_.empty()) {
      if (Take('+')) {
        value += Product(depth + 1);
      } else if (Take('-')) {
        value -= Product(depth + 1);
      } else {
        break;
      }
    }
    return value;
  }
  double Product(int depth) {
    double value = Signed(depth + 1);
    while (fault_.empty()) {
      if (Take('*')) {
        value *= Signed(depth + 1);
      } else if (Take('/')) {
        value /= Signed(depth + 1);
      } else {
        break;
      }
    }
    return value;
  }
  double Signed(int depth) {
    if (Deep(depth)) return 0;
    if (Take('-')) return -Signed(depth + 1);
    if (Take('+')) return Signed(depth + 1);
    return Power(depth + 1);
  }
  double Power(int depth) {
    const double base = Primary(depth + 1);
    if (fault_.empty() && Take('^')) return std::pow(base, Signed(depth + 1));
    return base;
  }
  double Primary(int depth) {
    if (Deep(depth)) return 0;
    Skip();
    if (Take('(')) {
      const double value = Sum(depth + 1);
      if (!Take(')')) Fail("a \"(\" is not closed");
      return value;
    }
    if (position_ < text_.size() && NameStart(text_[position_])) return Named(depth);
    return Number();
  }
  double Named(int depth) {
    const std::size_t start = position_;
    while (position_ < text_.size() && NamePart(text_[position_])) ++position_;
    const std::string_view name = text_.substr(start, position_ - start);
    if (Take('(')) {
      const double argument = Sum(depth + 1);
      if (!Take(')')) Fail("a \"(\" is not closed");
      const std::optional<double> value = Function(name, argument);
      if (!value) Fail("unknown function " + Quoted(name));
      return value.value_or(0);
    }
    const auto found = symbols_.find(Lower(name));
    if (found != symbols_.end()) return found->second;
    if (Lower(name) == "pi") return std::numbers::pi;
    Fail("unknown symbol " + Quoted(name));
    return 0;
  }
  double Number() {
    const char* first = text_.data() + position_;
    const char* last = text_.data() + text_.size();
    double value = 0;
    const auto result = std::from_chars(first, last, value, std::chars_format::general);
    if (result.ec != std::errc() || first == last || *first == '+' || *first == '-') {
      if (position_ >= text_.size()) {
        Fail("a value is missing at the end");
      } else {
        Fail("unexpected " + Quoted(text_.substr(position_, 1)));
      }
      return 0;
    }
    position_ += static_cast<std::size_t>(result.ptr - first);
    return value;
  }

  std::string_view text_;
  const Symbols& symbols_;
  std::size_t position_ = 0;
  std::string fault_;
};

std::string_view Trimmed(std::string_view text) {
  const std::size_t first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

}  // namespace

std::variant<double, ExpressionFault> Evaluate(std::string_view expression,
                                               const Symbols& symbols) {
  if (expression.size() > kMostExpression) {
    return ExpressionFault{"longer than " + std::to_string(kMostExpression) + " characters"};
  }
  if (Trimmed(expression).empty()) return ExpressionFault{"a value is missing"};
  Parser parser(expression, symbols);
  const double value = parser.Whole();
  if (!parser.Fault().empty()) return ExpressionFault{parser.Fault()};
  if (!std::isfinite(value)) return ExpressionFault{"its value is not a finite number"};
  return value;
}

std::variant<std::monostate, ExpressionFault> TakeSymbols(std::string_view text, Symbols& symbols) {
  const std::size_t note = text.find_first_of("'!");
  if (note != std::string_view::npos) text = text.substr(0, note);
  if (Trimmed(text).empty()) return ExpressionFault{"no NAME=VALUE"};
  while (!text.empty()) {
    const std::size_t comma = text.find(',');
    const std::string_view item = Trimmed(text.substr(0, comma));
    text = comma == std::string_view::npos ? std::string_view() : text.substr(comma + 1);
    const std::size_t equals = item.find('=');
    const std::string_view name = Trimmed(item.substr(0, equals));
    if (equals == std::string_view::npos || name.empty() || !NameStart(name[0]) ||
        std::find_if(name.begin(), name.end(), [](char c) { return !NamePart(c); }) != name.end()) {
      return ExpressionFault{Quoted(item) + " is not NAME=VALUE"};
    }
    auto value = Evaluate(item.substr(equals + 1), symbols);
    if (const ExpressionFault* fault = std::get_if<ExpressionFault>(&value)) {
      return ExpressionFault{std::string(name) + ": " + fault->why};
    }
    symbols[Lower(name)] = std::get<double>(value);
  }
  return std::monostate{};
}

}  // namespace nec
