#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plots {

// A JSON value built up in order: null, true or false, a number, a string, an array, or an object
// whose members keep the order they were set in. A number that is not finite is null, as JSON has
// no infinity.
class Json {
 public:
  Json() = default;  // null
  Json(double number);
  Json(int number);
  Json(bool value);
  Json(std::string text);
  Json(const char* text);
  static Json Array();
  static Json Object();
  // A number, or null when there is none.
  static Json Maybe(std::optional<double> number);

  // Appends to an array.
  Json& Push(Json value);
  // Sets a member of an object; a key set again keeps its place and takes the new value.
  Json& Set(const std::string& key, Json value);

  // The document as text, ending with "\n". An array or object that holds no array or object
  // stands on one line ({"r_ohm": 50, "x_ohm": null}); one that does has a member on each line,
  // two blanks further in. Numbers have at most 12 significant digits, without trailing zeros
  // (14.2, 11.502, 1.0298e-10); strings have ", \ and control characters escaped, other text as
  // it is.
  std::string Text() const;

 private:
  enum class Kind { kNull, kBoolean, kNumber, kString, kArray, kObject };
  void Write(std::string& out, int depth) const;
  bool Nests() const;

  Kind kind_ = Kind::kNull;
  bool boolean_ = false;
  double number_ = 0;
  std::string text_;
  std::vector<std::pair<std::string, Json>> members_;  // an array's have empty keys
};

// `text` as a JSON string, in double quotes: "a\"b" for a"b.
std::string JsonString(const std::string& text);

}  // namespace plots
