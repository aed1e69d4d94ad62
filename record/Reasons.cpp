#include "record/Reasons.h"

#include <unistd.h>

#include <cerrno>

namespace {

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

}  // namespace

std::string NotRecordedText(const std::string& reason) {
  return "Your games could not be recorded: " + reason + ".";
}

std::string ErrnoReason(int error, const std::string& path) {
  switch (error) {
    case ENOSPC:
      return "the disk is full";
    case EDQUOT:
      return "your share of the disk is used up";
    case EACCES:
    case EPERM:
      return "you are not allowed to write in " + FolderOf(path);
    case EROFS:
      return "the disk holding " + FolderOf(path) + " is read-only";
    case EFBIG:
      return "the file would be larger than this system allows";
    case ENOTDIR:
      return "a file stands where the folder " + FolderOf(path) + " should be";
    case ENAMETOOLONG:
    case ELOOP:
      return "the path " + path + " cannot be used";
    case EIO:
      return "the disk reported an error";
    default:
      return "the system reported error " + std::to_string(error) + " for " + path;
  }
}

std::string SqlReason(const SqlFailure& failure, const std::string& path) {
  // The system's own error says most; SQLite's codes cover the rest.
  if (failure.systemError == ENOSPC || failure.systemError == EDQUOT ||
      failure.systemError == EACCES || failure.systemError == EPERM ||
      failure.systemError == EROFS || failure.systemError == EFBIG)
    return ErrnoReason(failure.systemError, path);
  switch (failure.Primary()) {
    case SQLITE_FULL:
      return "the disk is full";
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return "another program kept " + path + " busy";
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      // The file itself, or the folder where its log files go.
      if (access(path.c_str(), W_OK) != 0) return "you are not allowed to change " + path;
      if (access(FolderOf(path).c_str(), W_OK) != 0)
        return "you are not allowed to write in " + FolderOf(path);
      return "you are not allowed to change " + path;
    case SQLITE_CANTOPEN:
      return path + " could not be opened";
    case SQLITE_CORRUPT:
    case SQLITE_NOTADB:
      return path + " is damaged";
    case SQLITE_NOMEM:
      return "the computer ran out of memory";
    case SQLITE_CONSTRAINT:
    case SQLITE_MISMATCH:
      return "the game reported a turn the record cannot hold";
    case SQLITE_IOERR:
      return "the disk reported an error";
    default:
      return std::string("the database reported \"") + sqlite3_errstr(failure.code) + "\"";
  }
}

std::string MovedAsideText(const std::string& path, const std::string& aside,
                           const std::string& why) {
  return "The record of your games, " + path + ", could not be read: " + why +
         ". It was moved aside to " + aside + ", and a new record of your games was started.";
}
