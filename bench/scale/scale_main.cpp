// The analysis at full scale: generated grid models of 100 to 2500 piles run
// through IZORVA, each in a child process of its own (so that its peak
// resident memory is its own), and for each the figures that say whether the
// program is usable at that size:
//   - wall time per loading and the global iterations of each loading;
//   - pile analyses per second (every call of the single-pile analysis from
//     the force sums and the group tangent);
//   - time per pile iteration (thread time inside the pile analyses over the
//     lateral iterations they made) beside the bare kernel of one iteration
//     (p-y at every station, from curves prepared once as the analysis
//     keeps them, and the banded solve of each bending plane) measured in
//     the same process on a pile of the model, and the kernel with the
//     curves prepared anew;
//   - the balance of the pile analyses among the threads;
//   - the machine's ceiling: 2, 4 and 8 independent single-thread copies of
//     the bare kernel in processes of their own, against one copy alone (in
//     three rounds: the fastest copy alone, and each count's best round);
//   - for the 400-pile model the wall time of its loadings at 1, 2, 4 and 8
//     threads (the fastest of three runs of each) and the parallel
//     efficiency T1 / (n Tn), of the load case
//     (whose time holds the reading and echo of the input) and of the two
//     combinations (the analysis alone), also as a fraction of the ceiling;
//   - the 2500-pile run's loadings scaled to the largest model the program
//     accepts (100 load cases and 100 combinations);
//   - the 2500-pile load case while another process runs the same model,
//     with the default thread count and with one processor;
//   - the fixed start of a run: the two-dimensional example's whole run
//     through the host program, a process of its own (median of 5), and its
//     peak resident memory, beside the host started alone (its usage
//     message: the process and the loading of the library) and the
//     analysis as the runtime log times it; and the 400-pile model's whole
//     run at 8 threads beside the time of its loadings.
//
// zorva_scale [--quick] [--keep DIR] [--side N] [--policies] [--fixed-start]:
// --quick runs the small models only; --fixed-start measures the fixed start
// alone; --side N runs the 3D grid of N x N piles alone (its load
// case), to time one loading of a size; --policies compares wait policies
// of the threading runtime (OMP_WAIT_POLICY, KMP_BLOCKTIME), each in a fresh
// process of this program;
// --write-input N FILE writes the input of the 3D grid of N x N piles (load
// case and two combinations, threads automatic) to FILE and ends, for runs
// through the host program.
#include <omp.h>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "fileio/clock.h"
#include "group/fvec.h"
#include "group/fvec2d.h"
#include "pile/analyze_pile_3d.h"
#include "pile/lateral_pile_work.h"
#include "scale/grid_model.h"
#include "scale/kernel.h"
#include "zorva.h"

namespace fs = std::filesystem;

namespace {

// Per-thread counters of the pile analyses, one cache line each.
struct alignas(64) ThreadCount {
    long long analyses = 0;
    long long iterations = 0;
    double seconds = 0.0;
};
constexpr int MAX_THREAD_SLOTS = 256;
ThreadCount g_counts[MAX_THREAD_SLOTS];

std::atomic<int> g_next_slot{0};
// Each thread of the child counts in a slot of its own, taken at its first
// pile analysis.
ThreadCount& my_slot() {
    thread_local int slot = std::min(g_next_slot.fetch_add(1), MAX_THREAD_SLOTS - 1);
    return g_counts[slot];
}

void COUNTED_PILE_3D(const int& PILE, FArray<double, 6>& F, const FArray<double, 6>& UH, int& STATUS) {
    ThreadCount& c = my_slot();
    const long long it0 = LATERAL_PILE_WORK.ITERATIONS;
    const auto t0 = std::chrono::steady_clock::now();
    ANALYZE_PILE_3D(PILE, F, UH, STATUS);
    c.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    c.iterations += LATERAL_PILE_WORK.ITERATIONS - it0;
    ++c.analyses;
}

void COUNTED_PILE_2D(const int& PILE, const HeadDisp2D& UL, const HeadTransform2D& T, double& Q, double& V,
                     double& M, int& STATUS) {
    ThreadCount& c = my_slot();
    const long long it0 = LATERAL_PILE_WORK.ITERATIONS;
    const auto t0 = std::chrono::steady_clock::now();
    ANALYZE_PILE_2D(PILE, UL, T, Q, V, M, STATUS);
    c.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    c.iterations += LATERAL_PILE_WORK.ITERATIONS - it0;
    ++c.analyses;
}

// Rounds of the ceiling's measurement.
constexpr int CEILING_ROUNDS = 3;

// What the child process hands back.
struct ChildResult {
    int status = -1;
    long long analyses = 0, iterations = 0;
    double pile_seconds = 0.0;  // thread time inside the pile analyses
    double run_seconds = 0.0;   // wall time of IZORVA
    double kernel_ns = 0.0;     // bare kernel of one iteration, curves prepared
    double fresh_kernel_ns = 0.0;  // the same with every station's curve prepared anew
    double busiest = 0.0;  // the busiest thread's time in the pile analyses over the mean
    // The machine's ceiling, in CEILING_ROUNDS rounds: in each, the prepared
    // kernel alone (copies_ns[r][0]), then 2, 4 and 8 copies at once (their
    // times one after another), every copy in a process of its own.
    double copies_ns[CEILING_ROUNDS][1 + 2 + 4 + 8] = {};
};

// What a child does besides running the model.
struct RunOptions {
    int procs = 0;          // the host's --threads (ZORVA_THREADS; 0 = not given)
    bool kernel = true;     // time the bare kernel after the run
    bool ceiling = false;   // time 1, 2, 4 and 8 independent copies of the kernel after the run
};
constexpr int CEILING_COPIES[] = {2, 4, 8};
constexpr double CEILING_SECONDS = 1.0;

// The busiest thread's time in the pile analyses over the mean of the
// threads that analysed piles (the pile loops hand the piles out as threads
// come free, so that none waits long at a loop's end).
double busiest_share() {
    double most = 0.0, total = 0.0;
    int threads = 0;
    for (const ThreadCount& t : g_counts) {
        if (t.analyses == 0) continue;
        most = std::max(most, t.seconds);
        total += t.seconds;
        ++threads;
    }
    return total > 0 ? most / (total / threads) : 0.0;
}

void write_names(const fs::path& dir) {
    static const char* const EXT[] = {"inp", "echo", "out", "sum", "plot", "log", "stat", "pdat",
                                      "prog", "tzqw", "fsc1", "fsc2", "psc", "stop", "eqk", "ktr",
                                      "wsc", "str", "axd", "crv", "capk", "stab", "mphi"};
    std::ofstream names(dir / "Names.dat", std::ios::binary);
    names << "BENCH 1.0\nhost text two\nhost text three\n\n";
    for (const char* e : EXT) names << "run." << e << "\n";
}

struct Loading {
    double seconds = 0.0;
    int iterations = 0;
};

// Wall time and global iterations of each loading, from the runtime log:
// the "ITERATION" lines of a loading and the execution time after its
// FINISHED line.
std::vector<Loading> loadings_from_log(const std::string& log) {
    std::vector<Loading> out;
    std::istringstream in(log);
    std::string line;
    Loading cur;
    bool finished = false;
    while (std::getline(in, line)) {
        if (line.rfind("     ITERATION ", 0) == 0) ++cur.iterations;
        if (line.find(" FINISHED") != std::string::npos) finished = true;
        if (finished && line.rfind("     Execution Time    :", 0) == 0) {
            // "  s sec  ms ms", "  m min  s sec  ms ms", or "  ms ms".
            std::istringstream f(line.substr(24));
            double v = 0.0, total = 0.0;
            std::string unit;
            while (f >> v >> unit) {
                if (unit == "hr") total += 3600.0 * v;
                if (unit == "min") total += 60.0 * v;
                if (unit == "sec") total += v;
                if (unit == "ms") total += v / 1000.0;
            }
            cur.seconds = total;
            out.push_back(cur);
            cur = Loading();
            finished = false;
        }
    }
    return out;
}

struct RunResult {
    ChildResult child;
    long peak_kb = 0;
    std::vector<Loading> loadings;
    int piles = 0;
    bool ok = false;
};

RunResult run_model(const GridModel& m, const std::string& keep, const RunOptions& o = RunOptions()) {
    RunResult r;
    r.piles = m.dim == 3 ? m.side * m.side : m.side;
    char tmpl[] = "/tmp/zorva_scale_XXXXXX";
    const char* d = mkdtemp(tmpl);
    if (!d) return r;
    const fs::path dir = d;
    write_names(dir);
    std::ofstream(dir / "run.inp", std::ios::binary) << GRID_MODEL_INPUT(m);

    int fds[2];
    if (pipe(fds) != 0) return r;
    const pid_t pid = fork();
    if (pid == 0) {
        close(fds[0]);
        ChildResult c;
        if (o.procs > 0) setenv("ZORVA_THREADS", std::to_string(o.procs).c_str(), 1);
        if (chdir(dir.c_str()) == 0) {
            PILE_FORCES_3D = COUNTED_PILE_3D;
            PILE_FORCES_2D = COUNTED_PILE_2D;
            const double t0 = WALL_CLOCK();
            c.status = IZORVA(ZORVA_REQUEST_CODE);
            c.run_seconds = WALL_CLOCK() - t0;
            for (const ThreadCount& t : g_counts) {
                c.analyses += t.analyses;
                c.iterations += t.iterations;
                c.pile_seconds += t.seconds;
            }
            c.busiest = busiest_share();
            if (c.status == 0 && o.ceiling) {
                for (auto& round : c.copies_ns) {
                    int at = 0;
                    for (int n : {1, 2, 4, 8}) {
                        const std::vector<double> ns = KERNEL_COPIES_NS(m.dim, n, CEILING_SECONDS);
                        for (int k = 0; k < n; ++k) round[at + k] = ns.empty() ? 0.0 : ns[std::size_t(k)];
                        at += n;
                    }
                }
            }
            if (c.status == 0 && o.kernel) {
                c.kernel_ns = BARE_KERNEL_NS(m.dim, true, 0.3);
                c.fresh_kernel_ns = BARE_KERNEL_NS(m.dim, false, 0.3);
            }
        }
        const ssize_t w = write(fds[1], &c, sizeof c);
        _exit(w == ssize_t(sizeof c) ? 0 : 1);
    }
    close(fds[1]);
    ChildResult c;
    const ssize_t got = read(fds[0], &c, sizeof c);
    close(fds[0]);
    int wstatus = 0;
    struct rusage ru {};
    wait4(pid, &wstatus, 0, &ru);
    r.peak_kb = ru.ru_maxrss;
    if (got == ssize_t(sizeof c)) {
        r.child = c;
        r.ok = true;
    }
    std::ifstream log(dir / "run.log", std::ios::binary);
    std::stringstream text;
    text << log.rdbuf();
    r.loadings = loadings_from_log(text.str());
    if (!keep.empty()) {
        std::error_code ec;
        fs::create_directories(keep, ec);
        fs::copy(dir, fs::path(keep) / ("grid_" + std::to_string(m.dim) + "d_" + std::to_string(r.piles) + "_t" +
                                        std::to_string(m.threads)),
                 fs::copy_options::recursive | fs::copy_options::overwrite_existing, ec);
    }
    std::error_code ec;
    fs::remove_all(dir, ec);
    return r;
}

void print_run(const char* name, const GridModel& m, const RunResult& r) {
    const ChildResult& c = r.child;
    std::printf("\n%s: %d piles, %dD, %d thread(s) requested, reduction factors %s\n", name, r.piles, m.dim,
                m.threads, m.factor_mode ? "estimated (mode 1)" : "none");
    if (!r.ok || c.status != 0) {
        std::printf("  the run ended with status %d\n", c.status);
        return;
    }
    for (size_t k = 0; k < r.loadings.size(); ++k)
        std::printf("  loading %zu: %9.3f s wall, %3d global iterations\n", k + 1, r.loadings[k].seconds,
                    r.loadings[k].iterations);
    const double per_analysis_us = c.analyses ? 1e6 * c.pile_seconds / double(c.analyses) : 0.0;
    const double iter_ns = c.iterations ? 1e9 * c.pile_seconds / double(c.iterations) : 0.0;
    std::printf("  whole run %.3f s wall; %lld pile analyses, %.0f per second; %.1f iterations per analysis\n",
                c.run_seconds, c.analyses, c.run_seconds > 0 ? double(c.analyses) / c.run_seconds : 0.0,
                c.analyses ? double(c.iterations) / double(c.analyses) : 0.0);
    std::printf("  time in the pile analyses %.3f thread-s (%.1f us per analysis), %.1f%% of threads x wall\n",
                c.pile_seconds, per_analysis_us,
                100.0 * c.pile_seconds / (std::max(1, m.threads) * std::max(c.run_seconds, 1e-9)));
    std::printf("  one pile iteration %.0f ns, bare kernel %.0f ns: ratio %.2f (target 2 or less);\n"
                "  the kernel with every station's curve prepared anew %.0f ns\n",
                iter_ns, c.kernel_ns, c.kernel_ns > 0 ? iter_ns / c.kernel_ns : 0.0, c.fresh_kernel_ns);
    std::printf("  peak resident memory %.1f MB\n", double(r.peak_kb) / 1024.0);
    if (c.busiest > 0)
        std::printf("  the busiest thread's time in the pile analyses %.3f times the mean\n",
                    c.busiest);
}


// The ceiling of the machine for N independent workers: the mean over the
// copies of (one copy alone) / (the copy among N).
struct Ceiling {
    double alone_ns = 0.0;
    double fraction[9] = {};  // by copy count; 1 for one copy
    bool ok = false;
};

Ceiling measure_ceiling(const std::string& keep) {
    GridModel m;
    m.side = 10;
    m.threads = 1;
    m.combinations = 0;
    RunOptions o;
    o.kernel = false;
    o.ceiling = true;
    const RunResult r = run_model(m, keep, o);
    Ceiling c;
    if (!r.ok || r.child.status != 0) return c;
    // One copy alone: the fastest of the rounds. A copy alone that lands on
    // a core slowed by other work would make the ceiling too high (above
    // one), and every fraction of it too low.
    const auto& rounds = r.child.copies_ns;
    for (const auto& round : rounds) {
        if (round[0] > 0 && (c.alone_ns <= 0 || round[0] < c.alone_ns)) c.alone_ns = round[0];
    }
    if (c.alone_ns <= 0) return c;
    c.fraction[1] = 1.0;
    std::printf("\nThe machine's ceiling: N independent single-thread copies of the bare kernel (3D), each in a\n"
                "process of its own, unpinned, started together, %.1f s each, against one copy alone; %d rounds,\n"
                "the fastest copy alone and, for each N, the round with the highest ceiling:\n",
                CEILING_SECONDS, CEILING_ROUNDS);
    std::printf("  1 copy alone: %.0f ns (rounds:", c.alone_ns);
    for (const auto& round : rounds) std::printf(" %.0f", round[0]);
    std::printf(")\n");
    int at = 1;
    c.ok = true;
    for (int n : CEILING_COPIES) {
        int best = -1;
        for (int q = 0; q < CEILING_ROUNDS; ++q) {
            double sum = 0.0;
            bool whole = true;
            for (int k = 0; k < n; ++k) {
                const double ns = rounds[q][at + k];
                if (ns <= 0) whole = false;
                sum += ns > 0 ? c.alone_ns / ns : 0.0;
            }
            if (whole && sum / n > c.fraction[n]) {
                c.fraction[n] = sum / n;
                best = q;
            }
        }
        if (best < 0) {
            c.ok = false;
            std::printf("  %d copies: not measured\n", n);
        } else {
            std::printf("  %d copies:", n);
            for (int k = 0; k < n; ++k) std::printf(" %.0f", rounds[best][at + k]);
            std::printf(" ns: ceiling %.1f%% of %d times one\n", 100.0 * c.fraction[n], n);
        }
        at += n;
    }
    return c;
}

// Another process runs model M over and over (as a second user of the
// machine would) until stop_competitor.
struct Competitor {
    pid_t pid = -1;
    fs::path dir;
};

Competitor start_competitor(const GridModel& m) {
    Competitor c;
    char tmpl[] = "/tmp/zorva_compete_XXXXXX";
    const char* d = mkdtemp(tmpl);
    if (!d) return c;
    c.dir = d;
    write_names(c.dir);
    std::ofstream(c.dir / "run.inp", std::ios::binary) << GRID_MODEL_INPUT(m);
    c.pid = fork();
    if (c.pid == 0) {
        if (chdir(c.dir.c_str()) != 0) _exit(1);
        for (;;) IZORVA(ZORVA_REQUEST_CODE);
    }
    // Let it reach its pile loops before the measured run starts.
    usleep(1500000);
    return c;
}

void stop_competitor(Competitor& c) {
    if (c.pid > 0) {
        kill(c.pid, SIGKILL);
        waitpid(c.pid, nullptr, 0);
    }
    std::error_code ec;
    if (!c.dir.empty()) fs::remove_all(c.dir, ec);
    c = Competitor();
}

// The wall time of the load case of the 2500-pile model with a competing run
// of itself: default threads and, with ONE_TOO, one processor (--threads 1).
struct Competed {
    double default_s = 0.0, one_s = 0.0;
};

Competed compete_2500(bool one_too, const std::string& keep) {
    GridModel m;
    m.side = 50;
    m.threads = 0;  // automatic: the rule on the processors
    m.combinations = 0;
    Competed out;
    for (int procs : {0, 1}) {
        if (procs == 1 && !one_too) break;
        Competitor c = start_competitor(m);
        RunOptions o;
        o.procs = procs;
        o.kernel = false;
        const RunResult r = run_model(m, keep, o);
        stop_competitor(c);
        const double t = r.ok && r.child.status == 0 && !r.loadings.empty() ? r.loadings[0].seconds : 0.0;
        (procs == 0 ? out.default_s : out.one_s) = t;
    }
    return out;
}

// The 400-pile model's two combinations at THREADS threads, fastest of three
// runs.
double combinations_400(int threads, const std::string& keep) {
    GridModel m;
    m.side = 20;
    m.threads = threads;
    RunOptions o;
    o.kernel = false;
    double best = 0.0;
    for (int run = 0; run < 3; ++run) {
        const RunResult r = run_model(m, keep, o);
        if (!r.ok || r.loadings.size() < 3) continue;
        const double k = r.loadings[1].seconds + r.loadings[2].seconds;
        if (best == 0.0 || k < best) best = k;
    }
    return best;
}

// The wait policies of the threading runtime compared by --policies: the
// environment each measurement runs under (the runtime reads it once, when
// it loads, so each runs in a fresh process of this program).
struct Policy {
    const char* name;
    const char* wait_policy;  // OMP_WAIT_POLICY, null = not set
    const char* spin_time;    // KMP_BLOCKTIME (ms), null = not set
};
constexpr Policy POLICIES[] = {
    {"the engine's (neither set)", nullptr, nullptr},
    {"OMP_WAIT_POLICY=passive", "passive", nullptr},
    {"KMP_BLOCKTIME=200", nullptr, "200"},
    {"OMP_WAIT_POLICY=active", "active", nullptr},
};

// One row of --policies, in this process (started with the policy's
// environment): the 400-pile combinations at THREADS threads, and the
// 2500-pile load case with default threads while a run of the same model
// competes (both runs under the policy).
void policy_row(const char* name, int threads, const std::string& keep) {
    const double idle = combinations_400(threads, keep);
    const Competed c = compete_2500(false, keep);
    std::printf("  %-26s 400 piles %7.3f s; competing 2500 piles %7.3f s\n", name, idle, c.default_s);
}

// Runs this program again with the policy's environment and --policy-row.
void run_policy(const char* self, const Policy& p, const std::string& keep) {
    const pid_t pid = fork();
    if (pid == 0) {
        unsetenv("OMP_WAIT_POLICY");
        unsetenv("KMP_BLOCKTIME");
        if (p.wait_policy) setenv("OMP_WAIT_POLICY", p.wait_policy, 1);
        if (p.spin_time) setenv("KMP_BLOCKTIME", p.spin_time, 1);
        std::vector<const char*> args = {self, "--policy-row", p.name};
        if (!keep.empty()) {
            args.push_back("--keep");
            args.push_back(keep.c_str());
        }
        args.push_back(nullptr);
        execv("/proc/self/exe", const_cast<char* const*>(args.data()));
        _exit(127);
    }
    if (pid > 0) waitpid(pid, nullptr, 0);
}

// A program run to its end in a process of its own, its output discarded:
// its wall time, peak resident memory and exit status.
struct ProcessRun {
    double seconds = 0.0;
    long peak_kb = 0;
    int status = -1;
};

// ARGS run with this program's environment, less the variables named in
// DROP, plus the NAME=VALUE entries of ADD.
ProcessRun run_process(const std::vector<std::string>& args, const std::vector<std::string>& drop = {},
                       const std::vector<std::string>& add = {}) {
    std::vector<char*> argv;
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** e = environ; *e != nullptr; ++e) {
        const std::string_view var(*e);
        bool keep = true;
        for (const std::string& name : drop) keep = keep && var.substr(0, name.size() + 1) != name + "=";
        if (keep) envp.push_back(*e);
    }
    for (const std::string& a : add) envp.push_back(const_cast<char*>(a.c_str()));
    envp.push_back(nullptr);
    ProcessRun r;
    const auto t0 = std::chrono::steady_clock::now();
    const pid_t pid = fork();
    if (pid == 0) {
        const int null = open("/dev/null", O_RDWR);
        if (null >= 0) {
            dup2(null, 0);
            dup2(null, 1);
            dup2(null, 2);
        }
        execve(argv[0], argv.data(), envp.data());
        _exit(127);
    }
    if (pid < 0) return r;
    int wstatus = 0;
    struct rusage ru {};
    wait4(pid, &wstatus, 0, &ru);
    r.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    r.peak_kb = ru.ru_maxrss;
    r.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : -1;
    return r;
}

double median(std::vector<double> v) {
    if (v.empty()) return 0.0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : 0.5 * (v[n / 2 - 1] + v[n / 2]);
}

// The fixed start of a run: the two-dimensional example's whole run through
// the host program built beside this one (what a user waits for: the
// process, the loading of the library and its threads, the run folder, the
// analysis and the reports), the median of FIXED_START_RUNS runs, and the
// peak resident memory of the process; beside it the host started alone
// (its usage message), the analysis as the runtime log times it (the sum of
// its loadings, the first holding the reading and echo of the input), and
// the whole run with OMP_WAIT_POLICY=passive in the environment (idle
// threads sleep at once, in place of the engine's short spin). The runs go
// in the environment the user started this program with.
constexpr int FIXED_START_RUNS = 5;

void fixed_start() {
    std::error_code ec;
    const fs::path host = fs::read_symlink("/proc/self/exe", ec).parent_path() / "zorva";
    const fs::path input = fs::path(ZORVA_SOURCE_DIR) / "examples" / "example2d.inp";
    std::printf("\nFixed start: %s through the host program (%s), each run a process of its own;\n"
                "median of %d runs:\n",
                input.filename().c_str(), host.c_str(), FIXED_START_RUNS);
    char tmpl[] = "/tmp/zorva_start_XXXXXX";
    const char* d = mkdtemp(tmpl);
    if (!d || !fs::exists(host) || !fs::exists(input)) {
        std::printf("  not measured (no host program, input or temporary folder)\n");
        return;
    }
    const fs::path out = fs::path(d) / "run";
    std::vector<double> whole, alone, analysis, peak_mb, alone_mb, policy_set;
    int status = 0;
    for (int k = 0; k < FIXED_START_RUNS; ++k) {
        fs::remove_all(out, ec);
        const ProcessRun r = run_process({host.string(), input.string(), "--out", out.string()});
        if (r.status != 0) status = r.status;
        whole.push_back(r.seconds);
        peak_mb.push_back(double(r.peak_kb) / 1024.0);
        std::ifstream log(out / "example2d.log", std::ios::binary);
        std::stringstream text;
        text << log.rdbuf();
        double sum = 0.0;
        for (const Loading& l : loadings_from_log(text.str())) sum += l.seconds;
        analysis.push_back(sum);
        const ProcessRun a = run_process({host.string()});
        alone.push_back(a.seconds);
        alone_mb.push_back(double(a.peak_kb) / 1024.0);
        fs::remove_all(out, ec);
        const ProcessRun s = run_process({host.string(), input.string(), "--out", out.string()},
                                         {"OMP_WAIT_POLICY", "KMP_BLOCKTIME"}, {"OMP_WAIT_POLICY=passive"});
        policy_set.push_back(s.seconds);
    }
    fs::remove_all(d, ec);
    if (status != 0) std::printf("  a run ended with status %d\n", status);
    std::printf("  whole run %.0f ms wall, peak resident memory %.1f MB (goal: 120 ms and 40 MB or less)\n"
                "  the host alone %.0f ms, %.1f MB; the analysis (its loadings in the runtime log) %.0f ms;\n"
                "  the whole run with OMP_WAIT_POLICY=passive (idle threads sleep at once) %.0f ms\n",
                1e3 * median(whole), median(peak_mb), 1e3 * median(alone), median(alone_mb),
                1e3 * median(analysis), 1e3 * median(policy_set));
}

}  // namespace

int main(int argc, char** argv) {
    bool quick = false, policies = false, only_start = false;
    int only_side = 0;
    const char* policy_row_name = nullptr;
    std::string keep;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--quick") == 0) quick = true;
        if (std::strcmp(argv[i], "--policies") == 0) policies = true;
        if (std::strcmp(argv[i], "--fixed-start") == 0) only_start = true;
        if (std::strcmp(argv[i], "--policy-row") == 0 && i + 1 < argc) policy_row_name = argv[++i];
        if (std::strcmp(argv[i], "--keep") == 0 && i + 1 < argc) keep = argv[++i];
        if (std::strcmp(argv[i], "--side") == 0 && i + 1 < argc) only_side = std::atoi(argv[++i]);
        if (std::strcmp(argv[i], "--write-input") == 0 && i + 2 < argc) {
            GridModel m;
            m.side = std::atoi(argv[i + 1]);
            std::ofstream out(argv[i + 2], std::ios::binary);
            out << GRID_MODEL_INPUT(m);
            return out ? 0 : 1;
        }
    }
    setvbuf(stdout, nullptr, _IOLBF, 0);
    const int cores = omp_get_num_procs();
    const int threads = std::min(cores, 8);
    if (policy_row_name) {
        policy_row(policy_row_name, threads, keep);
        return 0;
    }
    std::printf("ZORVA at full scale: %d cores (omp_get_num_procs)\n", cores);
    std::printf("Each model runs in a child process. The kernel ratio holds on a loaded machine; the wall times\n"
                "need an idle one, and every parallel efficiency is also given as a fraction of the machine's\n"
                "ceiling measured in the same run.\n");
    const char* wait = std::getenv("OMP_WAIT_POLICY");
    const char* spin = std::getenv("KMP_BLOCKTIME");
    std::printf("OMP_WAIT_POLICY=%s, KMP_BLOCKTIME=%s\n", wait ? wait : "(not set)", spin ? spin : "(not set)");

    fixed_start();
    if (only_start) return 0;

    if (policies) {
        std::printf("\nWait policies of the threading runtime: 400-pile combinations at %d threads on this machine\n"
                    "(fastest of 3), and the 2500-pile load case with default threads while a run of the same\n"
                    "model competes (both runs under the policy):\n",
                    threads);
        for (const Policy& p : POLICIES) run_policy(argv[0], p, keep);
        const Competed one = compete_2500(true, keep);
        std::printf("  one thread (--threads 1), competing 2500 piles (this process's policy): %7.3f s\n", one.one_s);
        return 0;
    }
    if (only_side > 0) {
        GridModel m;
        m.side = only_side;
        m.threads = threads;
        m.combinations = 0;
        print_run("3D grid", m, run_model(m, keep));
        return 0;
    }
    std::vector<int> sides = quick ? std::vector<int>{10} : std::vector<int>{10, 20, 40, 50};
    std::vector<Loading> loading_2500;
    for (int side : sides) {
        GridModel m;
        m.side = side;
        m.threads = threads;
        const RunResult r = run_model(m, keep);
        print_run("3D grid", m, r);
        if (side == 50 && r.ok) loading_2500 = r.loadings;
    }

    // A 2D model: 50 pile rows.
    {
        GridModel m;
        m.dim = 2;
        m.side = 50;
        m.threads = threads;
        print_run("2D rows", m, run_model(m, keep));
    }

    const Ceiling ceiling = measure_ceiling(keep);

    // Parallel scaling on the 400-pile model. The load case's time in the
    // runtime log runs from the start of the run, so it holds the reading,
    // checking and echo of the input as well; the combinations' times are
    // the analysis of a loading alone.
    // Each count runs three times and each loading keeps its fastest time:
    // the other work of a machine (the disk writing back the files of the
    // runs before, a daemon waking up, another guest of the host) only ever
    // adds time.
    constexpr int RUNS_PER_COUNT = 3;
    std::printf("\nParallel scaling, 400-pile 3D model (load case, then two combinations; each loading the\n"
                "fastest of %d runs, taken in turn over the thread counts);\n"
                "efficiency T1 / (n Tn), and in brackets as a fraction of the ceiling for n workers:\n",
                RUNS_PER_COUNT);
    // The runs go round the counts (1, 2, 4, 8, then again), so that a slow
    // spell of the machine falls on one run of several counts rather than on
    // every run of one; each loading keeps its fastest time over the runs.
    const std::vector<int> counts = quick ? std::vector<int>{1, 2} : std::vector<int>{1, 2, 4, 8};
    std::vector<std::vector<double>> fastest(counts.size());  // by count: the three loadings
    // The fastest whole run at the most threads, with the time of its loadings.
    double whole_top = 0.0, loadings_top = 0.0;
    for (int run = 0; run < RUNS_PER_COUNT; ++run) {
        for (std::size_t q = 0; q < counts.size(); ++q) {
            GridModel m;
            m.side = 20;
            m.threads = counts[q];
            const RunResult t = run_model(m, keep);
            if (!t.ok || t.loadings.size() < 3) continue;
            std::vector<double>& f = fastest[q];
            if (f.empty()) f.assign(3, 0.0);
            if (q + 1 == counts.size() && (whole_top <= 0.0 || t.child.run_seconds < whole_top)) {
                whole_top = t.child.run_seconds;
                loadings_top = t.loadings[0].seconds + t.loadings[1].seconds + t.loadings[2].seconds;
            }
            for (std::size_t k = 0; k < 3; ++k) {
                const double sec = t.loadings[k].seconds;
                if (f[k] <= 0.0 || sec < f[k]) f[k] = sec;
            }
        }
    }
    double case1 = 0.0, comb1 = 0.0;
    for (std::size_t q = 0; q < counts.size(); ++q) {
        const int n = counts[q];
        const std::vector<double>& f = fastest[q];
        if (f.empty()) {
            std::printf("  %d thread(s): no run gave three loadings\n", n);
            continue;
        }
        const double c = f[0];
        const double k = f[1] + f[2];
        if (n == 1) {
            case1 = c;
            comb1 = k;
        }
        const double ec = c > 0 ? case1 / (n * c) : 0.0;
        const double ek = k > 0 ? comb1 / (n * k) : 0.0;
        const double top = ceiling.ok && n <= 8 ? ceiling.fraction[n] : 0.0;
        std::printf("  %d thread(s): load case %7.3f s (efficiency %5.1f%% [%5.1f%%]), combinations %7.3f s + "
                    "%7.3f s (efficiency %5.1f%% [%5.1f%%])%s\n",
                    n, c, 100.0 * ec, top > 0 ? 100.0 * ec / top : 0.0, f[1], f[2], 100.0 * ek,
                    top > 0 ? 100.0 * ek / top : 0.0, n > cores ? " (more threads than cores)" : "");
    }

    if (whole_top > 0.0) {
        std::printf("  %d threads, the fastest whole run: %.3f s wall (IZORVA), its loadings %.3f s: the rest\n"
                    "  (the fixed start and end of the run) %.1f%% of the loadings (goal: 10%% or less)\n",
                    counts.back(), whole_top, loadings_top,
                    loadings_top > 0 ? 100.0 * (whole_top - loadings_top) / loadings_top : 0.0);
    }

    if (loading_2500.size() >= 3) {
        const double first = loading_2500[0].seconds;
        const double later = 0.5 * (loading_2500[1].seconds + loading_2500[2].seconds);
        const double whole = first + 199.0 * later;
        std::printf("\nLargest model (2500 piles, 100 load cases and 100 combinations), estimated from the\n"
                    "measured 2500-pile run: the first loading (with the input) %.3f s + 199 x %.3f s (the mean\n"
                    "of its two combinations) = %.1f s = %.1f min on %d threads (goal: 8 min or less on 8 cores)\n",
                    first, later, whole, whole / 60.0, threads);
    }

    if (!quick) {
        const Competed c = compete_2500(true, keep);
        std::printf("\n2500-pile load case while another process runs the same model over and over (default\n"
                    "threads): default threads %.3f s, --threads 1 %.3f s (goal: default no slower)\n",
                    c.default_s, c.one_s);
    }
    return 0;
}
