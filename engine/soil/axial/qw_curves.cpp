#include "soil/axial/qw_curves.h"

#include <atomic>
#include <cmath>
#include <mutex>

#include "base/numeric.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/input_control_record.h"
#include "model/soil_model_codes.h"
#include "zorva.h"

namespace {

using Table = double[QW_CURVE_POINTS - 1];  // points 1..9; point 0 is the origin

// Sand-like tip of a driven pile: movements in inches.
const Table SAND_DRIVEN_W_IN = {sp(1e-4f), sp(0.005f), sp(0.01f), sp(0.05f), sp(0.1f),
                                sp(0.2f),  sp(0.4f),   sp(0.8f),  sp(5.0f)};
// Drilled shafts: movements as fractions of the diameter.
const Table DRILLED_W = {sp(0.005f), sp(0.01f), sp(0.015f), sp(0.025f), sp(0.03f),
                         sp(0.04f),  sp(0.05f), sp(0.07f),  sp(0.1f)};
const Table SAND_DRILLED_Q = {sp(0.175f), sp(0.345f), sp(0.485f), sp(0.65f), sp(0.73f),
                              sp(0.88f),  sp(1.015f), sp(1.195f), sp(1.46f)};
const Table CLAY_DRILLED_Q = {sp(0.395f), sp(0.56f), sp(0.7f),  sp(0.865f), sp(0.9f),
                              sp(0.95f),  sp(0.97f), sp(0.98f), sp(0.99f)};
// Clay-like tip of code 5 under a driven pile.
const Table CODE5_DRIVEN_W = {sp(0.002f), sp(0.013f), sp(0.042f), sp(0.073f), sp(0.1f),
                              sp(0.12f),  sp(0.15f),  sp(0.18f),  sp(0.2f)};
const Table CODE5_DRIVEN_Q = {sp(0.25f), sp(0.5f), sp(0.75f), sp(0.9f), sp(1.0f),
                              sp(1.0f),  sp(1.0f), sp(1.0f),  sp(1.0f)};

// w_k = WF_k * WSCALE, q_k = QF_k * Q for k = 1..9, and the origin.
void set_scaled(const Table& WF, double WSCALE, const Table& QF, double Q, QW_CURVE_ARRAY& QC,
                QW_CURVE_ARRAY& WC) {
    WC(0) = 0.0;
    QC(0) = 0.0;
    for (int k = 1; k < QW_CURVE_POINTS; ++k) {
        WC(k) = WF[k - 1] * WSCALE;
        QC(k) = QF[k - 1] * Q;
    }
}

void sand_driven(double Q, double D, double PHILAST, QW_CURVE_ARRAY& QC, QW_CURVE_ARRAY& WC) {
    double n = sp(0.5f);
    if (PHILAST > 38.0) {
        n = sp(0.25f);
    } else if (PHILAST > 31.0) {
        n = sp(0.333f);
    }
    const double scale = INPUT_CONTROL_RECORD.UNIT_SYSTEM == 2 ? sp(0.0254f) : 1.0;
    WC(0) = 0.0;
    QC(0) = 0.0;
    for (int k = 1; k < QW_CURVE_POINTS; ++k) {
        WC(k) = SAND_DRIVEN_W_IN[k - 1] * scale;
        QC(k) = Q * std::pow(WC(k) / (sp(0.05f) * D), n);
    }
}

// The warning block of a failed clay-like driven tip, on the results file
// and then the runtime log, each whole under its unit's lock.
void write_tip_warning(const char* layout) {
    for (int unit : {RESULTS_FILE, RUNTIME_FILE}) {
        std::lock_guard<std::recursive_mutex> g(UNIT_LOCK(unit));
        WRITE_LAYOUT(unit, layout);
    }
}

// Clay-like tip of a driven pile (code not 5): q rises with the square root
// of w up to the full capacity at 8 DTIP E50.
void clay_driven(double Q, double DTIP, double E50, QW_CURVE_ARRAY& QC, QW_CURVE_ARRAY& WC, int& STATUS) {
    const double tiny = sp(1e-14f);
    if (std::fabs(E50) < tiny) {
        std::atomic_ref<int>(STATUS).store(ZORVA_STATUS_LS_CURVE_NO_E50, std::memory_order_relaxed);
        write_tip_warning(
            "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF E50 AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE')");
        return;
    }
    if (std::fabs(Q) < tiny) {
        std::atomic_ref<int>(STATUS).store(ZORVA_STATUS_LS_CURVE_NO_COHESION, std::memory_order_relaxed);
        write_tip_warning(
            "(/,29X,'**** WARNING ****',/,5X,'THE VALUE OF COHESION AT TIP OF PILE IS EQUAL TO ZERO, LS CURVE')");
        return;
    }
    const double kq = 0.5 * Q / std::sqrt(2.0 * DTIP * E50);
    const double wfull = (Q / kq) * (Q / kq);
    WC(0) = 0.0;
    QC(0) = 0.0;
    for (int k = 1; k <= 7; ++k) {
        WC(k) = k * DTIP * E50;
        QC(k) = kq * std::sqrt(WC(k));
    }
    WC(8) = wfull;
    QC(8) = Q;
    WC(9) = 80.0 * DTIP * E50;
    QC(9) = Q;
}

}  // namespace

void MAKE_QW_CURVE(const double& Q, const double& D, const double& DTIP, const double& E50, const double& PHILAST,
                   const int& B, const int& METHOD, QW_CURVE_ARRAY& QC, QW_CURVE_ARRAY& WC, int& STATUS) {
    const bool driven = METHOD == 1;
    if (QW_SAND_LIKE_TIP.has(B)) {
        if (driven) {
            sand_driven(Q, D, PHILAST, QC, WC);
        } else {
            set_scaled(DRILLED_W, D, SAND_DRILLED_Q, Q, QC, WC);
        }
    } else if (!driven) {
        set_scaled(DRILLED_W, D, CLAY_DRILLED_Q, Q, QC, WC);
    } else if (B == SOIL_USER_PY_CURVES) {
        set_scaled(CODE5_DRIVEN_W, D, CODE5_DRIVEN_Q, Q, QC, WC);
    } else {
        clay_driven(Q, DTIP, E50, QC, WC, STATUS);
    }
}

double READ_QW_CURVE(const double& W, const QW_CURVE_ARRAY& QC, const QW_CURVE_ARRAY& WC, const int& NQW) {
    const int last = NQW - 1;
    if (last < 1) return last == 0 ? QC(0) : 0.0;
    int k = 1;
    while (k < last && WC(k) < W) ++k;
    return QC(k - 1) + (W - WC(k - 1)) * (QC(k) - QC(k - 1)) / (WC(k) - WC(k - 1));
}
