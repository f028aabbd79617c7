/*
 * Reads truth values, colours and dates from text; a reader assigns only once the text is
 * accepted, so a failed read leaves the old value.
 */
#include "engine/base/fields.h"

namespace engine {

void Codec<bool>::Read(const Data& data, bool& value, const Reading&) {
  // A JSON string becomes an empty word and is refused, so "true" in quotes does not pass there.
  const std::string word = data.kind == Data::Kind::Text ? "" : ToLower(data.text);
  if (word != "true" && word != "false") data.Fail("expected true or false");
  value = word == "true";
}

void Codec<Color>::Read(const Data& data, Color& value, const Reading&) {
  const std::optional<Color> color = Color::FromHex(data.AsText());
  if (!color) data.Fail("expected a colour as rrggbb or rrggbbaa");
  value = *color;
}

void Codec<DateTime>::Read(const Data& data, DateTime& value, const Reading&) {
  const std::optional<DateTime> time = DateTime::Parse(data.AsText());
  if (!time) data.Fail("expected a date and time such as 2026-01-31 18:00:00");
  value = *time;
}

void Codec<DateTime>::Write(JsonWriter& json, DateTime value) {
  const std::string& format = json.GetStyle().dateFormat;
  // Without a format in the style, the exact form is written, which DateTime::Parse reads back to
  // the microsecond.
  json.Text(format.empty() ? value.ToExactString() : value.Format(format));
}

}  // namespace engine
