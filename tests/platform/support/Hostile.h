// What the file tests need to be a hostile or unlucky machine: a step that must not hang, run
// under a time limit; a small real tmpfs to fill up; a child process without root's power to
// read and write everything, or with a file-size limit.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>

// Runs body in a child process and waits at most `seconds` for it. The child's exit code (what
// body returned), or -1 when it had to be killed because it hung, or -2 when it died otherwise.
int ExitCodeWithin(int seconds, const std::function<int()>& body);

// Runs body in a child process and waits at most `seconds` for it: what body returned, or
// nothing when the child hung (it is then killed) or died.
std::optional<QByteArray> OutputWithin(int seconds, const std::function<QByteArray()>& body);

// Makes a named pipe; false when it cannot.
bool MakeFifo(const QString& path);

// A small tmpfs mounted on a fresh folder for the object's lifetime (unmounted also when the
// test fails). Needs root; Ok() says whether it is mounted, Why() why not.
class ScratchTmpfs {
 public:
  explicit ScratchTmpfs(int kilobytes);
  ~ScratchTmpfs();
  ScratchTmpfs(const ScratchTmpfs&) = delete;
  ScratchTmpfs& operator=(const ScratchTmpfs&) = delete;
  bool Ok() const { return mounted_; }
  QString Why() const { return why_; }
  QString Path() const { return path_; }
  // Fills what is left of it with one file; true when the disk is then full.
  bool FillUp() const;

 private:
  QString path_;
  QString why_;
  bool mounted_ = false;
};

// In a child process: gives up root's power to read and write files whatever their permissions
// (a no-op for an ordinary user, who never had it). False when it could not.
bool DropFileOverrides();

// The ids of an ordinary system user (nobody), for files and folders of "another user".
uid_t OtherUserId();
gid_t OtherGroupId();
