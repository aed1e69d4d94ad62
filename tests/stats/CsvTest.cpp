// The record as CSV: names that hold a quote, a comma, a line break or begin like a formula come
// back whole from a strict CSV reader (Python's) and from a spreadsheet (Gnumeric), which shows
// them as typed and runs none; numbers keep '.' under a language that writes a comma.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdio>
#include <fstream>

#include "RecordFixtures.h"
#include "record/GameRecorder.h"
#include "stats/Csv.h"
#include "stats/CsvExport.h"

namespace {

const std::vector<std::string> kNames = {
    "=1+1",
    "Ann \"the ace\", of\nTarnwick",
    "=HYPERLINK(\"http://example.com\",\"Ann, \"\"x\"\"\")\nz",
    "+1+2",
    "-3+4",
    "@SUM(1;2)",
    "'quoted",
    "Zo\xC3\xAB \xF0\x9F\x8E\xB2",
};

std::string Hex(const std::string& text) {
  static const char* const kDigits = "0123456789abcdef";
  std::string hex;
  for (unsigned char c : text) {
    hex += kDigits[c >> 4];
    hex += kDigits[c & 15];
  }
  return hex;
}

// The output of a command, line by line.
std::vector<std::string> Lines(const std::string& command) {
  std::vector<std::string> lines;
  FILE* out = popen(command.c_str(), "r");
  if (!out) return lines;
  char buffer[4096];
  while (std::fgets(buffer, sizeof buffer, out)) {
    std::string line = buffer;
    if (!line.empty() && line.back() == '\n') line.pop_back();
    lines.push_back(line);
  }
  EXPECT_EQ(pclose(out), 0) << command;
  return lines;
}

std::vector<std::string> Read(const char* mode, const std::string& file, int column) {
  return Lines(std::string(PYTHON) + " " + CSV_NAMES_SCRIPT + " " + mode + " '" + file + "' " +
               std::to_string(column) + " " + SSCONVERT);
}

void WriteFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

class CsvTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GameRecorder recorder(folder_ / "games.sqlite");
    RecordSetUp setUp;
    for (const std::string& name : kNames) setUp.seats.push_back({name, false, ""});
    recorder.GameStarted(setUp);
    for (int seat = 0; seat < 8; ++seat)
      PlayTurn(recorder, {seat, "", {{"155234", {"155"}}}, false, 200, 200});
    recorder.GameWon(0, std::vector<std::int32_t>(8, 200));
  }
  CsvFiles Export() {
    RecordReader reader(folder_ / "games.sqlite");
    CsvFiles files;
    EXPECT_TRUE(ExportCsv(reader, files)) << reader.Error();
    return files;
  }
  TempFolder folder_;
};

TEST_F(CsvTest, NamesComeBackWholeFromACsvReaderAndASpreadsheetRunsNone) {
  const CsvFiles files = Export();
  const std::string games = folder_ / "games.csv";
  const std::string turns = folder_ / "turns.csv";
  WriteFile(games, files.games);
  WriteFile(turns, files.turns);

  std::vector<std::string> asTyped, asWritten;
  for (const std::string& name : kNames) {
    asTyped.push_back(Hex(name));
    const bool formula = std::string("=+-@'").find(name[0]) != std::string::npos;
    asWritten.push_back(Hex((formula ? "'" : "") + name));
  }
  // games.csv: the name is the seventh field; turns.csv: the fourth.
  EXPECT_EQ(Read("csv", games, 6), asWritten);
  EXPECT_EQ(Read("csv", turns, 3), asWritten);
  EXPECT_EQ(Read("sheet", games, 6), asTyped);
  EXPECT_EQ(Read("sheet", turns, 3), asTyped);

  // The spreadsheet does run a formula that is not kept text: the check above can fail.
  const std::string bare = folder_ / "bare.csv";
  WriteFile(bare, "name\r\n=1+1\r\n");
  EXPECT_EQ(Read("sheet", bare, 0), std::vector<std::string>{Hex("2")});
}

TEST(CsvFieldTest, QuotesOnlyWhatNeedsItAndKeepsFormulasText) {
  const struct {
    const char* text;
    const char* field;
  } rows[] = {
      {"Ann", "Ann"},
      {"", ""},
      {"a,b", "\"a,b\""},
      {"say \"hi\"", "\"say \"\"hi\"\"\""},
      {"two\nlines", "\"two\nlines\""},
      {"cr\r", "\"cr\r\""},
      {"=1+1", "'=1+1"},
      {"-2", "'-2"},
      {"@x", "'@x"},
      {"+x", "'+x"},
      {"\tx", "'\tx"},
      {"=a,b", "\"'=a,b\""},
      {"'x", "''x"},
      {"a=b", "a=b"},
  };
  for (const auto& row : rows) EXPECT_EQ(CsvText(row.text), row.field) << row.text;
  EXPECT_EQ(CsvRow({"a", "", "\"b,c\""}), "a,,\"b,c\"\r\n");
}

TEST_F(CsvTest, NumbersKeepAPointUnderALanguageThatWritesAComma) {
  // A German locale of our own: the machine need not have one built.
  const std::string locales = folder_ / "locale";
  const std::string build = "localedef -i de_DE -f UTF-8 '" + locales + "/de_DE.UTF-8' 2>&1";
  ASSERT_EQ(std::system(("mkdir -p '" + locales + "' && " + build + " >/dev/null").c_str()), 0);
  setenv("LOCPATH", locales.c_str(), 1);
  ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr);
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.1f", 0.5);
  EXPECT_STREQ(probe, "0,5") << "the language writes a decimal comma";

  const CsvFiles files = Export();
  std::setlocale(LC_ALL, "C");
  unsetenv("LOCPATH");
  EXPECT_EQ(CsvNumber(1234.5, 1), "1234.5");
  // Each seat won? Seat 0 won one game of one: a share of 1.0000, a mean of 200.0 points.
  EXPECT_NE(files.players.find("\"Ann \"\"the ace\"\", of\nTarnwick\",person,1,0,0.0000,200.0,"),
            std::string::npos)
      << files.players;
  EXPECT_NE(files.players.find("'=1+1,person,1,1,1.0000,200.0,200,1,200,200.0,0.0000,0\r\n"),
            std::string::npos)
      << files.players;
  EXPECT_EQ(files.games.find(",0,5"), std::string::npos);
}

}  // namespace
