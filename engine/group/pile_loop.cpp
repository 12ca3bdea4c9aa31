/*
 * Closes a loop over piles: captured lines are replayed in pile order, then the separate status
 * words become one.
 */
#include "group/pile_loop.h"

int PILE_LOOP_STATUS(const std::vector<PileLoopOutcome>& OUTCOMES, int ENTRY) {
    for (const PileLoopOutcome& o : OUTCOMES)
        if (o.status != ENTRY) return o.status;
    return ENTRY;
}

void FINISH_PILE_LOOP(std::vector<PileLoopOutcome>& OUTCOMES, int& STATUS) {
    for (PileLoopOutcome& o : OUTCOMES) o.lines.replay();
    STATUS = PILE_LOOP_STATUS(OUTCOMES, STATUS);
}
