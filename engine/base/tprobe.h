// THROWAWAY timing probes (not to be committed).
#pragma once
#include <chrono>
#include <cstdio>
inline double tp_now() { return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count(); }
// Seconds accumulated per probe slot; a slot number k must lie in 0..39.
inline double TP[40];
inline int TPN[40];
inline const char* TPNAME[40];
struct TPScope {
    int k; double t0;
    TPScope(int k_, const char* n) : k(k_), t0(tp_now()) { TPNAME[k] = n; }
    // Adds the elapsed time however the scope is left, early returns included.
    ~TPScope() { TP[k] += tp_now() - t0; TPN[k]++; }
};
inline double TP_LAST = 0;
inline void tp_dump() {
    double now = tp_now();
    // The first dump finds TP_LAST 0 and prints 0.0.
    std::fprintf(stderr, "== loading %.4f s\n", TP_LAST ? now - TP_LAST : 0.0);
    TP_LAST = now;
    for (int k = 0; k < 40; ++k) if (TPN[k]) { std::fprintf(stderr, "  %2d %-28s %8.4f s  n=%d\n", k, TPNAME[k], TP[k], TPN[k]); TP[k]=0; TPN[k]=0; }
}
#define TPS(k, n) TPScope tps_##k(k, n)
#define TLAP_START double tlap_ = tp_now()
// Needs TLAP_START in scope and restarts tlap_: laps at 2 s and 5 s add 2 and 3.
#define TLAP(k, n) do { double nn_ = tp_now(); TP[k] += nn_ - tlap_; TPN[k]++; TPNAME[k] = n; tlap_ = nn_; } while (0)
