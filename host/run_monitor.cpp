// The engine runs on a worker thread; the main thread polls the runtime log
// and the progress file about every 100 ms and handles Ctrl-C, SIGTERM and
// SIGHUP (those the caller did not set to be ignored). A failure of the main thread (an allocation, say) never leaves the
// worker running unjoined: the engine is asked to stop and waited for.
#include "run_monitor.h"

#include "display_text.h"
#include "unique_fd.h"
#include "whole_file.h"
#include "zorva.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>

#include <array>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <exception>
#include <iterator>
#include <mutex>
#include <new>

namespace zorva_host {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

// The engine's stack: the run's own size, whatever stack limit (ulimit -s)
// the process was given, which sets only the main thread's stack and the
// default of other threads.
constexpr std::size_t kEngineStackBytes = std::size_t(8) << 20;

// The engine's thread: a POSIX thread with a stack of kEngineStackBytes
// that runs the run's body once.
class EngineThread {
 public:
  // Starts BODY (kept by the caller until join); 0, or the system's error
  // number when the thread cannot be started.
  template <class Body>
  int start(Body& body) {
    pthread_attr_t attributes;
    int error = pthread_attr_init(&attributes);
    if (error != 0) return error;
    error = pthread_attr_setstacksize(&attributes, kEngineStackBytes);
    if (error == 0)
      error = pthread_create(&id_, &attributes, [](void* b) -> void* {
        (*static_cast<Body*>(b))();
        return nullptr;
      }, &body);
    pthread_attr_destroy(&attributes);
    started_ = error == 0;
    return error;
  }
  bool joinable() const { return started_; }
  void join() {
    if (!started_) return;
    pthread_join(id_, nullptr);
    started_ = false;
  }

 private:
  pthread_t id_{};
  bool started_ = false;
};

// The runtime log, for the line a second Ctrl-C or SIGTERM writes: its name
// in the run folder held open by g_run_folder, set before the handlers are
// installed, read only inside them.
int g_run_folder = -1;
char g_runtime_log[4096];

constexpr char kInterruptedLine[] =
    " *** RUN INTERRUPTED BY A SECOND CTRL-C: THE REPORTS OF THIS RUN MAY BE INCOMPLETE ***\n";
constexpr char kInterruptedNote[] = "zorva: interrupted; the reports of this run may be incomplete\n";
constexpr char kTerminatedLine[] =
    " *** RUN INTERRUPTED BY SIGTERM: THE REPORTS OF THIS RUN MAY BE INCOMPLETE ***\n";
constexpr char kTerminatedNote[] = "zorva: terminated (SIGTERM); the reports of this run may be incomplete\n";
constexpr char kHangupLine[] = " *** RUN INTERRUPTED BY SIGHUP: THE REPORTS OF THIS RUN MAY BE INCOMPLETE ***\n";
constexpr char kHangupNote[] = "zorva: hung up (SIGHUP); the reports of this run may be incomplete\n";

// Appends the marker line (N characters, its line end included) to the
// runtime log, on a line of its own; a link where the log belongs is not
// followed. Only async-signal-safe calls and no allocation: it runs inside
// the signal handlers and after the host's storage failed.
void write_marker_line(const char* line, std::size_t n) {
  const int fd = ::openat(g_run_folder, g_runtime_log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
  if (fd < 0) return;
  char last = '\n';
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    const int reader = ::openat(g_run_folder, g_runtime_log, O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (reader >= 0) {
      if (::pread(reader, &last, 1, info.st_size - 1) != 1) last = '\n';
      ::close(reader);
    }
  }
  if (last != '\n') (void)!::write(fd, "\n", 1);
  (void)!::write(fd, line, n);
  ::close(fd);
}

// Marks the cut in the runtime log, says so on stderr and ends the program
// with the signal's default action (the shell's code 128 + the signal).
void end_by_signal(int signal_number, const char* line, std::size_t line_length, const char* note,
                   std::size_t note_length) {
  write_marker_line(line, line_length);
  (void)!::write(STDERR_FILENO, note, note_length);
  ::signal(signal_number, SIG_DFL);
  ::raise(signal_number);  // delivered when the handler returns
}

// The first Ctrl-C only sets the flag: the main thread then writes the stop
// request. The second one says in the runtime log that the run was cut off
// and ends the program the way Ctrl-C ends any program.
extern "C" void on_interrupt(int) {
  const int saved_errno = errno;
  if (g_interrupted == 0) {
    g_interrupted = 1;
    errno = saved_errno;
    return;
  }
  end_by_signal(SIGINT, kInterruptedLine, sizeof kInterruptedLine - 1, kInterruptedNote, sizeof kInterruptedNote - 1);
  errno = saved_errno;
}

// SIGTERM (a timeout, a scheduler, a container stop) ends the run at once,
// as the second Ctrl-C does: there is no time left for a stop request.
extern "C" void on_terminate(int) {
  const int saved_errno = errno;
  end_by_signal(SIGTERM, kTerminatedLine, sizeof kTerminatedLine - 1, kTerminatedNote, sizeof kTerminatedNote - 1);
  errno = saved_errno;
}

// A closed terminal (SIGHUP) ends the run as SIGTERM does.
extern "C" void on_hangup(int) {
  const int saved_errno = errno;
  end_by_signal(SIGHUP, kHangupLine, sizeof kHangupLine - 1, kHangupNote, sizeof kHangupNote - 1);
  errno = saved_errno;
}

// The signals the host takes while a run goes on, and what each did before
// the host took it: a signal the caller set to be ignored (nohup, a shell's
// background job, trap '' HUP) stays ignored for the whole run, and every
// disposition is given back as it was found.
constexpr int kInterruptSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction g_previous_action[std::size(kInterruptSignals)];
bool g_caught[std::size(kInterruptSignals)] = {};

void catch_interrupts(const MonitoredFiles& files) {
  g_run_folder = files.folder;
  const char* path = files.runtime_log.c_str();
  const std::size_t length = std::min(std::strlen(path), sizeof g_runtime_log - 1);
  std::memcpy(g_runtime_log, path, length);
  g_runtime_log[length] = '\0';
  g_interrupted = 0;
  struct sigaction action {};
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (std::size_t k = 0; k < std::size(kInterruptSignals); ++k) {
    const int signal_number = kInterruptSignals[k];
    g_caught[k] = false;
    if (sigaction(signal_number, nullptr, &g_previous_action[k]) != 0) continue;
    const bool ignored = (g_previous_action[k].sa_flags & SA_SIGINFO) == 0 && g_previous_action[k].sa_handler == SIG_IGN;
    if (ignored) continue;
    action.sa_handler = signal_number == SIGINT ? on_interrupt : signal_number == SIGTERM ? on_terminate : on_hangup;
    g_caught[k] = sigaction(signal_number, &action, nullptr) == 0;
  }
}

// Gives every signal the host took back the disposition it had before.
void restore_interrupts() {
  for (std::size_t k = 0; k < std::size(kInterruptSignals); ++k) {
    if (!g_caught[k]) continue;
    sigaction(kInterruptSignals[k], &g_previous_action[k], nullptr);
    g_caught[k] = false;
  }
}

// Writes the stop request; true when it is in the stop file, whose device
// and inode WRITTEN then holds. A request that cannot be written leaves the
// run going on, and the note says why.
bool request_stop(const MonitoredFiles& files, struct stat& written) {
  const bool ok = write_stop_text(files.folder, files.stop.c_str(), "1\n", &written);
  if (ok)
    std::fputs("stop requested; the engine stops at its next stop check (Ctrl-C again ends it at once, "
               "leaving incomplete reports)\n",
               stderr);
  else
    std::fprintf(stderr, "zorva: cannot write the stop request into '%s': %s; the run goes on (Ctrl-C again "
                 "ends it at once, leaving incomplete reports)\n",
                 files.shown(files.stop).c_str(), std::strerror(errno));
  std::fflush(stderr);
  return ok;
}

// Whether the stop file is still the file the request was written into and
// holds the request: then no stop check read it, for every check reads it
// again; otherwise the file changed under the run.
bool request_still_in_place(const MonitoredFiles& files, const struct stat& written) {
  struct stat now {};
  if (::fstatat(files.folder, files.stop.c_str(), &now, AT_SYMLINK_NOFOLLOW) != 0) return false;
  if (now.st_dev != written.st_dev || now.st_ino != written.st_ino || !S_ISREG(now.st_mode)) return false;
  std::string text;
  int error = 0;
  return read_whole_file(files.stop, text, error, files.folder) && text == "1\n";
}

// What the main thread was doing, for the message of its failure: the
// host's words and the runtime log's.
struct Activity {
  const char* host;
  const char* log;
};
constexpr Activity kStartingThread{"starting the engine's thread", "STARTING THE ENGINE'S THREAD"};
constexpr Activity kShowingLog{"showing the runtime log", "SHOWING THE RUNTIME LOG"};
constexpr Activity kShowingProgress{"showing the progress message", "SHOWING THE PROGRESS MESSAGE"};
constexpr Activity kWritingStop{"writing the stop request", "WRITING THE STOP REQUEST"};
constexpr Activity kWaiting{"waiting for the engine", "WAITING FOR THE ENGINE"};

// The host failed while the engine ran or just after it: the engine is
// asked to stop as Ctrl-C asks it (when it still runs), waited for, and the
// runtime log marked; stderr says what failed. No allocation here: this is
// also the path of a failed allocation.
void end_after_host_failure(EngineThread& worker, bool engine_ended, const MonitoredFiles& files, const Activity& doing, bool memory, const char* what,
                            MonitoredRun& run) {
  const bool stop_asked = !engine_ended && worker.joinable();
  if (memory)
    std::fprintf(stderr, "zorva: not enough memory while %s%s\n", doing.host,
                 stop_asked ? "; the run is asked to stop" : "");
  else
    std::fprintf(stderr, "zorva: unexpected failure while %s: %s%s\n", doing.host, what,
                 stop_asked ? "; the run is asked to stop" : "");
  if (stop_asked && !write_stop_text(files.folder, files.stop.c_str(), "1\n"))
    std::fprintf(stderr, "zorva: cannot write the stop request into '%s/%s': %s\n", files.folder_path.c_str(),
                 files.stop.c_str(), std::strerror(errno));
  worker.join();
  restore_interrupts();
  char line[256];
  const int n = std::snprintf(line, sizeof line, " *** HOST FAILURE: %s WHILE %s%s ***\n",
                              memory ? "NOT ENOUGH MEMORY" : "UNEXPECTED FAILURE", doing.log,
                              stop_asked ? "; THE RUN WAS ASKED TO STOP" : ", AFTER THE RUN ENDED");
  if (n > 0) write_marker_line(line, std::min(static_cast<std::size_t>(n), sizeof line - 1));
  // A stop request the run never met must not stop the next run.
  if (stop_asked) (void)write_stop_text(files.folder, files.stop.c_str(), "");
  run.host_exit = memory ? kHostNoMemory : kHostFailed;
}

} // namespace

bool write_stop_text(int folder, const char* stop_name, const char* text, struct stat* written) noexcept {
  const int fd = ::openat(folder, stop_name, O_WRONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0644);
  if (fd < 0) return false;
  struct stat info {};
  bool ok = ::fstat(fd, &info) == 0;
  if (ok && (!S_ISREG(info.st_mode) || info.st_nlink != 1)) {
    errno = EPERM;
    ok = false;
  }
  if (ok) ok = ::ftruncate(fd, 0) == 0;
  std::size_t left = std::strlen(text);
  while (ok && left > 0) {
    const ssize_t n = ::write(fd, text, left);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      ok = false;
      break;
    }
    text += n;
    left -= static_cast<std::size_t>(n);
  }
  const int saved = errno;
  if (::close(fd) != 0 && ok) return false;
  errno = saved;
  if (ok && written) *written = info;
  return ok;
}

void LogTail::poll(std::FILE* out) {
  if (display_error_ != 0) return;
  const UniqueFd file(::openat(folder_, name_.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (!file.valid()) return;
  struct stat info {};
  if (::fstat(file.get(), &info) != 0 || info.st_size < 0) return;
  if (static_cast<std::uintmax_t>(info.st_size) < offset_) offset_ = 0;
  std::array<char, 8192> buffer;
  bool wrote = false;
  for (;;) {
    const ssize_t count = ::pread(file.get(), buffer.data(), buffer.size(), static_cast<off_t>(offset_));
    if (count < 0 && errno == EINTR) continue;
    if (count <= 0) break;
    std::fwrite(buffer.data(), 1, static_cast<std::size_t>(count), out);
    offset_ += static_cast<std::uintmax_t>(count);
    at_line_start_ = buffer[static_cast<std::size_t>(count) - 1] == '\n';
    wrote = true;
  }
  if (wrote && (std::fflush(out) != 0 || std::ferror(out))) display_error_ = errno != 0 ? errno : EIO;
}

void ProgressWatch::poll(std::FILE* out) {
  if (display_error_ != 0) return;
  std::string raw;
  int error = 0;
  if (!read_whole_file(name_, raw, error, folder_)) return;
  std::string line = progress_line(raw);
  // The engine rewrites the file from its beginning; an empty text is a
  // message being replaced, not a message of its own.
  if (line.empty() || line == shown_) return;
  std::fprintf(out, "progress: %s\n", line.c_str());
  if (std::fflush(out) != 0 || std::ferror(out)) display_error_ = errno != 0 ? errno : EIO;
  shown_ = std::move(line);
}

MonitoredRun run_engine_monitored(const MonitoredFiles& files) noexcept {
  MonitoredRun run;
  std::mutex mutex;
  std::condition_variable finished_cv;
  bool finished = false;
  int status = 0;

  catch_interrupts(files);
  // The worker (and the threads the engine starts from it) never takes the
  // signals: Ctrl-C, SIGTERM and SIGHUP always reach the main thread, and no
  // engine system call is interrupted by them.
  sigset_t interrupt_only;
  sigset_t previous;
  sigemptyset(&interrupt_only);
  sigaddset(&interrupt_only, SIGINT);
  sigaddset(&interrupt_only, SIGTERM);
  sigaddset(&interrupt_only, SIGHUP);
  pthread_sigmask(SIG_BLOCK, &interrupt_only, &previous);
  EngineThread worker;
  auto body = [&] {
    const int result = IZORVA(ZORVA_REQUEST_CODE);
    {
      const std::lock_guard<std::mutex> lock(mutex);
      status = result;
      finished = true;
    }
    finished_cv.notify_one();
  };
  if (const int error = worker.start(body); error != 0) {
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    restore_interrupts();
    std::fprintf(stderr, "zorva: cannot start the engine's thread: %s\n", std::strerror(error));
    run.host_exit = error == ENOMEM ? kHostNoMemory : kThreadStartFailed;
    return run;
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);

  // What the main thread does from here may fail (its allocations above
  // all); whatever fails, the worker is joined before the function returns.
  const Activity* doing = &kShowingLog;
  bool done = false;
  try {
    LogTail log(files.folder, files.runtime_log);
    ProgressWatch progress(files.folder, files.progress);
    bool stop_tried = false;    // Ctrl-C was taken
    bool stop_written = false;  // and its request is in the stop file
    struct stat written {};
    bool display_noted = false;
    // A display that is gone (a closed pipe or terminal) ends the display
    // only: the run goes on to its end and its own status.
    const auto note_display_gone = [&] {
      if (log.display_error() == 0 || display_noted) return;
      display_noted = true;
      std::fprintf(stderr, "zorva: the standard output cannot be written (%s); the runtime log is no longer "
                   "shown, the run goes on\n", std::strerror(log.display_error()));
    };
    for (;;) {
      doing = &kWaiting;
      {
        std::unique_lock<std::mutex> lock(mutex);
        done = finished_cv.wait_for(lock, std::chrono::milliseconds(100), [&] { return finished; });
      }
      if (g_interrupted && !stop_tried && !done) {
        doing = &kWritingStop;
        stop_written = request_stop(files, written);
        stop_tried = true;
      }
      doing = &kShowingProgress;
      progress.poll(stderr);
      doing = &kShowingLog;
      log.poll(stdout);
      note_display_gone();
      if (done) break;
    }
    worker.join();
    restore_interrupts();
    run.status = status;
    run.engine_ended = true;

    log.poll(stdout);
    note_display_gone();
    if (!log.at_line_start() && log.display_error() == 0) {
      std::fputc('\n', stdout);
      std::fflush(stdout);
    }
    // A stop request that the run never met is cleared, so that it cannot be
    // taken for this run's outcome or stop the next run. It came after the
    // last stop check when it is still in the file it was written into (every
    // check reads the file again); else the file changed under the run.
    if (stop_written) {
      if (status != ZORVA_STATUS_STOPPED_BY_USER) {
        if (request_still_in_place(files, written))
          std::fprintf(stderr,
                       "zorva: the stop request came after the last stop check of the run; the run went on to "
                       "its end\n");
        else
          std::fprintf(stderr,
                       "zorva: the stop request was not seen: the stop file '%s' was changed during the run; the "
                       "run went on to its end\n",
                       files.shown(files.stop).c_str());
      }
      if (!write_stop_text(files.folder, files.stop.c_str(), ""))
        std::fprintf(stderr, "zorva: cannot clear the stop request in '%s': %s\n", files.shown(files.stop).c_str(),
                     std::strerror(errno));
      std::fflush(stderr);
    }
  } catch (const std::bad_alloc&) {
    end_after_host_failure(worker, done, files, *doing, true, "", run);
  } catch (const std::exception& e) {
    end_after_host_failure(worker, done, files, *doing, false, e.what(), run);
  } catch (...) {
    end_after_host_failure(worker, done, files, *doing, false, "an exception of unknown type", run);
  }
  // The worker is joined by now: its words are read without the lock.
  if (!run.engine_ended && !worker.joinable()) {
    run.status = status;
    run.engine_ended = finished;
  }
  return run;
}

} // namespace zorva_host
