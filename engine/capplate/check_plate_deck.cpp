/*
 * Validates the plate deck in two stages that share the error words of PLATE_FE_FLAGS. CHECK1
 * clears the words and tests the control values; CHECK2 adds its counts to words 13 to 24 without
 * clearing them, so CHECK1 has to run first. Both turn nonzero words into diagnosis lines, list
 * the deck and set a status, and both leave STATUS as it was when nothing failed. CHECK2 also
 * derives FRONT_SIZE from the elements where nodes first and last appear, even when it finds
 * errors.
 */
#include "capplate/check_plate_deck.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "base/numeric.h"
#include "capplate/plate_deck_reader.h"
#include "fileio/unit_numbers.h"
#include "fileio/units.h"
#include "model/plate_fe_control.h"
#include "model/plate_fe_flags.h"
#include "zorva.h"

namespace {

// Front width below which the solver keeps its smallest front.
constexpr int MIN_FRONT_SIZE = 60;

// Adds to the word, so a count of 0 leaves it unchanged; CHECK2 relies on this to pass counts that
// may be zero.
void set_error(int number, int count = 1) { PLATE_FE_FLAGS.ERROR_WORD(number) += count; }

// Error 13: pairs of nodes i < j at the same point. Sorted by their
// coordinates, the nodes at one point lie together; k of them make k(k-1)/2
// pairs.
int coincident_node_pairs(const DArray<double, 2>& NODE_COORDS, int npoin) {
    std::vector<std::pair<double, double>> xy;
    xy.reserve(std::size_t(npoin));
    for (int n = 1; n <= npoin; ++n) xy.emplace_back(NODE_COORDS(1, n), NODE_COORDS(2, n));
    // The comparison is exact: nodes that differ only by rounding do not count as coincident.
    std::sort(xy.begin(), xy.end());
    long long pairs = 0;
    for (std::size_t i = 0; i < xy.size();) {
        std::size_t j = i + 1;
        while (j < xy.size() && xy[j] == xy[i]) ++j;
        const long long k = (long long)(j - i);
        pairs += k * (k - 1) / 2;
        i = j;
    }
    // The count can exceed an int: 70000 nodes at one point make 2449965000 pairs, hence the
    // 64-bit sum and the cap.
    return int(std::min<long long>(pairs, INT_MAX));
}

}  // namespace

void CHECK1(int& STATUS) {
    const PlateFeControl& c = PLATE_FE_CONTROL;
    PLATE_FE_FLAGS.ERROR_WORD.fill(0);
    // Entry 0 is a filler so that the index is the error number. Entry 2 asks whether the elements
    // have room for all nodes: 10 elements of 4 nodes hold at most 40, so NPOIN = 41 fails. The
    // product is formed in 64 bits so that large counts cannot overflow.
    const bool failed[13] = {
        false,
        c.NPOIN < 1,
        (long long)c.NELEM * c.NNODE < c.NPOIN,
        c.NVFIX < 0 || c.NVFIX > c.NPOIN,
        c.NCASE < 1,
        c.NTYPE < 0 || c.NTYPE > 2,
        c.NNODE < 3 || c.NNODE > 9,
        c.NDOFN < 2 || c.NDOFN > 6,
        c.NMATS < 1 || c.NMATS > c.NELEM,
        c.NPROP < 3 || c.NPROP > 5,
        c.NGAUS < 1 || c.NGAUS > 3,
        c.NDIME < 1 || c.NDIME > 3,
        c.NSTRE < 2 || c.NSTRE > 8,
    };
    bool any = false;
    for (int number = 1; number <= 12; ++number) {
        if (!failed[number]) continue;
        PLATE_FE_FLAGS.ERROR_WORD(number) = 1;
        any = true;
    }
    if (!any) return;
    for (int number = 1; number <= 12; ++number) {
        if (PLATE_FE_FLAGS.ERROR_WORD(number) == 0) continue;
        WRITE_LAYOUT(PLATE_LOG_FILE, "(/,/,' *** DIAGNOSIS BY CHECK1, ERROR',I3)", number);
        WRITE_LAYOUT(PLATE_ECHO_FILE, "(/,/,' *** DIAGNOSIS BY CHECK1, ERROR',I3)", number);
        WRITE_LAYOUT(RUNTIME_FILE, "(/,/,' *** DIAGNOSIS BY CHECK1, ERROR',I3)", number);
    }
    PLATE_DECK_LISTING();
    STATUS = ZORVA_STATUS_PLATE_CHECK1;
}

void CHECK2(const DArray<double, 2>& NODE_COORDS, const DArray<int, 1>& RESTRAINED_NODE,
            const DArray<int, 2>& RESTRAINT_CODE, const DArray<int, 2>& ELEMENT_NODES,
            const DArray<int, 1>& ELEMENT_PROPERTY, int& STATUS) {
    PlateFeControl& c = PLATE_FE_CONTROL;
    const int npoin = c.NPOIN;
    const int nelem = c.NELEM;
    const int nnode = c.NNODE;
    c.FRONT_SIZE = MIN_FRONT_SIZE;
    // Front change of every element: the freedoms of the nodes it brings in,
    // less those of the nodes the element before it used for the last time.
    std::vector<int> front_change(std::size_t(nelem) + 1, 0);

    set_error(13, coincident_node_pairs(NODE_COORDS, npoin));

    for (int e = 1; e <= nelem; ++e) {
        const int mat = ELEMENT_PROPERTY(e);
        if (mat < 1 || mat > c.NMATS) set_error(14);
    }
    for (int e = 1; e <= nelem; ++e) {
        for (int k = 1; k <= nnode; ++k) {
            const int n = ELEMENT_NODES(k, e);
            // A node number of 0 counts under error 15 only, a negative or too large one under
            // error 16 only.
            if (n == 0) set_error(15);
            if (n < 0 || n > npoin) set_error(16);
        }
    }

    // First and last element of every node, and its repetitions within one
    // element, from one pass over the elements in order.
    std::vector<int> first(std::size_t(npoin) + 1, 0), last(std::size_t(npoin) + 1, 0);
    for (int e = 1; e <= nelem; ++e) {
        for (int k = 1; k <= nnode; ++k) {
            const int n = ELEMENT_NODES(k, e);
            // Such numbers are already counted above and would index outside first and last.
            if (n < 1 || n > npoin) continue;
            for (int j = 1; j < k; ++j) {
                if (ELEMENT_NODES(j, e) == n) {
                    set_error(17);
                    // Counts a repeated position once, however many earlier positions match: a
                    // node at three positions of an element adds 2.
                    break;
                }
            }
            // Elements come in ascending order, so the first hit is the lowest element and the
            // last write the highest; 0 means no element uses the node.
            if (first[std::size_t(n)] == 0) first[std::size_t(n)] = e;
            last[std::size_t(n)] = e;
        }
    }
    // Restraint entries of every node, for error 20.
    std::vector<int> restraints_of(std::size_t(npoin) + 1, 0);
    for (int i = 1; i <= c.NVFIX; ++i) {
        const int n = RESTRAINED_NODE(i);
        if (n >= 1 && n <= npoin) ++restraints_of[std::size_t(n)];
    }
    for (int n = 1; n <= npoin; ++n) {
        if (first[std::size_t(n)] == 0) {
            WRITE_LAYOUT(PLATE_ECHO_FILE, "(/,' CHECK WHY NODE',I4,' NEVER APPEARS')", n);
            set_error(18);
            if (std::fabs(NODE_COORDS(1, n)) + std::fabs(NODE_COORDS(2, n)) > sp(1.0E-30f)) set_error(19);
            // Every restraint entry on a node without elements counts; with none, this adds 0.
            set_error(20, restraints_of[std::size_t(n)]);
            continue;
        }
        front_change[std::size_t(first[std::size_t(n)])] += c.NDOFN;
        const int e_last = last[std::size_t(n)];
        // The node still belongs to the front of its last element, so its freedoms leave at the
        // next one. With NDOFN = 6 and a node used in elements 2 to 4, element 2 gets +6 and
        // element 5 gets -6, so widths 2, 3 and 4 include it.
        if (e_last < nelem) front_change[std::size_t(e_last) + 1] -= c.NDOFN;
    }

    int width = 0;
    int widest = INT_MIN;
    for (int e = 1; e <= nelem; ++e) {
        // The running sum is the front width at element e. Two 4-node elements sharing two nodes,
        // with 6 freedoms, give 24, then 24 + 12 - 12 = 24.
        width += front_change[std::size_t(e)];
        widest = std::max(widest, width);
    }
    if (widest == INT_MIN) widest = 0;
    WRITE_LAYOUT(PLATE_ECHO_FILE, "(/,/,' MAXIMUM FRONTWIDTH ENCOUNTERED =',I5)", widest);
    // A widest front of 60 keeps 60, while 61 gives 62.
    c.FRONT_SIZE = widest <= MIN_FRONT_SIZE ? MIN_FRONT_SIZE : widest + 1;

    // Restraint entries: the node, at least one prescribed freedom, and
    // every earlier entry of the same node.
    std::map<int, int> earlier;
    for (int i = 1; i <= c.NVFIX; ++i) {
        const int n = RESTRAINED_NODE(i);
        if (n < 1 || n > npoin) set_error(22);
        bool prescribed = false;
        for (int d = 1; d <= 6; ++d) prescribed = prescribed || RESTRAINT_CODE(d, i) > 0;
        if (!prescribed) set_error(23);
        // Adds the number of earlier entries for this node: three entries add 0 + 1 + 2 = 3. A map
        // serves here because n may lie outside 1..npoin.
        set_error(24, earlier[n]++);
    }

    bool any = false;
    for (int number = 13; number <= 24; ++number) {
        const int count = PLATE_FE_FLAGS.ERROR_WORD(number);
        if (count == 0) continue;
        WRITE_LAYOUT(PLATE_ECHO_FILE, "(/,/,' *** DIAGNOSIS BY CHECK2, ERROR',I3,6X,' ASSOCIATED NUMBER',I5)", number,
                     count);
        any = true;
    }
    if (!any) return;
    PLATE_DECK_LISTING();
    STATUS = ZORVA_STATUS_PLATE_CHECK2;
}
