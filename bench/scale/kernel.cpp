#include "scale/kernel.h"

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>

#include "model/pile_geom.h"
#include "model/pile_section_lookups.h"
#include "model/pile_sections.h"
#include "model/station_arrays.h"
#include "pile/lateral_plane.h"
#include "soil/lateral/eval_py_curves.h"
#include "soil/lateral/py_station_cache.h"

// The bare kernel of one lateral iteration of pile 1 of the model just run:
// the p-y curves of every station at a deflection profile, and the banded
// solve of each bending plane with the springs found. Single thread. With
// PREPARED the curves are evaluated as a pile analysis evaluates them from
// its second iteration on (prepared once, kept over the iterations); without
// it every evaluation prepares them anew.
double BARE_KERNEL_NS(int dim, bool prepared, double seconds) {
    const int p = 1;
    const int t = PILE_GEOM.PILE_PROPERTY(p);
    const int n = PILE_SECTIONS.SECT_TYPE_INCREMENTS(t);
    const double h = INCREMENT_LENGTH(t);
    static PyStationVector Y, ES, MOVE1, MOVE2, ESMOVE, P;
    static LateralPlane plane;
    CLEAR_LATERAL_PLANE(plane, n);
    for (int s = 0; s <= n + 3; ++s) plane.EI(s) = SECT_EIZ_AT(p, t, STATION_AXIAL_POS(p, std::clamp(s, 1, n + 1)));
    const double head_deflection = 0.01;  // m
    for (int s = 1; s <= n + 1; ++s) Y(s) = head_deflection * (1.0 - double(s - 1) / n);
    PlaneHead head;
    head.code = HEAD_FIXED;
    head.yt = head_deflection;
    int status = 0;
    const int planes = dim == 3 ? 2 : 1;
    double sink = 0.0;
    long long runs = 0;
    std::unique_ptr<PyStationCacheScope> scope;
    if (prepared) {
        scope = std::make_unique<PyStationCacheScope>(p);
        EVAL_PY_CURVES(t, status, p, p, Y, ES, MOVE1, MOVE2, ESMOVE, P);
    }
    const auto t0 = std::chrono::steady_clock::now();
    double elapsed = 0.0;
    while (elapsed < seconds) {
        for (int r = 0; r < 200; ++r) {
            EVAL_PY_CURVES(t, status, p, p, Y, ES, MOVE1, MOVE2, ESMOVE, P);
            for (int s = 1; s <= n + 1; ++s) plane.K(s) = ES(s);
            for (int k = 0; k < planes; ++k) SOLVE_LATERAL_PLANE(plane, n, h, head);
            sink += plane.y(2);
        }
        runs += 200;
        elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
    if (sink == 12345.678) std::fprintf(stderr, " ");
    return 1e9 * elapsed / double(runs);
}

std::vector<double> KERNEL_COPIES_NS(int dim, int copies, double seconds) {
    struct Report {
        int copy;
        double ns;
    };
    int go[2], back[2];
    if (pipe(go) != 0) return {};
    if (pipe(back) != 0) {
        close(go[0]);
        close(go[1]);
        return {};
    }
    std::vector<pid_t> pids;
    for (int k = 0; k < copies; ++k) {
        const pid_t pid = fork();
        if (pid == 0) {
            close(go[1]);
            close(back[0]);
            char c;
            // Every copy starts when the parent closes the pipe.
            while (read(go[0], &c, 1) > 0) {
            }
            const Report r{k, BARE_KERNEL_NS(dim, true, seconds)};
            const ssize_t w = write(back[1], &r, sizeof r);
            _exit(w == ssize_t(sizeof r) ? 0 : 1);
        }
        if (pid > 0) pids.push_back(pid);
    }
    close(go[0]);
    close(go[1]);
    close(back[1]);
    std::vector<double> ns(std::size_t(copies), 0.0);
    int got = 0;
    Report r{};
    while (got < int(pids.size()) && read(back[0], &r, sizeof r) == ssize_t(sizeof r)) {
        if (r.copy >= 0 && r.copy < copies) ns[std::size_t(r.copy)] = r.ns;
        ++got;
    }
    close(back[0]);
    for (pid_t pid : pids) waitpid(pid, nullptr, 0);
    if (got != copies) return {};
    return ns;
}
