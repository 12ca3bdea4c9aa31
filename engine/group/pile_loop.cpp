#include "group/pile_loop.h"

#include "model/current_loading_control.h"
#include "model/pile_geom.h"
#include "model/thread_count.h"

int CHOOSE_PILE_LOOP_THREADS(const int& RESTRICT_TWO) {
    CurrentLoadingControl& c = CURRENT_LOADING_CONTROL;
    return CHOOSE_THREAD_COUNT(c.REQUESTED_THREADS, c.AVAILABLE_THREADS, c.THREADS_USED, c.THREADS_USED_MAX,
                               PILE_GEOM.NPILE, RESTRICT_TWO);
}

void FINISH_PILE_LOOP(std::vector<PileLoopOutcome>& OUTCOMES, int& STATUS) {
    const int entry = STATUS;
    bool failed = false;
    for (PileLoopOutcome& o : OUTCOMES) {
        o.lines.replay();
        if (!failed && o.status != entry) {
            STATUS = o.status;
            failed = true;
        }
    }
}
