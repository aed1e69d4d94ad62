/*
 * Marks live games with open-file-description locks on single bytes of "<record>.live", at the
 * game's id as offset: Hold and Release set and clear a write lock there, HeldElsewhere asks the
 * system whether another lock conflicts, and KeepRoom and GiveRoomBack fill or empty the same
 * file.
 */
#include "record/LiveMarks.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>

namespace {

// For game 42 the lock covers byte 42 alone: l_start 42 from the file's start, length 1.
struct flock ByteOf(std::int64_t game, short type) {
  struct flock lock {};
  lock.l_type = type;
  lock.l_whence = SEEK_SET;
  lock.l_start = static_cast<off_t>(game);
  lock.l_len = 1;
  return lock;
}

}  // namespace

LiveMarks::LiveMarks(const std::string& recordPath) {
  fd_ = open((recordPath + ".live").c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
}

LiveMarks::~LiveMarks() {
  if (fd_ >= 0) close(fd_);
}

bool LiveMarks::Hold(std::int64_t game) {
  if (fd_ < 0 || game <= 0) return false;
  struct flock lock = ByteOf(game, F_WRLCK);
  // An interrupted call is retried; any other failure, such as a lock held elsewhere, gives false.
  while (fcntl(fd_, F_OFD_SETLK, &lock) != 0) {
    if (errno != EINTR) return false;
  }
  return true;
}

void LiveMarks::Release(std::int64_t game) {
  if (fd_ < 0 || game <= 0) return;
  struct flock lock = ByteOf(game, F_UNLCK);
  fcntl(fd_, F_OFD_SETLK, &lock);
}

bool LiveMarks::HeldElsewhere(std::int64_t game) const {
  if (fd_ < 0) return true;
  struct flock lock = ByteOf(game, F_WRLCK);
  if (fcntl(fd_, F_OFD_GETLK, &lock) != 0) return true;
  return lock.l_type != F_UNLCK;
}

void LiveMarks::KeepRoom() {
  if (fd_ >= 0) posix_fallocate(fd_, 0, kRoomBytes);
}

void LiveMarks::GiveRoomBack() {
  if (fd_ >= 0 && ftruncate(fd_, 0) != 0) return;
}
