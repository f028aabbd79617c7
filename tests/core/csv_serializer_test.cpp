/*
 * Pins down how CSVSerializer splits text into cells, fills described fields from them by column
 * name, and words its errors.
 */
#include "core/config/csv_serializer.h"

#include <gmock/gmock.h>

#include "core/framework/booster_type.h"

namespace game {
namespace {

using testing::ElementsAre;
using testing::FieldsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::ThrowsMessage;

struct Record {
  static void Describe(engine::Fields<Record>& fields) {
    fields("count", &Record::count)("name", &Record::name)("list", &Record::list);
    fields("kind", &Record::kind)("flag", &Record::flag);
  }

  // Starts at -1 so that a cell left empty can be told from one that reads 0.
  int count = -1;
  std::string name;
  std::vector<int> list;
  BoosterType kind{};
  bool flag = false;
};

TEST(Csv, SplitsRowsAndCells) {
  // Blank lines, a byte order mark and the empty cell after a final comma disappear, while an
  // empty cell in the middle stays. Inside quotes, a doubled or backslashed quote becomes a quote
  // and \n a line break, but \e keeps its backslash. A missing closing quote takes in the rest,
  // comma included.
  const std::vector<std::pair<std::string, CSVSerializer::Rows>> cases{
      {"a,b\r\n\r\n1,2\n", {{"a", "b"}, {"1", "2"}}},
      {"1,,3\n1,2,", {{"1", "", "3"}, {"1", "2"}}},
      {"\"x,\ny\",z", {{"x,\ny", "z"}}},
      {R"("a""b\"c\nd\e")", {{"a\"b\"c\nd\\e"}}},
      {R"("",z)", {{"", "z"}}},
      {R"("open\",z)", {{"open\",z"}}},
      {"\xEF\xBB\xBFlevel", {{"level"}}},
  };
  for (const auto& [text, rows] : cases) EXPECT_EQ(CSVSerializer::ParseCSV(text), rows) << text;
}

TEST(Csv, FillsFieldsByTheNamesInTheHeader) {
  // Halves round to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. An enum is read by name or
  // number, an unknown column is skipped, and an empty or absent cell leaves the field's default.
  const auto records = CSVSerializer::Deserialize<Record>(
      "name,unknown,count,list,kind,flag\n"
      "1.5,x,2.5,\"1,2,3\",DoubleGain,TRUE\n"
      "b,,3.5,,3\n"
      "c,,,7");
  EXPECT_THAT(records, ElementsAre(FieldsAre(2, "1.5", ElementsAre(1, 2, 3), BoosterType::DoubleGain, true),
                                   FieldsAre(4, "b", IsEmpty(), BoosterType::IgnoreResistance, false),
                                   FieldsAre(-1, "c", ElementsAre(7), BoosterType::LargerBlade, false)));
  EXPECT_THAT(CSVSerializer::Deserialize<Record>("count"), IsEmpty());
  EXPECT_THAT(CSVSerializer::DeserializeIdValue<Record>("id,value\ncount ,4\nname,n\nlist,5\nkind,1\nflag,true"),
              FieldsAre(4, "n", ElementsAre(5), BoosterType::DoubleGain, true));
}

TEST(Csv, ErrorsNameTableRowAndColumn) {
  // Rows count from 1 with the header included, so a bad cell below one good row is in row 3.
  // Enumerator names must match in case, and a number beyond int is refused.
  const std::vector<std::pair<std::string, std::string>> cases{
      {"", "Goods.csv: there is no header row"},
      {"count,count", "Goods.csv: row 1, column count"},
      {"count\n1\nmany", "Goods.csv: row 3, column count: expected a whole number, not 'many'"},
      {"count\n3000000000.0", "Goods.csv: row 2, column count"},
      {"kind\ndoublegain", "Goods.csv: row 2, column kind"},
  };
  for (const auto& [text, message] : cases) {
    const engine::TextAsset table{"Goods.csv", text};
    EXPECT_THAT([&table] { CSVSerializer::Deserialize<Record>(table); },
                ThrowsMessage<engine::DataError>(HasSubstr(message)));
  }
}

}  // namespace
}  // namespace game
