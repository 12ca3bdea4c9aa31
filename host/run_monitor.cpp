// The engine runs on a worker thread; the main thread polls the runtime log
// and the progress file about every 100 ms and handles Ctrl-C.
#include "run_monitor.h"

#include "display_text.h"
#include "zorva.h"

#include <pthread.h>
#include <signal.h>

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

extern "C" void on_interrupt(int) { g_interrupted = 1; }

// The first Ctrl-C only sets the flag; SA_RESETHAND gives the next one its
// default action, which ends the process.
void catch_first_interrupt() {
  g_interrupted = 0;
  struct sigaction action {};
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGINT, &action, nullptr);
}

void restore_default_interrupt() {
  struct sigaction action {};
  action.sa_handler = SIG_DFL;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
}

void request_stop(const fs::path& stop) {
  std::ofstream file(stop, std::ios::binary | std::ios::trunc);
  if (file) file << "1\n";
  if (file) file.close();
  if (file)
    std::fputs("stop requested; waiting for the engine to finish the current step\n", stderr);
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

  catch_first_interrupt();
  // The worker (and the threads the engine starts from it) never takes the
  // signal: Ctrl-C always reaches the main thread, and no engine system call
  // is interrupted by it.
  sigset_t interrupt_only;
  sigset_t previous;
  sigemptyset(&interrupt_only);
  sigaddset(&interrupt_only, SIGINT);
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
  return status;
}

} // namespace zorva_host
