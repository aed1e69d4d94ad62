#include "tools/farkle-sim/Workers.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <new>
#include <type_traits>
#include <vector>

#if !defined(_WIN32)
#include <poll.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>
#define FARKLE_SIM_FORKS 1
#else
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#endif

namespace {

double Now() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// What a worker sends: its games done so far, and at the end its totals. Smaller than the pipe's
// atomic write size, so packets never interleave or tear.
struct Packet {
  std::int32_t final = 0;
  long long done = 0;
  TournamentTotals totals;
};
static_assert(std::is_trivially_copyable_v<Packet>);
static_assert(sizeof(Packet) <= 512);

// Calls report(done) every so often while the games are played, and once at the end.
TournamentTotals PlayReporting(const TournamentOptions& options,
                               const std::function<void(long long)>& report) {
  long long done = 0;
  double last = Now();
  TournamentTotals totals = RunTournament(options, [&](const GameRecord&) {
    ++done;
    if (done % 8 == 0 && Now() - last >= 0.1) {
      last = Now();
      report(done);
    }
  });
  report(done);
  return totals;
}

#if FARKLE_SIM_FORKS

bool WriteAll(int fd, const void* data, std::size_t size) {
  const char* p = static_cast<const char*>(data);
  while (size > 0) {
    const ssize_t n = write(fd, p, size);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    p += n;
    size -= static_cast<std::size_t>(n);
  }
  return true;
}

struct Worker {
  pid_t pid = -1;
  int fd = -1;
  long long done = 0;
  bool reported = false;
  TournamentTotals totals;
  std::vector<char> pending;
};

// The games of a run are handed out in chunks from a counter all workers share, so that a worker
// on a slower or busier processor takes fewer of them and none is left idle while another still
// plays its half. Every game is seeded by its index and the totals are sums, so the results are
// the same whoever plays which game.
constexpr long long kChunk = 32;
static_assert(std::atomic<long long>::is_always_lock_free);

[[noreturn]] void WorkerMain(const TournamentOptions& options, std::atomic<long long>& next,
                             int fd) {
  Packet packet;
  const long long end = options.first + options.games;
  for (;;) {
    const long long first = next.fetch_add(kChunk);
    if (first >= end) break;
    TournamentOptions chunk = options;
    chunk.first = first;
    chunk.games = std::min(kChunk, end - first);
    const long long before = packet.done;
    packet.totals.Add(PlayReporting(chunk, [&](long long done) {
      packet.done = before + done;
      WriteAll(fd, &packet, sizeof packet);
    }));
  }
  packet.final = 1;
  const bool sent = WriteAll(fd, &packet, sizeof packet);
  close(fd);
  _exit(sent ? 0 : 3);
}

// Starts the workers, each with a pipe back; stops at the first that cannot be started.
std::vector<Worker> StartWorkers(const TournamentOptions& options, int count,
                                 std::atomic<long long>& next, std::string& error) {
  std::vector<Worker> workers;
  std::fflush(nullptr);  // nothing buffered is written twice
  for (int w = 0; w < count; ++w) {
    int ends[2];
    if (pipe(ends) != 0) {
      error = std::string("cannot make a pipe for a worker: ") + std::strerror(errno);
      break;
    }
    const pid_t pid = fork();
    if (pid == 0) {
      close(ends[0]);
      for (const Worker& other : workers) close(other.fd);
      WorkerMain(options, next, ends[1]);
    }
    close(ends[1]);
    if (pid < 0) {
      close(ends[0]);
      error = std::string("cannot start a worker: ") + std::strerror(errno);
      break;
    }
    Worker worker;
    worker.pid = pid;
    worker.fd = ends[0];
    workers.push_back(std::move(worker));
  }
  return workers;
}

// Reads what a worker has sent; false once its pipe is closed.
bool ReadPackets(Worker& w) {
  char buffer[4096];
  const ssize_t n = read(w.fd, buffer, sizeof buffer);
  if (n < 0 && errno == EINTR) return true;
  if (n <= 0) {
    close(w.fd);
    w.fd = -1;
    return false;
  }
  w.pending.insert(w.pending.end(), buffer, buffer + n);
  while (w.pending.size() >= sizeof(Packet)) {
    Packet packet;
    std::memcpy(&packet, w.pending.data(), sizeof packet);
    w.pending.erase(w.pending.begin(), w.pending.begin() + sizeof packet);
    w.done = packet.done;
    if (packet.final) {
      w.totals = packet.totals;
      w.reported = true;
    }
  }
  return true;
}

// Listens to the workers until every pipe is closed, telling the progress as it comes.
void Listen(std::vector<Worker>& workers, const std::function<void(long long)>& progress) {
  std::size_t open = workers.size();
  while (open > 0) {
    std::vector<pollfd> fds;
    for (const Worker& w : workers) fds.push_back({w.fd, POLLIN, 0});
    if (poll(fds.data(), fds.size(), 250) < 0 && errno != EINTR) break;
    for (std::size_t i = 0; i < workers.size(); ++i) {
      Worker& w = workers[i];
      if (w.fd < 0 || !(fds[i].revents & (POLLIN | POLLHUP | POLLERR))) continue;
      if (!ReadPackets(w)) --open;
    }
    long long done = 0;
    for (const Worker& w : workers) done += w.done;
    if (progress) progress(done);
  }
}

// Waits for every worker and adds up the totals of those that reported; false, with the first
// failure, unless all did.
bool Reap(std::vector<Worker>& workers, TournamentTotals& totals, std::string& error) {
  bool allReported = error.empty();
  for (Worker& w : workers) {
    if (w.fd >= 0) close(w.fd);
    int status = 0;
    while (waitpid(w.pid, &status, 0) < 0 && errno == EINTR) {
    }
    const bool ok = w.reported && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (ok) totals.Add(w.totals);
    if (!ok && allReported) {
      allReported = false;
      error = WIFSIGNALED(status) ? "a worker died of signal " + std::to_string(WTERMSIG(status))
                                  : "a worker ended without its results";
    }
  }
  return allReported;
}

bool RunForked(const TournamentOptions& options, int count,
               const std::function<void(long long)>& progress, TournamentTotals& totals,
               std::string& error) {
  void* shared = mmap(nullptr, sizeof(std::atomic<long long>), PROT_READ | PROT_WRITE,
                      MAP_SHARED | MAP_ANONYMOUS, -1, 0);
  if (shared == MAP_FAILED) {
    error = std::string("cannot share the game counter with the workers: ") + std::strerror(errno);
    return false;
  }
  auto* next = new (shared) std::atomic<long long>(options.first);
  std::vector<Worker> workers = StartWorkers(options, count, *next, error);
  Listen(workers, progress);
  munmap(shared, sizeof(std::atomic<long long>));
  return Reap(workers, totals, error);
}

#endif

}  // namespace

bool RunOnWorkers(const TournamentOptions& options, int workers,
                  const std::function<void(long long done)>& progress, TournamentTotals& totals,
                  std::string& error) {
  totals = TournamentTotals{};
#if FARKLE_SIM_FORKS
  if (workers > 1 && options.games > 1) {
    return RunForked(options, static_cast<int>(std::min<long long>(workers, options.games)),
                     progress, totals, error);
  }
#endif
  // One worker (or no processes to fork on this system): the games are played here.
  totals = PlayReporting(options, [&](long long done) {
    if (progress) progress(done);
  });
  return true;
}

ProgressBar::ProgressBar(long long total)
    : total_(total), shown_(isatty(fileno(stderr)) != 0), start_(Now()) {}

ProgressBar::~ProgressBar() {
  if (shown_ && lastDrawn_ >= 0) std::fputs("\r\033[K", stderr);
}

void ProgressBar::Update(long long done) {
  if (!shown_) return;
  const double now = Now();
  if (lastDrawn_ >= 0 && now - lastDrawn_ < 0.2 && done < total_) return;
  lastDrawn_ = now;
  const double elapsed = now - start_;
  const double rate = elapsed > 0 ? done / elapsed : 0;
  const double left = rate > 0 ? (total_ - done) / rate : 0;
  constexpr int kWidth = 30;
  const int filled = total_ > 0 ? static_cast<int>(kWidth * done / total_) : kWidth;
  char bar[kWidth + 1];
  for (int i = 0; i < kWidth; ++i) bar[i] = i < filled ? '#' : '-';
  bar[kWidth] = 0;
  std::fprintf(stderr, "\r[%s] %3d%%  %lld/%lld games  %.0f games/s  %.0f s left\033[K", bar,
               total_ > 0 ? static_cast<int>(100 * done / total_) : 100, done, total_, rate, left);
  std::fflush(stderr);
}
