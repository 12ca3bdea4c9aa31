/* A minimal host of the ZORVA engine: one analysis of one input data file.
 *
 *   minimal_host LIBRARY INPUT RUN_FOLDER
 *
 * loads LIBRARY (libzorva.so) with dlopen, makes RUN_FOLDER, writes the file
 * list Names.dat and an empty stop file there, enters the folder, calls
 * IZORVA(100) and prints the status. The reports land in RUN_FOLDER, named
 * after the input's base name. Ctrl-C asks the run to stop (status 4); a
 * second Ctrl-C ends the program at once. Exit code 0 for status 0, 1 for
 * any other status, 2 when the run could not be started. */
#define _XOPEN_SOURCE 700
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <signal.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#define REQUEST_CODE 100  /* ZORVA_REQUEST_CODE of engine/zorva.h */
#define VERSION_TEXT "1.0.0" /* record 1: shown in every report's banner */
#define MAX_PATH_RECORD 256 /* the engine reads 256 characters of a path */

/* Extensions of the run files of records 6 to 27, in record order. */
static const char *const run_file_extensions[22] = {
    ".echo", ".out", ".sum",  ".plot", ".log", ".stat", ".pdat", ".prog",
    ".tzqw", ".fsc1", ".fsc2", ".psc", ".stop", ".eqk", ".ktr",  ".wsc",
    ".str",  ".axd", ".crv",  ".capk", ".stab", ".mphi"};
#define STOP_RECORD 18

/* The stop file's name, for the signal handler. */
static char stop_file[PATH_MAX];

/* Ctrl-C: ask the engine to stop at its next stop check. Only calls that are
 * safe in a signal handler; the handler is removed after its first call
 * (SA_RESETHAND), so a second Ctrl-C ends the program. */
static void on_interrupt(int signal_number) {
  int saved_errno = errno;
  int fd = open(stop_file, O_WRONLY | O_TRUNC | O_CREAT, 0644);
  (void)signal_number;
  if (fd >= 0) {
    if (write(fd, "1\n", 2) != 2) { /* nothing more can be done here */
    }
    close(fd);
  }
  errno = saved_errno;
}

static int fail(const char *what, const char *name) {
  fprintf(stderr, "minimal_host: %s %s: %s\n", what, name, strerror(errno));
  return 2;
}

int main(int argc, char **argv) {
  char input[PATH_MAX];
  char base[MAX_PATH_RECORD + 1];
  const char *name;
  char *dot;
  FILE *names;
  int record;
  int fd;
  int (*izorva)(int);
  void *library;
  struct sigaction action;
  int status;

  if (argc != 4) {
    fprintf(stderr, "usage: minimal_host LIBRARY INPUT RUN_FOLDER\n");
    return 2;
  }

  library = dlopen(argv[1], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "minimal_host: %s\n", dlerror());
    return 2;
  }
  *(void **)&izorva = dlsym(library, "IZORVA");
  if (izorva == NULL) {
    fprintf(stderr, "minimal_host: %s\n", dlerror());
    return 2;
  }

  /* The input by its absolute path (the run happens in the run folder);
   * the run files by <base><extension>, relative to the run folder. */
  if (realpath(argv[2], input) == NULL) return fail("cannot find", argv[2]);
  if (strlen(input) > MAX_PATH_RECORD || strchr(input, '\n') != NULL) {
    fprintf(stderr, "minimal_host: the input's path cannot be given to the engine: %s\n", input);
    return 2;
  }
  name = strrchr(input, '/') + 1;
  if (strlen(name) + 5 > MAX_PATH_RECORD) { /* <base>.echo ... must fit */
    fprintf(stderr, "minimal_host: the input's name is too long: %s\n", name);
    return 2;
  }
  strcpy(base, name);
  dot = strrchr(base, '.');
  if (dot != NULL && dot != base) *dot = '\0';

  if (mkdir(argv[3], 0755) != 0 && errno != EEXIST) return fail("cannot make", argv[3]);
  if (chdir(argv[3]) != 0) return fail("cannot enter", argv[3]);

  /* Names.dat: 27 records, one line each. */
  names = fopen("Names.dat", "w");
  if (names == NULL) return fail("cannot write", "Names.dat");
  fprintf(names, "%s\n", VERSION_TEXT);        /* 1: version text */
  fprintf(names, "minimal host\n\n\n");         /* 2 to 4: ignored */
  fprintf(names, "%s\n", input);               /* 5: the input data file */
  for (record = 6; record <= 27; ++record)     /* 6 to 27: the run files */
    fprintf(names, "%s%s\n", base, run_file_extensions[record - 6]);
  if (fclose(names) != 0) return fail("cannot write", "Names.dat");

  /* An empty stop file: a stop request left by an earlier run must not stop
   * this one. */
  snprintf(stop_file, sizeof stop_file, "%s%s", base, run_file_extensions[STOP_RECORD - 6]);
  fd = open(stop_file, O_WRONLY | O_TRUNC | O_CREAT, 0644);
  if (fd < 0 || close(fd) != 0) return fail("cannot write", stop_file);

  /* A report past the file-size limit fails its write (status 41) instead of
   * ending the program. */
  signal(SIGXFSZ, SIG_IGN);
  memset(&action, 0, sizeof action);
  action.sa_handler = on_interrupt;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  sigaction(SIGINT, &action, NULL);

  status = izorva(REQUEST_CODE);

  signal(SIGINT, SIG_DFL);
  printf("status %d\n", status);
  return status == 0 ? 0 : 1;
}
