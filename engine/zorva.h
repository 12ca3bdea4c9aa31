/* ZORVA pile-group analysis engine: the one entry of libzorva.so.
 *
 * The host writes "Names.dat" (the file list) and the input data file into
 * the current directory, then calls IZORVA(ZORVA_REQUEST_CODE). The run
 * happens inside the call; the result is the run status below. */
// Reads: none; writes: none.
#ifndef ZORVA_H
#define ZORVA_H

#ifdef __cplusplus
extern "C" {
#endif

/* The request code agreed with the host; any other code returns
 * ZORVA_STATUS_WRONG_REQUEST and touches nothing. */
#define ZORVA_REQUEST_CODE 100

/* Run status codes. */
#define ZORVA_STATUS_COMPLETED 0          /* analysis completed */
#define ZORVA_STATUS_WRONG_REQUEST 1      /* wrong request code; nothing done */
#define ZORVA_STATUS_PILE_BELOW_PROFILE 3 /* pile longer than the soil profile (3D) */
#define ZORVA_STATUS_STOPPED_BY_USER 4    /* the stop file held 1 */
#define ZORVA_STATUS_PILE_BELOW_PROFILE_2D 13
#define ZORVA_STATUS_SINGULAR_STIFFNESS 14
#define ZORVA_STATUS_WEAK_ROCK_NO_STRENGTH 21
#define ZORVA_STATUS_DEPTH_BEYOND_UNIT_WEIGHT 22
#define ZORVA_STATUS_DEPTH_BEYOND_COHESION 23
#define ZORVA_STATUS_DEPTH_BEYOND_FRICTION 24
#define ZORVA_STATUS_DEPTH_BEYOND_SIDE_FRICTION 25
#define ZORVA_STATUS_DEPTH_BEYOND_SIDE_RESISTANCE 26
#define ZORVA_STATUS_DEPTH_BEYOND_SIDE_FRICTION_ANGLE 27
#define ZORVA_STATUS_SILT_NO_FRICTION 28
#define ZORVA_STATUS_SILT_SLOPE 29
#define ZORVA_STATUS_SAND_NO_FRICTION 30
#define ZORVA_STATUS_SAND_SLOPE 31
#define ZORVA_STATUS_LS_CURVE_NO_E50 32
#define ZORVA_STATUS_LS_CURVE_NO_COHESION 33
#define ZORVA_STATUS_TORQUE_CURVE_NO_E50 34
#define ZORVA_STATUS_TORQUE_CURVE_NO_COHESION 35
#define ZORVA_STATUS_AXIAL_NOT_CONVERGED 36
#define ZORVA_STATUS_TORSIONAL_RIGIDITY_ZERO 37 /* a pile section of a generated torque curve has GJ = 0 */
#define ZORVA_STATUS_VUGGY_LIMESTONE_NO_STRENGTH 38 /* vuggy limestone of zero strength */
#define ZORVA_STATUS_NAMES_FILE 40    /* Names.dat missing, unreadable or short */
#define ZORVA_STATUS_RUN_FILE_OPEN 41 /* a run file cannot be opened or written completely */
/* Errors of the input data file; the runtime log names the section, the
 * record, the line and what was expected. */
#define ZORVA_STATUS_INPUT_ENDS_EARLY 42 /* the file ends before a record is complete */
#define ZORVA_STATUS_INPUT_BAD_VALUE 43  /* a value cannot be read as its type */
#define ZORVA_STATUS_INPUT_COUNT 44      /* a count exceeds its storage limit */
#define ZORVA_STATUS_INPUT_OPTION 45     /* an option code outside its values */
#define ZORVA_STATUS_INPUT_VALUE 46      /* a value that cannot make sense */
#define ZORVA_STATUS_PILE_STATES_UNREADABLE 47 /* the pile states of an estimation point cannot be read back */
#define ZORVA_STATUS_NO_MEMORY 48 /* storage the run needs cannot be obtained; the runtime log names it */
#define ZORVA_STATUS_ENGINE_BUSY 49   /* another run is under way */
/* Errors of the flexible cap's plate model; the plate echo holds the plate's
 * own message lines. */
#define ZORVA_STATUS_PLATE_CHECK1 50         /* the deck's control values fail the first check */
#define ZORVA_STATUS_PLATE_CHECK2 51         /* the mesh or restraint list fails the second check */
#define ZORVA_STATUS_PLATE_ELEMENT_AREA 52   /* an element of zero or negative area (Jacobian) */
#define ZORVA_STATUS_PLATE_ZERO_PIVOT 53     /* a zero or not-a-number pivot in the plate solution */
#define ZORVA_STATUS_PLATE_DECK_UNREADABLE 54 /* the deck ends early, a value of the wrong kind, a number out of range */
#define ZORVA_STATUS_PLATE_DATA_RANGE 55     /* a material or stepping value that cannot be used */
#define ZORVA_STATUS_PLATE_POINT_OUTSIDE 56  /* a point given by plan coordinates lies in no element */
#define ZORVA_STATUS_PLATE_NO_MEMORY 57      /* the plate's storage cannot be obtained */

#if defined(__GNUC__)
#define ZORVA_EXPORT __attribute__((visibility("default")))
#else
#define ZORVA_EXPORT
#endif

ZORVA_EXPORT int IZORVA(int code);

#ifdef __cplusplus
}
#endif

#endif
