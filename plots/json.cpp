#include "plots/json.h"

#include <charconv>
#include <cmath>

namespace plots {

namespace {

constexpr int kSignificantDigits = 12;

}  // namespace

Json::Json(double number) {
  if (!std::isfinite(number)) return;
  kind_ = Kind::kNumber;
  number_ = number;
}

Json::Json(int number) : Json(static_cast<double>(number)) {}

Json::Json(bool value) : kind_(Kind::kBoolean), boolean_(value) {}

Json::Json(std::string text) : kind_(Kind::kString), text_(std::move(text)) {}

Json::Json(const char* text) : Json(std::string(text)) {}

Json Json::Array() {
  Json json;
  json.kind_ = Kind::kArray;
  return json;
}

Json Json::Object() {
  Json json;
  json.kind_ = Kind::kObject;
  return json;
}

Json Json::Maybe(std::optional<double> number) { return number ? Json(*number) : Json(); }

Json& Json::Push(Json value) {
  members_.emplace_back(std::string(), std::move(value));
  return *this;
}

Json& Json::Set(const std::string& key, Json value) {
  for (auto& member : members_) {
    if (member.first == key) {
      member.second = std::move(value);
      return *this;
    }
  }
  members_.emplace_back(key, std::move(value));
  return *this;
}

std::string Json::Text() const {
  std::string out;
  Write(out, 0);
  out += '\n';
  return out;
}

bool Json::Nests() const {
  for (const auto& member : members_) {
    if (member.second.kind_ == Kind::kArray || member.second.kind_ == Kind::kObject) return true;
  }
  return false;
}

void Json::Write(std::string& out, int depth) const {
  switch (kind_) {
    case Kind::kNull:
      out += "null";
      return;
    case Kind::kBoolean:
      out += boolean_ ? "true" : "false";
      return;
    case Kind::kNumber: {
      char buffer[32];
      // Twelve figures are more than any figure of a run holds, and spare a reader the last
      // digits of binary arithmetic (11.502, not 11.501999999999999).
      const auto result = std::to_chars(buffer, buffer + sizeof buffer, number_,
                                        std::chars_format::general, kSignificantDigits);
      out.append(buffer, result.ptr);
      return;
    }
    case Kind::kString:
      out += JsonString(text_);
      return;
    case Kind::kArray:
    case Kind::kObject:
      break;
  }
  const bool object = kind_ == Kind::kObject;
  out += object ? '{' : '[';
  const bool nests = Nests();
  const std::size_t level = static_cast<std::size_t>(depth);
  const std::string indent(2 * (level + 1), ' ');
  for (std::size_t i = 0; i < members_.size(); ++i) {
    if (i > 0) out += nests ? "," : ", ";
    if (nests) out.append("\n").append(indent);
    if (object) out.append(JsonString(members_[i].first)).append(": ");
    members_[i].second.Write(out, depth + 1);
  }
  if (nests) out.append("\n").append(2 * level, ' ');
  out += object ? '}' : ']';
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    switch (c) {
      case '"':
        out += "\\\"";
        break;
      case '\\':
        out += "\\\\";
        break;
      case '\n':
        out += "\\n";
        break;
      case '\r':
        out += "\\r";
        break;
      case '\t':
        out += "\\t";
        break;
      default:
        if (static_cast<unsigned char>(c) < 0x20) {
          constexpr char kHex[] = "0123456789abcdef";
          out += "\\u00";
          out += kHex[(static_cast<unsigned char>(c) >> 4) & 0xF];
          out += kHex[static_cast<unsigned char>(c) & 0xF];
        } else {
          out += c;
        }
    }
  }
  out += '"';
  return out;
}

}  // namespace plots
