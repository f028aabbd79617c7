/*
 * Parses YAML and JSON into the same tree, so that one set of readers serves both. YAML scalars
 * stay Plain, to be interpreted by the reader, while JSON values keep the kind they were written
 * in. Children take over the source of their parent, and list items its key too, so that Fail can
 * name a place at any depth. Only YAML gives line numbers; in a JSON tree they stay 0 and are left
 * out of messages.
 */
#include "engine/base/data.h"

#include <algorithm>

#include <fmt/core.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

namespace engine {
namespace {

/// Deeper input is refused: the tree is walked and freed by recursion.
constexpr size_t kMaxDepth = 100;

// Expects the caller to have set source, key and line, since a failure in here reports them. A
// null node leaves the kind at its default.
void Convert(const YAML::Node& node, Data& data, size_t depth) {
  if (depth > kMaxDepth) data.Fail("nested too deeply");
  if (node.IsScalar()) {
    data.kind = Data::Kind::Plain;
    data.text = node.Scalar();
    return;
  }
  if (node.IsNull()) return;
  data.kind = node.IsMap() ? Data::Kind::Map : Data::Kind::List;
  for (const auto& entry : node) {
    Data item;
    item.source = data.source;
    item.key = node.IsMap() ? entry.first.Scalar() : data.key;
    // The parser counts lines from 0, messages from 1. A map's entry is placed by its key, which
    // may stand above its value.
    item.line = (node.IsMap() ? entry.first.Mark() : entry.Mark()).line + 1;
    // Find returns the first match, so a second entry with the same key would go unnoticed.
    if (node.IsMap() && data.Find(item.key) != nullptr) item.Fail("given twice");
    Convert(node.IsMap() ? entry.second : static_cast<const YAML::Node&>(entry), item, depth + 1);
    data.items.push_back(std::move(item));
  }
}

/// Builds the tree straight from the parser's events, which is several times faster than going through a JSON tree.
class JsonBuilder final : public nlohmann::json_sax<nlohmann::json> {
 public:
  explicit JsonBuilder(Data& root) : root_(root) {}

  bool null() override { return Scalar(Data::Kind::Null, {}); }
  bool boolean(bool value) override { return Scalar(Data::Kind::Bool, value ? "true" : "false"); }
  bool number_integer(number_integer_t value) override { return Scalar(Data::Kind::Number, std::to_string(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Scalar(Data::Kind::Number, std::to_string(value)); }
  // Keeps the digits as written and not the parsed double, so that the reader converts them once,
  // straight to its own type.
  bool number_float(number_float_t, const string_t& text) override { return Scalar(Data::Kind::Number, text); }
  bool string(string_t& text) override { return Scalar(Data::Kind::Text, std::move(text)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(size_t) override { return Open(Data::Kind::Map); }
  bool start_array(size_t) override { return Open(Data::Kind::List); }
  bool end_object() override { return Close(); }
  bool end_array() override { return Close(); }
  // The key arrives before its value and waits here until Add copies it, after which keys further
  // down may overwrite it.
  bool key(string_t& text) override {
    key_ = std::move(text);
    return true;
  }
  // The parser's own message quotes the input, which may hold a secret.
  bool parse_error(size_t position, const std::string&, const nlohmann::json::exception&) override {
    // Fail throws, so a broken text never comes back as half a tree.
    root_.Fail(fmt::format("not valid JSON at byte {}", position));
  }

 private:
  // Appends a value to the innermost open container, or fills the root when none is open.
  Data& Add(Data::Kind kind) {
    Data* data = &root_;
    if (!open_.empty()) {
      Data& parent = *open_.back();
      data = &parent.items.emplace_back();
      data->key = parent.kind == Data::Kind::Map ? key_ : parent.key;
      data->source = parent.source;
    }
    data->kind = kind;
    return *data;
  }
  bool Scalar(Data::Kind kind, std::string text) {
    Add(kind).text = std::move(text);
    return true;
  }
  bool Open(Data::Kind kind) {
    if (open_.size() > kMaxDepth) root_.Fail("nested too deeply");
    open_.push_back(&Add(kind));
    return true;
  }
  bool Close() {
    open_.pop_back();
    return true;
  }

  Data& root_;
  // The containers being filled, outermost first. The pointers stay valid because an open
  // container is the last item of its parent, and the parent's list does not grow until it is
  // closed.
  std::vector<Data*> open_;
  std::string key_;
};

}  // namespace

Data Data::FromYaml(const std::string& text, std::string_view source) {
  Data root;
  root.source = std::make_shared<const std::string>(source);
  root.line = 1;
  try {
    // A DataError thrown by Convert is not a YAML exception, so it passes the handler below with
    // its more exact place.
    Convert(YAML::Load(text), root, 0);
  } catch (const YAML::Exception& error) {
    root.line = error.mark.line + 1;
    root.Fail(error.msg);
  }
  return root;
}

Data Data::FromJson(std::string_view text, std::string_view source) {
  Data root;
  root.source = std::make_shared<const std::string>(source);
  JsonBuilder builder(root);
  // The result needs no check, since the builder throws on a parse error.
  nlohmann::json::sax_parse(text, &builder);
  return root;
}

Data Data::Plain(std::string_view text) {
  Data data;
  data.kind = Kind::Plain;
  data.text = text;
  return data;
}

const Data* Data::Find(std::string_view entryKey) const {
  if (kind != Kind::Map) return nullptr;
  const auto found = std::ranges::find(items, entryKey, &Data::key);
  return found != items.end() ? &*found : nullptr;
}

const std::vector<Data>& Data::AsList() const {
  if (kind != Kind::List && kind != Kind::Null) Fail("expected a list");
  return items;
}

const std::vector<Data>& Data::AsMap() const {
  if (kind != Kind::Map && kind != Kind::Null) Fail("expected keys with values");
  return items;
}

const std::string& Data::AsText() const {
  if (kind != Kind::Plain && kind != Kind::Text && kind != Kind::Null) Fail("expected a text");
  return text;
}

// The copy is Plain, so a key can be read as a number or an enumerator, and it keeps the entry's
// place for messages.
Data Data::KeyAsData() const {
  Data data = Plain(key);
  data.key = key;
  data.line = line;
  data.source = source;
  return data;
}

// Puts together what is known of the place, such as "scene.yaml:12: speed: expected a number"; a
// JSON value without a line gives "JSON: speed: expected a number".
void Data::Fail(std::string_view problem) const {
  std::string place = source ? *source : "";
  if (line > 0) place += fmt::format(":{}", line);
  if (!place.empty()) place += ": ";
  if (!key.empty()) place += key + ": ";
  throw DataError(place.append(problem));
}

}  // namespace engine
