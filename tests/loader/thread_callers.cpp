// A caller with threads of its own, as a GUI or a service's worker pool is:
// it loads the engine with dlopen and calls it from THREADS threads, each of
// which has allocated first (so has its own allocator arena, as a thread of
// such a caller does).
//
//   zorva_thread_callers LIBRARY INPUT FOLDER THREADS CALLS MODE
//
// MODE one:  the first thread makes CALLS calls, the others wait;
//      turn: every thread makes CALLS calls, one call at a time under a lock,
//            each call in a run folder of its own under FOLDER;
//      once: every thread makes CALLS calls at the same time, in one folder.
// Prints the process's thread count and address space once every call has
// ended, the callers still there (Threads, VmSize and VmPeak of
// /proc/self/status), then each call's status. Exit code 0 when
// every call ended 0 (0 or 49 in mode once, at least one 0), 1 when not,
// 2 for wrong arguments, 120/121 when the library or its entry is missing.
#include <dlfcn.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace {

using Entry = int (*)(int);

const char* const EXTENSIONS[] = {".echo", ".out",  ".sum",  ".plot", ".log", ".stat", ".pdat", ".prog",
                                  ".tzqw", ".fsc1", ".fsc2", ".psc",  ".stop", ".eqk", ".ktr",  ".wsc",
                                  ".str",  ".axd",  ".crv",  ".capk", ".stab", ".mphi"};

// A run folder with its Names.dat (records 6 to 27 named after the input).
bool prepare(const std::string& folder, const std::string& input) {
    mkdir(folder.c_str(), 0755);
    std::string base = input.substr(input.rfind('/') + 1);
    base = base.substr(0, base.rfind('.'));
    std::ofstream names(folder + "/Names.dat");
    names << "1.0.0\nthread callers\n\n\n" << input << "\n";
    for (const char* e : EXTENSIONS) names << base << e << "\n";
    return bool(names);
}

// The lines of /proc/self/status that tell the threads and address space.
void print_process() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("Threads:", 0) == 0 || line.rfind("VmSize:", 0) == 0 || line.rfind("VmPeak:", 0) == 0)
            std::printf("%s\n", line.c_str());
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 7) {
        std::fprintf(stderr, "usage: zorva_thread_callers LIBRARY INPUT FOLDER THREADS CALLS one|turn|once\n");
        return 2;
    }
    const std::string input = argv[2], folder = argv[3], mode = argv[6];
    const int threads = std::atoi(argv[4]), calls = std::atoi(argv[5]);
    if (threads < 1 || calls < 1 || (mode != "one" && mode != "turn" && mode != "once")) return 2;
    void* library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
    if (!library) return 120;
    const Entry izorva = reinterpret_cast<Entry>(dlsym(library, "IZORVA"));
    if (!izorva) return 121;
    mkdir(folder.c_str(), 0755);
    if (mode == "once" && !prepare(folder + "/once", input)) return 2;

    std::vector<int> status(std::size_t(threads * calls), -2);
    std::mutex in_turn;
    std::atomic<int> finished{0};
    std::atomic<bool> released{false};
    const auto caller = [&](int t) {
        // Allocated before the first call, so the thread has its own arena.
        std::vector<char> own(1 << 16, char(t));
        for (int c = 0; c < calls && !(mode == "one" && t > 0); ++c) {
            int& s = status[std::size_t(t * calls + c)];
            if (mode == "once") {
                s = izorva(100);
                continue;
            }
            const std::string run = folder + "/t" + std::to_string(t) + "_c" + std::to_string(c);
            std::lock_guard<std::mutex> lock(in_turn);
            if (!prepare(run, input) || chdir(run.c_str()) != 0) continue;
            s = izorva(100);
            if (chdir("/") != 0) s = -3;
        }
        if (own[0] != char(t)) std::abort();
        // The thread stays until the process has been looked at, as a
        // pool's workers stay.
        ++finished;
        while (!released.load()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    };
    if (mode == "once" && chdir((folder + "/once").c_str()) != 0) return 2;
    std::vector<std::thread> pool;
    for (int t = 0; t < threads; ++t) pool.emplace_back(caller, t);
    while (finished.load() < threads) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    print_process();
    released = true;
    for (std::thread& t : pool) t.join();

    bool good = true, one_completed = false;
    for (int t = 0; t < threads; ++t)
        for (int c = 0; c < calls; ++c) {
            const int s = status[std::size_t(t * calls + c)];
            if (mode == "one" && t > 0) continue;
            std::printf("thread %d call %d status %d\n", t, c, s);
            one_completed = one_completed || s == 0;
            good = good && (s == 0 || (mode == "once" && s == 49));
        }
    return good && one_completed ? 0 : 1;
}
