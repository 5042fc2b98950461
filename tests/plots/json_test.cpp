#include "plots/json.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

using plots::Json;

TEST(Json, WritesNumbersInTwelveFiguresAndNonFiniteOnesAsNull) {
  struct Case {
    Json value;
    const char* want;
  };
  const Case kCases[] = {
      {Json(), "null\n"},
      {Json(true), "true\n"},
      {Json(false), "false\n"},
      {Json(14.2), "14.2\n"},
      {Json(3), "3\n"},
      {Json(-0.5), "-0.5\n"},
      {Json(11.36 + 1 * 0.142), "11.502\n"},               // 11.501999999999999 in binary
      {Json(1.0298605141611e-10), "1.02986051416e-10\n"},  // a capacitor in farad
      {Json(58000000.0), "58000000\n"},
      {Json(1e21), "1e+21\n"},
      {Json(std::numeric_limits<double>::infinity()), "null\n"},  // an SWR with no resistance
      {Json(-std::numeric_limits<double>::infinity()), "null\n"},
      {Json(std::nan("")), "null\n"},
      {Json::Maybe(std::nullopt), "null\n"},
      {Json::Maybe(19.91), "19.91\n"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(c.value.Text(), c.want);
  }
}

TEST(Json, EscapesQuotesBackslashesAndControlCharactersOnly) {
  struct Case {
    std::string text;
    const char* want;
  };
  const Case kCases[] = {
      {"plain", "\"plain\""},
      {"the loops' centres", "\"the loops' centres\""},
      {"a\"b", "\"a\\\"b\""},
      {"back\\slash", "\"back\\\\slash\""},
      {"line\nend\r\ttab", "\"line\\nend\\r\\ttab\""},
      {std::string("nul\0bell\x07", 9) + "\x1f", "\"nul\\u0000bell\\u0007\\u001f\""},
      {"2 \xce\xa9 \x7f", "\"2 \xce\xa9 \x7f\""},  // UTF-8 and DEL as they are
      {"", "\"\""},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.want);
    EXPECT_EQ(plots::JsonString(c.text), c.want);
    EXPECT_EQ(Json(c.text).Text(), std::string(c.want) + "\n");
  }
}

TEST(Json, PutsFlatContainersOnOneLineAndNestedOnesAMemberALine) {
  Json point = Json::Object().Set("r_ohm", 50).Set("x_ohm", Json()).Set("ok", true);
  EXPECT_EQ(point.Text(), "{\"r_ohm\": 50, \"x_ohm\": null, \"ok\": true}\n");
  Json sweep = Json::Array();
  sweep.Push(Json::Object().Set("f", 14)).Push(Json::Object().Set("f", 14.5));
  Json document = Json::Object();
  document.Set("name", "quad").Set("sweep", sweep).Set("empty", Json::Array());
  document.Set("list", Json::Array().Push(1).Push(2.5));
  document.Set("name", "quad \"B\"");  // set again: its place stays, its value changes
  EXPECT_EQ(document.Text(),
            "{\n"
            "  \"name\": \"quad \\\"B\\\"\",\n"
            "  \"sweep\": [\n"
            "    {\"f\": 14},\n"
            "    {\"f\": 14.5}\n"
            "  ],\n"
            "  \"empty\": [],\n"
            "  \"list\": [1, 2.5]\n"
            "}\n");
  EXPECT_EQ(Json::Object().Text(), "{}\n");
}

}  // namespace
