// A preload for the tests of the threading runtime's allocations: counts the
// allocations (malloc, calloc, realloc, operator new and new[]) of the whole
// process, every thread, and those called from the threading runtime
// (libomp), and can make one of them fail.
//
//   ZORVA_PROCESS_ALLOC_FAIL=N   the Nth allocation of the process fails:
//                                malloc, calloc and realloc return null with
//                                ENOMEM, operator new throws std::bad_alloc
//   ZORVA_PROCESS_ALLOC_COUNT=FILE
//                                at the end of the program FILE gets one
//                                line: the number of allocations, the number
//                                called from the runtime, and the number of
//                                the runtime's last one among all ("0" when
//                                it made none)
//
// An allocation made inside operator new's own call of malloc is counted
// once.
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

namespace {

using MallocFn = void* (*)(std::size_t);
using CallocFn = void* (*)(std::size_t, std::size_t);
using ReallocFn = void* (*)(void*, std::size_t);
using NewFn = void* (*)(std::size_t);

std::atomic<long> g_all{0};
std::atomic<long> g_runtime{0};
std::atomic<long> g_runtime_last{0};
long g_fail_at = 0;  // 0: never
// Initial-exec: the preload is loaded with the program, and malloc may be
// called before the general model's lookup can run.
__attribute__((tls_model("initial-exec"))) thread_local int t_in_new = 0;  // inside operator new

bool from_runtime(void* caller) {
  Dl_info info;
  return ::dladdr(caller, &info) != 0 && info.dli_fname != nullptr && std::strstr(info.dli_fname, "libomp") != nullptr;
}

// Counts one allocation called from CALLER; true when it is the one to fail.
bool count_and_fail(void* caller) {
  if (t_in_new != 0) return false;
  const long n = g_all.fetch_add(1) + 1;
  if (from_runtime(caller)) {
    g_runtime.fetch_add(1);
    long last = g_runtime_last.load();
    while (last < n && !g_runtime_last.compare_exchange_weak(last, n)) {
    }
  }
  return g_fail_at > 0 && n == g_fail_at;
}

// Read once the program's environment is there (allocations of the loader
// come before it).
__attribute__((constructor)) void read_fail_at() {
  const char* at = std::getenv("ZORVA_PROCESS_ALLOC_FAIL");
  g_fail_at = at ? std::atol(at) : 0;
}

__attribute__((destructor)) void write_counts() {
  const char* file = std::getenv("ZORVA_PROCESS_ALLOC_COUNT");
  if (!file) return;
  const int fd = ::open(file, O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return;
  char text[96];
  const int n = std::snprintf(text, sizeof text, "%ld %ld %ld\n", g_all.load(), g_runtime.load(),
                              g_runtime_last.load());
  if (n > 0) (void)!::write(fd, text, static_cast<std::size_t>(n));
  ::close(fd);
}

} // namespace

extern "C" {

void* malloc(std::size_t size) {
  static const MallocFn next = reinterpret_cast<MallocFn>(::dlsym(RTLD_NEXT, "malloc"));
  if (count_and_fail(__builtin_return_address(0))) {
    errno = ENOMEM;
    return nullptr;
  }
  return next(size);
}

void* calloc(std::size_t count, std::size_t size) {
  static const CallocFn next = reinterpret_cast<CallocFn>(::dlsym(RTLD_NEXT, "calloc"));
  if (count_and_fail(__builtin_return_address(0))) {
    errno = ENOMEM;
    return nullptr;
  }
  return next(count, size);
}

void* realloc(void* block, std::size_t size) {
  static const ReallocFn next = reinterpret_cast<ReallocFn>(::dlsym(RTLD_NEXT, "realloc"));
  if (count_and_fail(__builtin_return_address(0))) {
    errno = ENOMEM;
    return nullptr;
  }
  return next(block, size);
}

} // extern "C"

namespace {

void* counted_new(std::size_t size, void* caller, NewFn next) {
  if (count_and_fail(caller)) throw std::bad_alloc();
  ++t_in_new;
  void* block = next(size);
  --t_in_new;
  return block;
}

} // namespace

void* operator new(std::size_t size) {
  static const NewFn next = reinterpret_cast<NewFn>(::dlsym(RTLD_NEXT, "_Znwm"));
  return counted_new(size, __builtin_return_address(0), next);
}

void* operator new[](std::size_t size) {
  static const NewFn next = reinterpret_cast<NewFn>(::dlsym(RTLD_NEXT, "_Znam"));
  return counted_new(size, __builtin_return_address(0), next);
}
