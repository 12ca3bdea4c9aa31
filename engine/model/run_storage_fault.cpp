#include "model/run_storage_fault.h"

#include <atomic>
#include <mutex>

#include "base/storage_reset.h"
#include "model/run_error_detail.h"
#include "zorva.h"

namespace {

struct Fault {
    bool kept = false;
    bool internal = false;
    bool named = false;  // its lines added to the run's detail
    std::string storage;
    std::string what;
};

std::atomic<bool> g_any{false};  // read on every check without the lock
std::mutex g_lock;
Fault g_fault;

void clear() {
    std::lock_guard<std::mutex> g(g_lock);
    g_fault = Fault{};
    g_any.store(false);
}

const bool registered = REGISTER_STORAGE_RESET([] { clear(); });

}  // namespace

void KEEP_STORAGE_FAULT(std::string_view STORAGE, bool INTERNAL, std::string_view WHAT) noexcept {
    std::lock_guard<std::mutex> g(g_lock);
    if (g_fault.kept) return;
    g_fault.kept = true;
    g_fault.internal = INTERNAL;
    // Texts of a few dozen characters: the run goes on without them should
    // even these not be obtained.
    try {
        g_fault.storage.assign(STORAGE);
        g_fault.what.assign(WHAT);
    } catch (...) {
    }
    g_any.store(true);
}

void CHECK_RUN_STORAGE(int& STATUS) {
    if (!g_any.load()) return;
    std::lock_guard<std::mutex> g(g_lock);
    STATUS = g_fault.internal ? -1 : ZORVA_STATUS_NO_MEMORY;
    if (g_fault.named) return;
    g_fault.named = true;
    if (g_fault.internal) {
        ADD_ERROR_DETAIL("    INTERNAL FAILURE IN " + g_fault.storage + (g_fault.what.empty() ? "" : ": ") +
                         g_fault.what);
    } else {
        ADD_ERROR_DETAIL("    NO STORAGE FOR " + g_fault.storage);
        if (!g_fault.what.empty()) ADD_ERROR_DETAIL("    " + g_fault.what);
    }
}
