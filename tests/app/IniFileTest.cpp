// The INI control keeps the file line by line and changes only the line it writes.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "app/IniFile.h"
#include "app/SaveFailure.h"

namespace {

class IniFileTest : public ::testing::Test {
 protected:
  QString path() const { return dir_.path() + "/BriskFarkle.ini"; }
  void Put(const QByteArray& bytes) {
    QFile f(path());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
  }
  QByteArray File() const {
    QFile f(path());
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<no file>");
  }
  IniFile Ini(const char* section, const char* key) const {
    IniFile ini;
    ini.SetIniFile(path());
    ini.SetIniSection(section);
    ini.SetIniKey(key);
    return ini;
  }
  QTemporaryDir dir_;
};

struct ReadRow {
  const char* what;
  QByteArray file;  // empty: no file at all
  const char* section;
  const char* key;
  const char* value;
};

TEST_F(IniFileTest, ReadsTheRawTextAfterTheFirstEquals) {
  const ReadRow rows[] = {
      {"commas, backslashes and ;", "[Info]\nScenery=C:\\a,b;c\\d.jpg\n", "Info", "Scenery",
       "C:\\a,b;c\\d.jpg"},
      {"CRLF lines", "[Info]\r\nDieColor=106\r\nSortDice=-1\r\n", "Info", "DieColor", "106"},
      {"a UTF-8 BOM", "\xEF\xBB\xBF[Info]\nDieColor=106\n", "Info", "DieColor", "106"},
      {"a key on the BOM's line", "\xEF\xBB\xBFScenery=x\n", "Info", "Scenery", ""},
      {"section and key in any case", "[INFO]\ndiecolor=112\n", "Info", "DieColor", "112"},
      {"an empty value", "[Info]\nScenery=\n", "Info", "Scenery", ""},
      {"a second equals sign", "[Info]\nScenery=a=b\n", "Info", "Scenery", "a=b"},
      {"blanks kept", "[Info]\n  DieColor =  12 ; x \n", "Info", "DieColor", "  12 ; x "},
      {"the first of two keys", "[Info]\nA=1\nA=2\n", "Info", "A", "1"},
      {"no newline at the end", "[Info]\nDieColor=7", "Info", "DieColor", "7"},
      {"a commented key", "[Info]\n;DieColor=5\n", "Info", "DieColor", ""},
      {"the key in another section", "[Other]\nDieColor=1\n[Info]\nX=2\n", "Info", "DieColor", ""},
      {"no such section", "[Other]\nDieColor=1\n", "Info", "DieColor", ""},
      {"no such key", "[Info]\nX=2\n", "Info", "DieColor", ""},
      {"no file", "", "Info", "DieColor", ""},
  };
  for (const ReadRow& r : rows) {
    QFile::remove(path());
    if (!r.file.isEmpty()) Put(r.file);
    EXPECT_EQ(Ini(r.section, r.key).GetIniValue(), QString::fromUtf8(r.value)) << r.what;
  }
}

struct WriteRow {
  const char* what;
  QByteArray before;  // empty: no file at all
  const char* key;
  const char* value;
  QByteArray after;
};

TEST_F(IniFileTest, WritesOnlyTheLineOfItsKey) {
  const WriteRow rows[] = {
      {"no file", "", "Scenery", "/tmp/t/tbksk5.jpg", "[Info]\nScenery=/tmp/t/tbksk5.jpg\n"},
      {"the key's own spelling kept", "; mine\n[info]\n DIECOLOR = 100\nSortDice=0\n", "DieColor",
       "106", "; mine\n[info]\n DIECOLOR =106\nSortDice=0\n"},
      {"commas, backslashes and ;", "[Info]\nA=1\n", "Scenery", "C:\\a,b;c\\d.jpg",
       "[Info]\nA=1\nScenery=C:\\a,b;c\\d.jpg\n"},
      {"an empty value", "[Info]\nA=1\nB=2\n", "A", "", "[Info]\nA=\nB=2\n"},
      {"a new key at the end of its section", "[Info]\nA=1\n\n[Other]\nB=2\n", "C", "3",
       "[Info]\nA=1\nC=3\n\n[Other]\nB=2\n"},
      {"a new section at the end", "[Other]\nB=2\n", "C", "3", "[Other]\nB=2\n[Info]\nC=3\n"},
      {"no newline at the end", "[Info]\nA=1", "B", "2", "[Info]\nA=1\nB=2\n"},
      {"CRLF kept and used", "[Info]\r\nA=1\r\n", "B", "2", "[Info]\r\nA=1\r\nB=2\r\n"},
      {"a BOM kept", "\xEF\xBB\xBF[Info]\nA=1\n", "A", "2", "\xEF\xBB\xBF[Info]\nA=2\n"},
      {"everything else byte for byte",
       "# top\n[Other]\nDieColor=1\n\n[Info]\n;DieColor=9\nZ=z\r\nDieColor=100\nY=y\n", "DieColor",
       "142", "# top\n[Other]\nDieColor=1\n\n[Info]\n;DieColor=9\nZ=z\r\nDieColor=142\nY=y\n"},
  };
  for (const WriteRow& r : rows) {
    QFile::remove(path());
    if (!r.before.isEmpty()) Put(r.before);
    IniFile ini = Ini("Info", r.key);
    EXPECT_TRUE(ini.SetIniValue(r.value)) << r.what;
    EXPECT_EQ(File(), r.after) << r.what;
    // A control that never saw the file reads back what was written.
    EXPECT_EQ(Ini("INFO", r.key).GetIniValue(), QString::fromUtf8(r.value)) << r.what;
  }
}

TEST_F(IniFileTest, WritesNumbersAndBooleansAsTheGameDoes) {
  IniFile ini = Ini("Info", "X");
  const std::pair<std::function<void()>, const char*> rows[] = {
      {[&] { ini.SetIniValue(true); }, "-1"},
      {[&] { ini.SetIniValue(false); }, "0"},
      {[&] { ini.SetIniValue(142); }, "142"},
      {[&] { ini.SetIniValue(-1); }, "-1"},
  };
  for (const auto& [write, text] : rows) {
    write();
    EXPECT_EQ(ini.GetIniValue(), text);
  }
}

TEST_F(IniFileTest, EachWriteLeavesNoTemporaryFileBehind) {
  Put("[Info]\nA=1\n");
  Ini("Info", "A").SetIniValue("2");
  EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden),
            QStringList{"BriskFarkle.ini"});
}

// Root writes into read-only folders, so the write is tried as an ordinary user.
int WriteAsOrdinaryUser(const QString& path) {
  const pid_t child = fork();
  if (child == 0) {
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) _exit(3);
    IniFile ini;
    ini.SetIniFile(path);
    ini.SetIniSection("Info");
    ini.SetIniKey("DieColor");
    if (ini.SetIniValue("106")) _exit(1);
    _exit(ini.LastError() == "You are not allowed to change the settings file." ? 0 : 2);
  }
  int status = 0;
  waitpid(child, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(IniFileTest, AFailedWriteInAReadOnlyFolderLeavesTheOldFile) {
  const QByteArray old = "[Info]\r\nDieColor=100\r\nScenery=(None)\r\n";
  Put(old);
  chmod(QFile::encodeName(dir_.path()).constData(), 0555);
  chmod(QFile::encodeName(path()).constData(), 0644);
  EXPECT_EQ(WriteAsOrdinaryUser(path()), 0) << "the write should report failure and its reason";
  chmod(QFile::encodeName(dir_.path()).constData(), 0700);
  EXPECT_EQ(File(), old);
}

TEST(SaveFailureTextTest, StartsWithTheHeadlineAndGivesTheReason) {
  EXPECT_EQ(SaveFailureText("The disk is full."),
            "Your settings could not be saved.\n\nThe disk is full.");
  EXPECT_EQ(SaveFailureText(""), "Your settings could not be saved.");
}

}  // namespace
