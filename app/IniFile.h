// The settings file's INI control: a small reader and writer of standard INI files that keeps
// the file byte for byte. Section and key are found whatever their case and written back in
// their own spelling; every other line (sections, keys, comments, blank lines, CRLF endings,
// a UTF-8 BOM) stays as it was. Each write is on disk, whole and atomically, when the call
// returns, or the old file is left untouched and the call says why it failed.
//
// The file is read once per change on disk (its identity, size and modification time), not at
// every lookup. Two copies of the program may share the file: every write starts from the file
// as it is on disk then, so the other copy's keys survive.
//
// A file that exists but cannot be read (no permission, a folder or a pipe in its place) is not
// a missing one: nothing is read from it and nothing is written to it for the rest of the run.
#pragma once

#include <QHash>
#include <QPair>
#include <QString>

#include "platform/SafeFiles.h"

// The files the control reads and writes, so that tests and the fuzzer can put another in place.
class IniFileLayer {
 public:
  virtual ~IniFileLayer() = default;
  virtual FileRead Probe(const QString& path) = 0;  // the state and stamp, no bytes
  virtual FileRead Read(const QString& path) = 0;   // the state, stamp and bytes
  // Replaces the whole file atomically; 0 or the errno of the failure.
  virtual int Replace(const QString& path, const QByteArray& bytes, FileStamp* written) = 0;
};

// The real file system, through platform/SafeFiles.h.
IniFileLayer& DiskFiles();

class IniFile {
 public:
  explicit IniFile(IniFileLayer& files = DiskFiles()) : files_(&files) {}

  void SetIniFile(const QString& path);
  void SetIniSection(const QString& section);
  void SetIniKey(const QString& key);

  // The raw text after the first "=" of the current key; empty when the file, the section or
  // the key does not exist, or when the file cannot be read.
  QString GetIniValue() const;

  // Stores the value under the current key, creating the file, the section (at the end) and the
  // key (at the end of its section) as needed. False when the file could not be written (the
  // old file is then left as it was; LastError() says why) or may not be (see Unreadable()).
  // A value holding a line break is refused: it would become lines of its own.
  bool SetIniValue(const QString& value);
  bool SetIniValue(const char* value) { return SetIniValue(QString::fromUtf8(value)); }
  bool SetIniValue(int value);   // a whole number in decimal
  bool SetIniValue(bool value);  // -1 for true, 0 for false

  // Why the last failed write failed, in plain words for a player ("The disk is full."); empty
  // after a write that succeeded.
  QString LastError() const { return lastError_; }

  // True once the file was found to exist but could not be read; UnreadableReason() says why,
  // in words for a player. It stays so until SetIniFile names a file again.
  bool Unreadable() const { return refused_; }
  QString UnreadableReason() const;

  // Removes what killed writes left beside the file (see RemoveLeftoverSiblings). Returns how many.
  int RemoveLeftovers() const;

  const QString& IniFilePath() const { return path_; }

 private:
  // Where the current section and key are in the file's bytes (offsets; -1 for none).
  struct Place {
    qsizetype header = -1;   // the section's header line
    qsizetype insertAt = 0;  // where a new key goes: after the section's last non-blank line
    qsizetype key = -1;      // the key's line
    qsizetype equals = 0;    // its first "="
    qsizetype textEnd = 0;   // the end of its text, before its line ending
    qsizetype next = 0;      // the start of the next line
  };
  bool Refresh() const;
  Place Lookup() const;

  IniFileLayer* files_;
  QString path_;
  QString section_;
  QString key_;
  QString lastError_;

  // The file as last read or written, and the lookups made in it.
  mutable bool known_ = false;
  mutable FileRead file_;
  mutable bool refused_ = false;
  mutable int refusedError_ = 0;
  mutable QHash<QPair<QString, QString>, Place> places_;
};

// The program's one INI control, set to the settings file and section "Info" by start-up.
IniFile& TheIni();
