#include "group/pile_loop.h"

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
