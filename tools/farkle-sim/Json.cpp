/*
 * Parses JSON text into a JsonValue tree by recursive descent. Reader walks the text with one byte
 * offset: Value looks at the first non-space byte and hands off to Object, Array, String, Number
 * or the literal words, and nested calls fill items and members in place. Numbers keep their text
 * as written, so Whole can later read them exactly as integers. The first failure records its
 * message and byte offset in Reader::error, and every caller returns false up the chain. ParseJson
 * resets the output first and passes that message back.
 */
#include "tools/farkle-sim/Json.h"

#include <cctype>
#include <charconv>
#include <cstring>

namespace {

class Reader {
 public:
  explicit Reader(const std::string& text) : text_(text) {}

  bool Document(JsonValue& value) {
    if (!Value(value, 0)) return false;
    Space();
    // After the one value only whitespace may follow. With "{} x", Fail reports text after the end
    // at byte 3.
    return at_ == text_.size() || Fail("text after the end");
  }
  std::string error;

 private:
  // Values nest no deeper than this; farkle-sim's own go three deep.
  static constexpr int kDeepest = 32;

  bool Fail(const std::string& what) {
    // Only the first message is kept, so an outer Fail after an inner one cannot overwrite the
    // exact place of the fault.
    if (error.empty()) error = what + " at byte " + std::to_string(at_);
    return false;
  }
  void Space() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  bool Take(char c) {
    Space();
    if (at_ < text_.size() && text_[at_] == c) {
      ++at_;
      return true;
    }
    return false;
  }
  bool Word(const char* word) {
    const std::string w(word);
    // compare clamps the length at the end of the text, so a word cut short there compares unequal
    // and nothing past the end is read.
    if (text_.compare(at_, w.size(), w) != 0) return false;
    at_ += w.size();
    return true;
  }

  bool Value(JsonValue& value, int depth) {
    if (depth > kDeepest) return Fail("values nested too deep");
    Space();
    if (at_ >= text_.size()) return Fail("a value missing");
    const char c = text_[at_];
    if (c == '{') return Object(value, depth);
    if (c == '[') return Array(value, depth);
    if (c == '"') {
      value.kind = JsonValue::Kind::String;
      return String(value.text);
    }
    // A word is matched by its letters alone, so "trueish" takes "true" and leaves "ish" for the
    // caller to reject.
    if (Word("true") || Word("false")) {
      value.kind = JsonValue::Kind::Bool;
      value.flag = c == 't';
      return true;
    }
    // null leaves kind as Null, the default of a freshly made value.
    if (Word("null")) return true;
    return Number(value);
  }

  bool Number(JsonValue& value) {
    // The scan below only gathers candidate bytes. std::strchr also finds the terminating NUL, so
    // the second test stops at an embedded zero byte.
    const std::size_t start = at_;
    while (at_ < text_.size() && std::strchr("+-0123456789.eE", text_[at_]) && text_[at_]) ++at_;
    double parsed = 0;
    const auto [end, failed] = std::from_chars(text_.data() + start, text_.data() + at_, parsed);
    // from_chars must use every gathered byte, so "1-2" (which stops after the 1) and a lone "-"
    // both fail here.
    if (at_ == start || failed != std::errc() || end != text_.data() + at_)
      return Fail("not a JSON value");
    value.kind = JsonValue::Kind::Number;
    value.text = text_.substr(start, at_ - start);
    return true;
  }

  // farkle-sim writes no escapes; a backslash takes the next character as it is.
  bool String(std::string& out) {
    ++at_;
    while (at_ < text_.size() && text_[at_] != '"') {
      // A backslash is skipped and the byte after it is copied, so \" stays inside the string
      // instead of closing it.
      if (text_[at_] == '\\') ++at_;
      if (at_ < text_.size()) out += text_[at_++];
    }
    return Take('"') || Fail("a string not closed");
  }

  bool Array(JsonValue& value, int depth) {
    ++at_;
    value.kind = JsonValue::Kind::Array;
    if (Take(']')) return true;
    do {
      value.items.emplace_back();
      if (!Value(value.items.back(), depth + 1)) return false;
    } while (Take(','));
    return Take(']') || Fail("',' or ']' missing");
  }

  bool Object(JsonValue& value, int depth) {
    ++at_;
    value.kind = JsonValue::Kind::Object;
    if (Take('}')) return true;
    do {
      std::string name;
      Space();
      if (at_ >= text_.size() || text_[at_] != '"' || !String(name)) return Fail("a name missing");
      if (!Take(':')) return Fail("':' missing");
      // Duplicate names are all kept in order, and Get returns the first of them.
      value.members.push_back({name, JsonValue{}});
      if (!Value(value.members.back().second, depth + 1)) return false;
    } while (Take(','));
    return Take('}') || Fail("',' or '}' missing");
  }

  const std::string& text_;
  std::size_t at_ = 0;
};

}  // namespace

const JsonValue* JsonValue::Get(const std::string& name) const {
  for (const auto& [key, value] : members) {
    if (key == name) return &value;
  }
  return nullptr;
}

bool JsonValue::Whole(long long& value) const {
  if (kind != Kind::Number) return false;
  const auto [end, failed] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end test refuses "2.5" and "1e3", because integer from_chars stops at the '.' or 'e'.
  return failed == std::errc() && end == text.data() + text.size();
}

bool ParseJson(const std::string& text, JsonValue& value, std::string& error) {
  Reader reader(text);
  value = JsonValue{};
  const bool ok = reader.Document(value);
  error = reader.error;
  return ok;
}
