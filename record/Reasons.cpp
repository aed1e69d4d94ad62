/*
 * Turns failures into reasons for the player. ErrnoReason maps a system error to a message, naming
 * the folder for permission, read-only and not-a-folder errors and the path itself for bad paths.
 * SqlReason first defers to ErrnoReason when SQLite's failure carries one of those telling system
 * errors, then falls back on SQLite's primary code. NotRecordedText and MovedAsideText wrap a
 * reason in the outer sentence.
 */
#include "record/Reasons.h"

#include <unistd.h>

#include <cerrno>

namespace {

// "/a/b.sqlite" gives "/a"; a path with no slash, or whose only slash leads as in "/x", gives "/".
std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

Message NotRecordedText(const Message& reason) {
  return Message(MessageId::NotRecorded).Nested(reason);
}

Message ErrnoReason(int error, const std::string& path) {
  using Id = MessageId;
  switch (error) {
    case ENOSPC:
      return Id::ReasonDiskFull;
    case EDQUOT:
      return Id::ReasonQuota;
    case EACCES:
    case EPERM:
      return Message(Id::ReasonNoWriteIn).Text(FolderOf(path));
    case EROFS:
      return Message(Id::ReasonReadOnlyDisk).Text(FolderOf(path));
    case EFBIG:
      return Id::ReasonFileTooLarge;
    case ENOTDIR:
      return Message(Id::ReasonFileForFolder).Text(FolderOf(path));
    case ENAMETOOLONG:
    case ELOOP:
      return Message(Id::ReasonBadPath).Text(path);
    case EIO:
      return Id::ReasonDiskError;
    default:
      // Any other errno is shown by its number beside the path.
      return Message(Id::ReasonSystemError).Number(error).Text(path);
  }
}

Message SqlReason(const SqlFailure& failure, const std::string& path) {
  using Id = MessageId;
  // The system's own error says most; SQLite's codes cover the rest.
  if (failure.systemError == ENOSPC || failure.systemError == EDQUOT ||
      failure.systemError == EACCES || failure.systemError == EPERM ||
      failure.systemError == EROFS || failure.systemError == EFBIG)
    return ErrnoReason(failure.systemError, path);
  switch (failure.Primary()) {
    case SQLITE_FULL:
      return Id::ReasonDiskFull;
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return Message(Id::ReasonBusy).Text(path);
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      // The file itself, or the folder where its log files go.
      if (access(path.c_str(), W_OK) != 0) return Message(Id::ReasonNoChange).Text(path);
      if (access(FolderOf(path).c_str(), W_OK) != 0)
        return Message(Id::ReasonNoWriteIn).Text(FolderOf(path));
      // Both the file and its folder take writes now, so the file is named as the one that
      // refused.
      return Message(Id::ReasonNoChange).Text(path);
    case SQLITE_CANTOPEN:
      return Message(Id::ReasonCannotOpen).Text(path);
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return Message(Id::ReasonDamagedFile).Text(path);
    case SQLITE_NOMEM:
      return Id::ReasonNoMemory;
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
      return Id::ReasonBadTurn;
    case SQLITE_IOERR:
      return Id::ReasonDiskError;
    default:
      // Unlisted codes show SQLite's own text for the full code, not just its primary part.
      return Message(Id::ReasonDatabase).Text(sqlite3_errstr(failure.code));
  }
}

Message MovedAsideText(const std::string& path, const std::string& aside, const Message& why) {
  return Message(MessageId::MovedAside).Text(path).Nested(why).Text(aside);
}
