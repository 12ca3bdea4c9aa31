// The engine runs on a worker thread; the main thread polls the runtime log
// and the progress file about every 100 ms and handles Ctrl-C and SIGTERM.
#include "run_monitor.h"

#include "display_text.h"
#include "zorva.h"

#include <fcntl.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include <array>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <fstream>
#include <iterator>
#include <mutex>
#include <system_error>
#include <thread>

namespace fs = std::filesystem;

namespace zorva_host {

namespace {

volatile std::sig_atomic_t g_interrupted = 0;

// The runtime log, for the line a second Ctrl-C or SIGTERM writes: set
// before the handlers are installed, read only inside them.
char g_runtime_log[4096];

constexpr char kInterruptedLine[] =
    " *** RUN INTERRUPTED BY A SECOND CTRL-C: THE REPORTS OF THIS RUN MAY BE INCOMPLETE ***\n";
constexpr char kInterruptedNote[] = "zorva: interrupted; the reports of this run may be incomplete\n";
constexpr char kTerminatedLine[] =
    " *** RUN INTERRUPTED BY SIGTERM: THE REPORTS OF THIS RUN MAY BE INCOMPLETE ***\n";
constexpr char kTerminatedNote[] = "zorva: terminated (SIGTERM); the reports of this run may be incomplete\n";

// Appends the marker line (N characters, its line end included) to the
// runtime log, on a line of its own. Only async-signal-safe calls: it runs
// inside the signal handler.
void write_marker_line(const char* line, std::size_t n) {
  const int fd = ::open(g_runtime_log, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char last = '\n';
  struct stat info {};
  if (::fstat(fd, &info) == 0 && info.st_size > 0) {
    const int reader = ::open(g_runtime_log, O_RDONLY | O_CLOEXEC);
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

void catch_interrupts(const fs::path& runtime_log) {
  const std::string path = runtime_log.string();
  const std::size_t length = std::min(path.size(), sizeof g_runtime_log - 1);
  path.copy(g_runtime_log, length);
  g_runtime_log[length] = '\0';
  g_interrupted = 0;
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(SIGINT, &action, nullptr);
  action.sa_handler = on_terminate;
  sigaction(SIGTERM, &action, nullptr);
}

void restore_default_interrupt() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool write_stop_file(const fs::path& stop, const char* text) {
  std::ofstream file(stop, std::ios::binary | std::ios::trunc);
  if (file) file << text;
  if (file) file.close();
  return static_cast<bool>(file);
}

void request_stop(const fs::path& stop) {
  if (write_stop_file(stop, "1\n"))
    std::fputs("stop requested; the engine stops at its next stop check (Ctrl-C again ends it at once, "
               "leaving incomplete reports)\n",
               stderr);
  else
    std::fprintf(stderr, "zorva: cannot write the stop request into '%s'\n", stop.string().c_str());
  std::fflush(stderr);
}

} // namespace

void LogTail::poll(std::FILE* out) {
  std::ifstream file(path_, std::ios::binary);
  if (!file) return;
  file.seekg(0, std::ios::end);
  const std::streamoff size = file.tellg();
  if (size < 0) return;
  if (static_cast<std::uintmax_t>(size) < offset_) offset_ = 0;
  file.seekg(static_cast<std::streamoff>(offset_));
  std::array<char, 8192> buffer;
  bool wrote = false;
  while (file) {
    file.read(buffer.data(), buffer.size());
    const std::streamsize count = file.gcount();
    if (count <= 0) break;
    std::fwrite(buffer.data(), 1, static_cast<std::size_t>(count), out);
    offset_ += static_cast<std::uintmax_t>(count);
    at_line_start_ = buffer[static_cast<std::size_t>(count) - 1] == '\n';
    wrote = true;
  }
  if (wrote) std::fflush(out);
}

void ProgressWatch::poll(std::FILE* out) {
  std::ifstream file(path_, std::ios::binary);
  if (!file) return;
  const std::string raw((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::string line = progress_line(raw);
  // The engine rewrites the file from its beginning; an empty text is a
  // message being replaced, not a message of its own.
  if (line.empty() || line == shown_) return;
  std::fprintf(out, "progress: %s\n", line.c_str());
  std::fflush(out);
  shown_ = std::move(line);
}

int run_engine_monitored(const MonitoredFiles& files) {
  std::mutex mutex;
  std::condition_variable finished_cv;
  bool finished = false;
  int status = 0;

  catch_interrupts(files.runtime_log);
  // The worker (and the threads the engine starts from it) never takes the
  // signals: Ctrl-C and SIGTERM always reach the main thread, and no engine
  // system call is interrupted by them.
  sigset_t interrupt_only;
  sigset_t previous;
  sigemptyset(&interrupt_only);
  sigaddset(&interrupt_only, SIGINT);
  sigaddset(&interrupt_only, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &interrupt_only, &previous);
  std::thread worker;
  try {
    worker = std::thread([&] {
      const int result = IZORVA(ZORVA_REQUEST_CODE);
      {
        const std::lock_guard<std::mutex> lock(mutex);
        status = result;
        finished = true;
      }
      finished_cv.notify_one();
    });
  } catch (...) {
    pthread_sigmask(SIG_SETMASK, &previous, nullptr);
    restore_default_interrupt();
    throw;
  }
  pthread_sigmask(SIG_SETMASK, &previous, nullptr);

  LogTail log(files.runtime_log);
  ProgressWatch progress(files.progress);
  bool stop_written = false;
  for (;;) {
    bool done = false;
    {
      std::unique_lock<std::mutex> lock(mutex);
      done = finished_cv.wait_for(lock, std::chrono::milliseconds(100), [&] { return finished; });
    }
    if (g_interrupted && !stop_written && !done) {
      request_stop(files.stop);
      stop_written = true;
    }
    progress.poll(stderr);
    log.poll(stdout);
    if (done) break;
  }
  worker.join();
  restore_default_interrupt();

  log.poll(stdout);
  if (!log.at_line_start()) {
    std::fputc('\n', stdout);
    std::fflush(stdout);
  }
  // A stop request that the run never met (it came after the last stop
  // check) is cleared, so that it cannot be taken for this run's outcome or
  // stop the next run.
  if (stop_written) {
    if (status != ZORVA_STATUS_STOPPED_BY_USER)
      std::fprintf(stderr,
                   "zorva: the stop request came after the last stop check of the run; the run went on to "
                   "its end\n");
    if (!write_stop_file(files.stop, ""))
      std::fprintf(stderr, "zorva: cannot clear the stop request in '%s'\n", files.stop.string().c_str());
    std::fflush(stderr);
  }
  return status;
}

} // namespace zorva_host
