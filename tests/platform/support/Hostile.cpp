/*
 * Test helpers that make the machine hostile. Each body runs in a forked child under a wall-clock
 * limit, and OutputWithin carries the child's report back over a pipe. A tmpfs is mounted on a
 * fresh temporary folder and unmounted by the destructor; FillUp writes into it until one more
 * byte fails. The last helpers drop root's file capabilities and look up the ids of the nobody
 * user.
 */
#include "Hostile.h"

#include <linux/capability.h>
#include <pwd.h>
#include <signal.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

int ExitCodeWithin(int seconds, const std::function<int()>& body) {
  const pid_t child = fork();
  // The child's exit status is body's result, so only its low 8 bits reach the parent; _exit skips
  // the atexit handlers and stream flushes inherited from the test process.
  if (child == 0) _exit(body());
  if (child < 0) return -2;
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
  int status = 0;
  for (;;) {
    // Polls every 10 ms instead of blocking, so the deadline can be checked; a limit of 30 s
    // allows about 3000 polls.
    const pid_t done = waitpid(child, &status, WNOHANG);
    if (done == child) break;
    if (std::chrono::steady_clock::now() > deadline) {
      kill(child, SIGKILL);
      // Reaps the killed child so no zombie is left behind.
      waitpid(child, &status, 0);
      return -1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  // A child ended by a signal reports -2, the same as a failed fork.
  return WIFEXITED(status) ? WEXITSTATUS(status) : -2;
}

std::optional<QByteArray> OutputWithin(int seconds, const std::function<QByteArray()>& body) {
  int fds[2];
  if (pipe(fds) != 0) return std::nullopt;
  // Reports are short: they fit into the pipe while the parent waits for the child.
  const int code = ExitCodeWithin(seconds, [&] {
    // The child closes its copy of the read end; only the write end is used there.
    close(fds[0]);
    const QByteArray report = body();
    qsizetype at = 0;
    while (at < report.size()) {
      const ssize_t n = write(fds[1], report.constData() + at, size_t(report.size() - at));
      // A failed write gives exit code 4, which the parent turns into no result.
      if (n <= 0) return 4;
      at += n;
    }
    return 0;
  });
  // The parent closes its write end, so read() below reaches end of file once the child's copy is
  // gone with the child.
  close(fds[1]);
  QByteArray report;
  char buffer[4096];
  for (ssize_t n; (n = read(fds[0], buffer, sizeof buffer)) > 0;) report.append(buffer, n);
  close(fds[0]);
  // A hang (-1), a death (-2) and a failed write (4) all give nullopt, even though the bytes were
  // read.
  if (code != 0) return std::nullopt;
  return report;
}

bool MakeFifo(const QString& path) {
  return mkfifo(QFile::encodeName(path).constData(), 0600) == 0;
}

ScratchTmpfs::ScratchTmpfs(int kilobytes) {
  // mkdtemp replaces XXXXXX with a unique suffix in place, so pattern then holds the new folder's
  // name.
  QByteArray pattern = QFile::encodeName(QDir::tempPath() + "/scratch-tmpfs-XXXXXX");
  if (!mkdtemp(pattern.data())) {
    why_ = QString::fromLocal8Bit(std::strerror(errno));
    return;
  }
  path_ = QFile::decodeName(pattern);
  // For example, 512 kilobytes gives the options "size=512k,mode=0755".
  const QByteArray options = "size=" + QByteArray::number(kilobytes) + "k,mode=0755";
  if (mount("tmpfs", pattern.constData(), "tmpfs", MS_NOSUID | MS_NODEV, options.constData()) !=
      0) {
    why_ = QStringLiteral("mounting a %1 KB tmpfs needs root (%2)")
               .arg(kilobytes)
               .arg(QString::fromLocal8Bit(std::strerror(errno)));
    rmdir(pattern.constData());
    return;
  }
  // Only reached when the mount succeeded; Ok() stays false on both early returns, with Why()
  // holding the reason.
  mounted_ = true;
}

ScratchTmpfs::~ScratchTmpfs() {
  if (path_.isEmpty()) return;
  const QByteArray name = QFile::encodeName(path_);
  // A plain unmount fails while something still has the tmpfs open; the lazy detach then takes it
  // out of the tree at once so rmdir can follow.
  if (mounted_ && umount2(name.constData(), 0) != 0) umount2(name.constData(), MNT_DETACH);
  rmdir(name.constData());
}

bool ScratchTmpfs::FillUp() const {
  QFile filler(path_ + "/filler");
  if (!filler.open(QIODevice::WriteOnly)) return false;
  const QByteArray block(4096, 'f');
  // Writes whole 4 KB blocks until one is written short or the flush fails.
  while (filler.write(block) == block.size() && filler.flush()) {
  }
  filler.close();
  // Whatever the last block left: fill it byte by byte.
  QFile rest(path_ + "/filler-rest");
  if (rest.open(QIODevice::WriteOnly)) {
    while (rest.write("r", 1) == 1 && rest.flush()) {
    }
  }
  QFile probe(path_ + "/probe");
  // The disk counts as full only when even one byte in a new file cannot be written; the probe
  // file is removed in either case.
  const bool full = !probe.open(QIODevice::WriteOnly) || probe.write("x", 1) != 1 || !probe.flush();
  probe.remove();
  return full;
}

bool DropFileOverrides() {
  // An effective user other than root returns true without touching any capability.
  if (geteuid() != 0) return true;
  // Version 3 of the header pairs with two data words of 32 capability bits each; pid 0 means the
  // calling process.
  __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct data[2] = {};
  if (syscall(SYS_capget, &header, data) != 0) return false;
  for (int cap : {CAP_DAC_OVERRIDE, CAP_DAC_READ_SEARCH, CAP_FOWNER}) {
    // cap / 32 picks the word and cap % 32 the bit, so a capability numbered 33 is bit 1 of
    // data[1].
    data[cap / 32].effective &= ~(1u << (cap % 32));
    data[cap / 32].permitted &= ~(1u << (cap % 32));
  }
  // Clearing permitted as well as effective means the process cannot raise these capabilities
  // again.
  return syscall(SYS_capset, &header, data) == 0;
}

uid_t OtherUserId() {
  const struct passwd* nobody = getpwnam("nobody");
  // Falls back to a fixed id when the system has no such user.
  return nobody ? nobody->pw_uid : 65534;
}
gid_t OtherGroupId() {
  const struct passwd* nobody = getpwnam("nobody");
  return nobody ? nobody->pw_gid : 65534;
}
