// A small reader of JSON text, enough for farkle-sim's own results (--merge).
#pragma once

#include <string>
#include <utility>
#include <vector>

struct JsonValue {
  enum class Kind { Null, Bool, Number, String, Array, Object };
  Kind kind = Kind::Null;
  bool flag = false;
  std::string text;  // a string, or a number as written
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  // The member of that name; nullptr when there is none (or this is no object).
  const JsonValue* Get(const std::string& name) const;
  // A whole number written without fraction or exponent; false otherwise.
  bool Whole(long long& value) const;
};

// Reads the whole text as one JSON value. False, with where and what is wrong, otherwise.
bool ParseJson(const std::string& text, JsonValue& value, std::string& error);
