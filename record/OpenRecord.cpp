#include "record/OpenRecord.h"

#include <fcntl.h>
#include <stdio.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <unistd.h>

#include <cerrno>
#include <cstdint>
#include <cstring>

#include "record/Reasons.h"
#include "record/RecordFile.h"
#include "record/Schema.h"

namespace {

// SQLite's side files of a database: the write-ahead log, its index, the rollback journal.
constexpr const char* kSideFiles[] = {"-wal", "-shm", "-journal"};

std::string FolderOf(const std::string& path) {
  const auto slash = path.rfind('/');
  return slash == std::string::npos || slash == 0 ? "/" : path.substr(0, slash);
}

bool Exists(const std::string& path) {
  struct stat st;
  return lstat(path.c_str(), &st) == 0;
}

// Makes every missing folder of path, each for its owner alone; the record's own folder is
// closed to others also when it was there already. 0, or the errno and the folder it met.
int MakeFolder(const std::string& folder, std::string& failedAt) {
  struct stat st;
  if (stat(folder.c_str(), &st) == 0) {
    if (!S_ISDIR(st.st_mode)) {
      failedAt = folder + "/";
      return ENOTDIR;
    }
    if (st.st_uid == geteuid() && (st.st_mode & 077) != 0) chmod(folder.c_str(), 0700);
    return 0;
  }
  failedAt = folder;
  if (errno != ENOENT) return errno;
  const std::string parent = FolderOf(folder);
  if (parent != folder) {
    if (const int error = MakeFolder(parent, failedAt)) return error;
  }
  failedAt = folder;
  if (mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) return errno;
  return 0;
}

struct FileId {
  dev_t device = 0;
  ino_t inode = 0;
  bool operator==(const FileId& other) const {
    return device == other.device && inode == other.inode;
  }
};

// Renames without ever replacing a file; on a file system that cannot promise that, after
// making sure nothing is there.
int RenameNoReplace(const std::string& from, const std::string& to) {
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (Exists(to)) return EEXIST;
  return rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
}

struct Aside {
  std::string path;  // where the record went; "" when it could not be moved
  int error = 0;
};

// Moves the record at path and its side files to "<path>.damaged-<UTC time>" (with "-2", "-3"
// ... when taken). The side files go first, so that a new record never meets the old one's log.
// The record itself moves only while it is still the file that was checked.
Aside MoveAside(const std::string& path, const FileId* checked) {
  const std::string base = path + ".damaged-" + UtcStamp();
  std::string aside = base;
  for (int n = 2;; ++n) {
    bool taken = Exists(aside);
    for (const char* side : kSideFiles) taken = taken || Exists(aside + side);
    if (!taken) break;
    aside = base + "-" + std::to_string(n);
  }
  if (checked) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0 || !(FileId{st.st_dev, st.st_ino} == *checked))
      return {"", EAGAIN};
  }
  for (const char* side : kSideFiles) {
    if (!Exists(path + side)) continue;
    if (const int error = RenameNoReplace(path + side, aside + side)) return {"", error};
  }
  if (Exists(path)) {
    if (const int error = RenameNoReplace(path, aside)) return {"", error};
  }
  return {aside, 0};
}

// Whether the file begins as every SQLite database does. Looked at before SQLite opens it, so
// that the log files beside a file that is no database are not touched either.
bool LooksLikeADatabase(const std::string& path, off_t size) {
  if (size == 0) return true;  // a new record, not written yet
  if (size < 100) return false;
  const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
  if (fd < 0) return true;  // SQLite will say why it cannot be read
  char header[16];
  const ssize_t got = read(fd, header, sizeof header);
  close(fd);
  return got == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0;
}

enum class Verdict { Ours, Empty, Damaged, Newer, Failed };

struct Check {
  Verdict verdict = Verdict::Failed;
  Message why;  // for Damaged: in plain words; for Failed: the reason
  int version = 0;
};

// Reads the file as SQLite sees it, writing nothing: not even the checkpoint SQLite otherwise
// makes when the last connection closes.
Check CheckRecord(Database& db, const std::string& path) {
  sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  Check check;
  try {
    const std::int64_t application = db.Int("PRAGMA application_id");
    const std::int64_t version = db.Int("PRAGMA user_version");
    const std::int64_t objects = db.Int("SELECT count(*) FROM sqlite_schema");
    check.version = static_cast<int>(version);
    if (application == 0 && version == 0 && objects == 0) {
      check.verdict = Verdict::Empty;
    } else if (application != kRecordApplicationId) {
      check.verdict = Verdict::Damaged;
      check.why = MessageId::ReasonOtherProgram;
    } else if (version > kRecordVersion) {
      check.verdict = Verdict::Newer;
    } else if (!HasRecordTables(db, static_cast<int>(version))) {
      check.verdict = Verdict::Damaged;
      check.why = MessageId::ReasonTablesMissing;
    } else if (db.Text("PRAGMA quick_check") != "ok") {
      check.verdict = Verdict::Damaged;
      check.why = MessageId::ReasonItIsDamaged;
    } else {
      check.verdict = Verdict::Ours;
    }
  } catch (const SqlFailure& failure) {
    if (failure.Primary() == SQLITE_NOTADB) {
      check.verdict = Verdict::Damaged;
      check.why = MessageId::ReasonNotADatabase;
    } else if (failure.Primary() == SQLITE_CORRUPT) {
      check.verdict = Verdict::Damaged;
      check.why = MessageId::ReasonItIsDamaged;
    } else {
      check.verdict = Verdict::Failed;
      check.why = SqlReason(failure, path);
    }
  }
  return check;
}

std::string JournalFor(const std::string& folder, JournalChoice choice) {
  if (choice == JournalChoice::WriteAheadLog) return "wal";
  if (choice == JournalChoice::RollbackJournal) return "delete";
  struct statfs fs;
  if (statfs(folder.c_str(), &fs) != 0) return "wal";
  return WriteAheadLogWorksOn(static_cast<long>(fs.f_type)) ? "wal" : "delete";
}

// Journal, durability and the tables of this version. Two copies starting together on an old
// or empty file both migrate; the second finds the first one's work done inside its own
// transaction. A file already up to date takes no write lock here.
std::string MakeReady(Database& db, const std::string& journal, int version) {
  std::string mode = db.Text("PRAGMA journal_mode");
  if (mode != journal) mode = db.Text(("PRAGMA journal_mode = " + journal).c_str());
  if (mode != "wal" && mode != "delete") mode = db.Text("PRAGMA journal_mode = DELETE");
  db.Exec("PRAGMA synchronous = FULL");
  db.Exec("PRAGMA foreign_keys = ON");
  if (version < kRecordVersion) {
    Transaction transaction(db);
    version = static_cast<int>(db.Int("PRAGMA user_version"));
    if (version < kRecordVersion) MigrateRecord(db, version, kRecordVersion);
    transaction.Commit();
  }
  sqlite3_db_config(db.Handle(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
  return mode;
}

OpenedRecord Off(const Message& message) {
  OpenedRecord off;
  off.message = message;
  return off;
}

}  // namespace

bool WriteAheadLogWorksOn(long type) {
  switch (static_cast<std::uint32_t>(type)) {
    case 0x6969:      // NFS
    case 0x517B:      // SMB
    case 0xFF534D42:  // CIFS
    case 0xFE534D42:  // SMB2
    case 0x65735546:  // FUSE (sshfs and the like)
    case 0x564C:      // NCP
    case 0x73757245:  // Coda
    case 0x5346414F:  // AFS
    case 0x6B414653:  // kAFS
    case 0x01021997:  // 9P
    case 0x00C36400:  // Ceph
    case 0x0BD00BD0:  // Lustre
    case 0x47504653:  // GPFS
    case 0x786F4256:  // VirtualBox shared folders
      return false;
    default:
      return true;
  }
}

OpenedRecord OpenRecord(const std::string& path, const OpenOptions& options) {
  if (path.empty()) return Off(NotRecordedText(MessageId::ReasonNoHome));
  const std::string folder = FolderOf(path);
  std::string failedAt;
  if (const int error = MakeFolder(folder, failedAt))
    return Off(NotRecordedText(ErrnoReason(error, failedAt)));

  Message movedAside;  // the message about a file moved aside
  // Off for this run: the reason, after the news of a file moved aside on the way.
  const auto off = [&](const Message& reason) {
    return Off(
        movedAside.Empty()
            ? NotRecordedText(reason)
            : Message(MessageId::Paragraphs).Nested(movedAside).Nested(NotRecordedText(reason)));
  };
  for (int attempt = 0; attempt < 3; ++attempt) {
    struct stat st;
    if (stat(path.c_str(), &st) != 0) {
      if (errno != ENOENT) return off(ErrnoReason(errno, path));
      // A log without its record would be read into the new one: it goes aside first.
      bool strays = false;
      for (const char* side : kSideFiles) strays = strays || Exists(path + side);
      if (strays) {
        const Aside aside = MoveAside(path, nullptr);
        if (aside.error) return off(ErrnoReason(aside.error, path));
        movedAside = MovedAsideText(path, aside.path, MessageId::ReasonOnlyLogFiles);
      }
      const int fd = open(path.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600);
      if (fd < 0 && errno != EEXIST) return off(ErrnoReason(errno, path));
      if (fd >= 0) close(fd);
      continue;  // made now, or by another copy meanwhile: look again
    }
    if (S_ISDIR(st.st_mode)) return off(Message(MessageId::ReasonIsFolder).Text(path));
    if (!S_ISREG(st.st_mode)) return off(Message(MessageId::ReasonNotPlainFile).Text(path));
    // Names are the players' own: the record and its logs are for its owner's eyes only.
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
      struct stat own;
      const std::string file = path + suffix;
      if (lstat(file.c_str(), &own) == 0 && S_ISREG(own.st_mode) && own.st_uid == geteuid() &&
          (own.st_mode & 077) != 0)
        chmod(file.c_str(), 0600);
    }
    // SQLite would open a file it may not write read-only, and say so only at the first write.
    if (access(path.c_str(), R_OK | W_OK) != 0) {
      if (errno == EACCES || errno == EPERM)
        return off(Message(MessageId::ReasonNoChange).Text(path));
      return off(ErrnoReason(errno, path));
    }
    const FileId checked{st.st_dev, st.st_ino};

    Check check;
    OpenedRecord opened;
    if (!LooksLikeADatabase(path, st.st_size)) {
      check.verdict = Verdict::Damaged;
      check.why = MessageId::ReasonNotADatabase;
    } else {
      try {
        opened.db = Database(path, SQLITE_OPEN_READWRITE);
        sqlite3_busy_timeout(opened.db.Handle(), options.busyTimeoutMs);
        check = CheckRecord(opened.db, path);
      } catch (const SqlFailure& failure) {
        return off(SqlReason(failure, path));
      }
    }

    switch (check.verdict) {
      case Verdict::Failed:
        return off(check.why);
      case Verdict::Newer:
        return off(Message(MessageId::ReasonNewerVersion).Text(path));
      case Verdict::Damaged: {
        opened.db = Database();
        const Aside aside = MoveAside(path, &checked);
        if (aside.error == EAGAIN) continue;  // another copy moved it already
        if (aside.error)
          return off(Message(MessageId::ReasonNotMovedAside)
                         .Text(path)
                         .Nested(check.why)
                         .Nested(ErrnoReason(aside.error, path)));
        movedAside = MovedAsideText(path, aside.path, check.why);
        continue;
      }
      case Verdict::Ours:
      case Verdict::Empty:
        try {
          opened.journal = MakeReady(opened.db, JournalFor(folder, options.journal), check.version);
        } catch (const SqlFailure& failure) {
          return off(SqlReason(failure, path));
        }
        opened.message = movedAside;
        return opened;
    }
  }
  return off(Message(MessageId::ReasonKeptChanging).Text(path));
}
