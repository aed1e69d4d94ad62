// The settings file's INI control: a small reader and writer of standard INI files that keeps
// the file line by line. Section and key are found whatever their case and written back in
// their own spelling; every other line (sections, keys, comments, blank lines, CRLF endings,
// a UTF-8 BOM) stays byte for byte. Each write is on disk, atomically, when the call returns.
#pragma once

#include <QString>

class IniFile {
 public:
  void SetIniFile(const QString& path);
  void SetIniSection(const QString& section);
  void SetIniKey(const QString& key);

  // The raw text after the first "=" of the current key; empty when the file, the section or
  // the key does not exist.
  QString GetIniValue() const;

  // Stores the value under the current key, creating the file, the section (at the end) and the
  // key (at the end of its section) as needed. False when the file could not be written; the
  // old file is then left as it was.
  bool SetIniValue(const QString& value);
  bool SetIniValue(const char* value) { return SetIniValue(QString::fromUtf8(value)); }
  bool SetIniValue(int value);   // a whole number in decimal
  bool SetIniValue(bool value);  // -1 for true, 0 for false

  // Why the last failed write failed, in plain words for a player ("The disk is full."); empty
  // after a write that succeeded.
  QString LastError() const { return lastError_; }

  const QString& IniFilePath() const { return path_; }

 private:
  QString path_;
  QString lastError_;
  QString section_;
  QString key_;
};

// The program's one INI control, set to the settings file and section "Info" by start-up.
IniFile& TheIni();
