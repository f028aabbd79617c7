/*
 * Names the fields of four sample tables and loads each table into its holder. Three of them are
 * read as text into a list of rows, while ConstDataDemo is filled as a single object from the
 * bytes of the file. Each field is named by a string of its own, so renaming a member does not
 * change the name it is described under.
 */
#include "devtools/samples/sample_data.h"

namespace game {

using engine::AssetFile;
using engine::Fields;
using engine::TextAsset;

void CSVImportExample::Sample::Describe(Fields<Sample>& fields) {
  fields("year", &Sample::year)("make", &Sample::make)("model", &Sample::model);
  fields("description", &Sample::description)("price", &Sample::price);
}

CSVImportExample CSVImportExample::Load(const AssetFile& file) {
  return {.m_Sample = CSVSerializer::Deserialize<Sample>(TextAsset::Load(file))};
}

void ConstDataDemo::Describe(Fields<ConstDataDemo>& fields) {
  fields("maxhp", &ConstDataDemo::maxhp)("type", &ConstDataDemo::type)("intarray", &ConstDataDemo::intarray);
  fields("floatarray", &ConstDataDemo::floatarray)("stringarray", &ConstDataDemo::stringarray);
}

ConstDataDemo ConstDataDemo::Load(const AssetFile& file) {
  // The table makes one object, not a list, so the result is the holder itself.
  return CSVSerializer::DeserializeIdValue<ConstDataDemo>(file.Bytes());
}

// The id is read with the rest, but SampleSheet shows only the six texts.
void LanguageStringData::Item::Describe(Fields<Item>& fields) {
  fields("id", &Item::id)("en", &Item::en)("jp", &Item::jp)("ru", &Item::ru);
  fields("ch", &Item::ch)("fr", &Item::fr)("ko", &Item::ko);
}

LanguageStringData LanguageStringData::Load(const AssetFile& file) {
  return {.m_Items = CSVSerializer::Deserialize<Item>(TextAsset::Load(file))};
}

// An item starts with zeros and the country gb, so a field that was left unread looks the same as
// one that was read with that value.
void RankingData::Item::Describe(Fields<Item>& fields) {
  fields("ranking", &Item::ranking)("driver", &Item::driver)("constructor", &Item::constructor);
  fields("score", &Item::score)("podium", &Item::podium)("icon", &Item::icon);
  fields("country", &Item::country)("win", &Item::win);
}

RankingData RankingData::Load(const AssetFile& file) {
  return {.m_Items = CSVSerializer::Deserialize<Item>(TextAsset::Load(file))};
}

}  // namespace game
