// A preload for the host tests: makes the Nth allocation of the program's
// main thread fail, counted from the start of main, so that a test can walk
// N over a whole run and see what the host does with each failure.
//
//   ZORVA_FAIL_ALLOC=N     the Nth allocation (malloc, operator new, new[])
//                          of the main thread fails: malloc returns null with
//                          ENOMEM, operator new throws std::bad_alloc
//   ZORVA_FAIL_ALLOC_COUNT=FILE
//                          at the end of the program the number of counted
//                          allocations is written to FILE (for choosing N)
//   ZORVA_FAIL_ALLOC_FROM=main|thread|join
//                          where the counting starts: when main is entered
//                          (the default; the runtime's own start-up is not
//                          walked), after the main thread's first
//                          pthread_create, or after its first pthread_join
//   ZORVA_FAIL_ALLOC_KIND=all|new
//                          what is counted: every allocation (the default)
//                          or operator new and new[] only
//   ZORVA_FAIL_THREAD=1    every pthread_create returns EAGAIN
//   ZORVA_FAIL_SETENV=NAME setenv of the variable NAME fails with ENOMEM
//                          (the system cannot grow the environment)
//   ZORVA_FAIL_STOP_REQUEST=1
//                          once the main thread has started a thread, its
//                          ftruncate calls fail with EIO: the host cannot
//                          write a stop request, and the engine runs on
//
// Only the main thread is counted: the engine's threads allocate as usual.
// An allocation made inside operator new's own call of malloc is counted
// once.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

using MallocFn = void* (*)(std::size_t);
using NewFn = void* (*)(std::size_t);
using MainFn = int (*)(int, char**, char**);
using StartFn = int (*)(MainFn, int, char**, void (*)(), void (*)(), void (*)(), void*);
using CreateFn = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
using JoinFn = int (*)(pthread_t, void**);

enum class From { MAIN, THREAD, JOIN };

MallocFn g_malloc = nullptr;
NewFn g_new = nullptr;
NewFn g_new_array = nullptr;
MainFn g_main = nullptr;
long g_fail_at = 0;       // 0: never
long g_count = 0;         // allocations of the main thread since main began
bool g_counting = false;
pid_t g_main_tid = 0;
int g_in_new = 0;         // inside operator new on the main thread
const char* g_count_file = nullptr;
From g_from = From::MAIN;
bool g_new_only = false;
bool g_thread_started = false;  // the main thread has started a thread

bool on_main_thread() { return g_counting && static_cast<pid_t>(::syscall(SYS_gettid)) == g_main_tid; }

// True when this allocation of the main thread is the one to fail.
bool fail_this_one(bool is_new) {
  if (!on_main_thread() || (g_new_only && !is_new)) return false;
  return ++g_count == g_fail_at;
}

// Starts the counting at a point of the main thread.
void start_counting_at(From point) {
  if (g_from == point && !g_counting && static_cast<pid_t>(::syscall(SYS_gettid)) == g_main_tid) g_counting = true;
}

void write_count() {
  if (!g_count_file) return;
  const int fd = ::open(g_count_file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char text[32];
  const int n = std::snprintf(text, sizeof text, "%ld\n", g_count);
  if (n > 0) (void)!::write(fd, text, static_cast<std::size_t>(n));
  ::close(fd);
}

int counted_main(int argc, char** argv, char** envp) {
  const char* at = std::getenv("ZORVA_FAIL_ALLOC");
  g_fail_at = at ? std::atol(at) : 0;
  g_count_file = std::getenv("ZORVA_FAIL_ALLOC_COUNT");
  const char* from = std::getenv("ZORVA_FAIL_ALLOC_FROM");
  g_from = from && std::strcmp(from, "thread") == 0 ? From::THREAD
           : from && std::strcmp(from, "join") == 0  ? From::JOIN
                                                     : From::MAIN;
  const char* kind = std::getenv("ZORVA_FAIL_ALLOC_KIND");
  g_new_only = kind && std::strcmp(kind, "new") == 0;
  g_main_tid = static_cast<pid_t>(::syscall(SYS_gettid));
  if (g_count_file) std::atexit(write_count);
  start_counting_at(From::MAIN);
  return g_main(argc, argv, envp);
}

void* next_symbol(const char* name) { return ::dlsym(RTLD_NEXT, name); }

} // namespace

extern "C" {

int __libc_start_main(MainFn main, int argc, char** argv, void (*init)(), void (*fini)(), void (*rtld_fini)(),
                      void* stack_end) {
  const auto start = reinterpret_cast<StartFn>(next_symbol("__libc_start_main"));
  g_main = main;
  return start(counted_main, argc, argv, init, fini, rtld_fini, stack_end);
}

void* malloc(std::size_t size) {
  if (!g_malloc) g_malloc = reinterpret_cast<MallocFn>(next_symbol("malloc"));
  if (g_in_new == 0 && fail_this_one(false)) {
    errno = ENOMEM;
    return nullptr;
  }
  return g_malloc(size);
}

int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*), void* arg) {
  static const CreateFn create = reinterpret_cast<CreateFn>(next_symbol("pthread_create"));
  const char* fail = std::getenv("ZORVA_FAIL_THREAD");
  if (fail && std::strcmp(fail, "1") == 0) return EAGAIN;
  const int result = create(thread, attr, start, arg);
  if (result == 0) start_counting_at(From::THREAD);
  if (result == 0 && static_cast<pid_t>(::syscall(SYS_gettid)) == g_main_tid) g_thread_started = true;
  return result;
}

int ftruncate(int fd, off_t length) {
  using FtruncateFn = int (*)(int, off_t);
  static const FtruncateFn next = reinterpret_cast<FtruncateFn>(next_symbol("ftruncate"));
  const char* fail = std::getenv("ZORVA_FAIL_STOP_REQUEST");
  if (fail && std::strcmp(fail, "1") == 0 && g_thread_started &&
      static_cast<pid_t>(::syscall(SYS_gettid)) == g_main_tid) {
    errno = EIO;
    return -1;
  }
  return next(fd, length);
}

int setenv(const char* name, const char* value, int overwrite) {
  using SetenvFn = int (*)(const char*, const char*, int);
  static const SetenvFn next = reinterpret_cast<SetenvFn>(next_symbol("setenv"));
  const char* fail = std::getenv("ZORVA_FAIL_SETENV");
  if (fail && name && std::strcmp(fail, name) == 0) {
    errno = ENOMEM;
    return -1;
  }
  return next(name, value, overwrite);
}

int pthread_join(pthread_t thread, void** value) {
  static const JoinFn join = reinterpret_cast<JoinFn>(next_symbol("pthread_join"));
  const int result = join(thread, value);
  start_counting_at(From::JOIN);
  return result;
}

} // extern "C"

// operator new and new[]: the failure is a std::bad_alloc, as the library's
// own would throw; the allocation itself is the next definition's.
namespace {

void* counted_new(std::size_t size, NewFn& next, const char* name) {
  if (!next) next = reinterpret_cast<NewFn>(next_symbol(name));
  if (g_in_new == 0 && fail_this_one(true)) throw std::bad_alloc();
  const bool main_thread = on_main_thread();
  if (main_thread) ++g_in_new;
  void* p = next(size);
  if (main_thread) --g_in_new;
  return p;
}

} // namespace

void* operator new(std::size_t size) { return counted_new(size, g_new, "_Znwm"); }

void* operator new[](std::size_t size) { return counted_new(size, g_new_array, "_Znam"); }
