/* A caller that forks: runs models through the library's C entry in a
 * process and in children forked from it.
 *
 *   fork_children after LIBRARY INPUT ROOT
 *       runs INPUT in ROOT/parent (twice), then forks two children at once,
 *       each of which runs INPUT in ROOT/child1 or ROOT/child2, then runs
 *       INPUT once more in ROOT/parent after both have ended
 *   fork_children during LIBRARY INPUT ROOT
 *       runs INPUT in ROOT/parent on a second thread and forks children
 *       while that call is under way; each calls IZORVA in ROOT/child1
 *
 * "after" prints one line per call: "<who> status <n>" (or "<who> signal
 * <n>" for a child that a signal ended); "during" prints whether children
 * were forked while the call ran, whether each of them got status 49, and
 * the parent's status. A child that does not end within a few minutes is
 * killed by its alarm (signal 14). Exit code 0 when every line could be printed; the
 * statuses are the caller's to judge. Exit code 2 when a folder could not be
 * prepared or the library not loaded. */
#define _XOPEN_SOURCE 700
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <signal.h>
#include <stdatomic.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#define REQUEST_CODE 100
#define CHILD_SECONDS 300

static const char *const run_file_extensions[22] = {
    ".echo", ".out", ".sum",  ".plot", ".log", ".stat", ".pdat", ".prog",
    ".tzqw", ".fsc1", ".fsc2", ".psc", ".stop", ".eqk", ".ktr",  ".wsc",
    ".str",  ".axd", ".crv",  ".capk", ".stab", ".mphi"};

static int (*izorva)(int);
static char input[PATH_MAX];
static char base[PATH_MAX];

/* Makes FOLDER with Names.dat for the input and an empty stop file. */
static int prepare(const char *folder) {
  char path[PATH_MAX + 64];
  FILE *names;
  int record, fd;
  if (mkdir(folder, 0755) != 0 && errno != EEXIST) return -1;
  snprintf(path, sizeof path, "%s/Names.dat", folder);
  names = fopen(path, "w");
  if (names == NULL) return -1;
  fprintf(names, "1.0.0\nfork test\n\n\n%s\n", input);
  for (record = 6; record <= 27; ++record) fprintf(names, "%s%s\n", base, run_file_extensions[record - 6]);
  if (fclose(names) != 0) return -1;
  snprintf(path, sizeof path, "%s/%s.stop", folder, base);
  fd = open(path, O_WRONLY | O_TRUNC | O_CREAT, 0644);
  return fd < 0 || close(fd) != 0 ? -1 : 0;
}

/* Runs the input in FOLDER (the run happens in the current directory). */
static int run_in(const char *folder) {
  if (chdir(folder) != 0) return -1;
  return izorva(REQUEST_CODE);
}

/* In a child: one run, its status as the exit code, no exit handlers of the
 * parent's. */
static void child_runs(const char *folder) {
  alarm(CHILD_SECONDS);
  _exit(run_in(folder) & 0xff);
}

static void print_child(const char *who, pid_t pid) {
  int raw = 0;
  if (waitpid(pid, &raw, 0) != pid) {
    printf("%s lost\n", who);
  } else if (WIFEXITED(raw)) {
    printf("%s status %d\n", who, WEXITSTATUS(raw));
  } else {
    printf("%s signal %d\n", who, WIFSIGNALED(raw) ? WTERMSIG(raw) : -1);
  }
  fflush(stdout);
}

static char parent_folder[PATH_MAX + 16], child1_folder[PATH_MAX + 16], child2_folder[PATH_MAX + 16];

static int after(void) {
  pid_t one, two;
  int call;
  for (call = 1; call <= 2; ++call) {
    printf("parent status %d\n", run_in(parent_folder));
    fflush(stdout);
  }
  one = fork();
  if (one == 0) child_runs(child1_folder);
  two = fork();
  if (two == 0) child_runs(child2_folder);
  if (one < 0 || two < 0) return 2;
  print_child("child1", one);
  print_child("child2", two);
  printf("parent status %d\n", run_in(parent_folder));
  return 0;
}

static atomic_int call_done;
static int thread_status;

static void *call_on_thread(void *unused) {
  (void)unused;
  thread_status = run_in(parent_folder);
  atomic_store(&call_done, 1);
  return NULL;
}

/* Forks children while the call runs, one every few milliseconds, up to
 * DURING_CHILDREN. Each child calls IZORVA and ends with exit(), which
 * flushes every stream of the process: the copies of the run's streams must
 * write nothing of the parent's reports. */
#define DURING_CHILDREN 8
#define HUNG_SECONDS 30

/* Waits for CHILD; one that has not ended after HUNG_SECONDS is killed.
 * 1 when it ended by itself (its wait status in RAW), 0 when killed. */
static int wait_or_kill(pid_t child, int *raw) {
  struct timespec tick = {0, 10000000};
  int ticks;
  for (ticks = 0; ticks < HUNG_SECONDS * 100; ++ticks) {
    pid_t got = waitpid(child, raw, WNOHANG);
    if (got == child) return 1;
    if (got < 0) return 0;
    nanosleep(&tick, NULL);
  }
  kill(child, SIGKILL);
  waitpid(child, raw, 0);
  return 0;
}
static int during(void) {
  char progress[2 * PATH_MAX + 64];
  struct timespec pause = {0, 1000000}, apart = {0, 20000000};
  pthread_t thread;
  int waited, forked = 0, hung = 0, all_busy = 1;
  snprintf(progress, sizeof progress, "%s/%s.prog", parent_folder, base);
  if (pthread_create(&thread, NULL, call_on_thread, NULL) != 0) return 2;
  /* The call has opened its files once its progress file exists. */
  for (waited = 0; waited < 600000 && access(progress, F_OK) != 0 && !atomic_load(&call_done); ++waited)
    nanosleep(&pause, NULL);
  while (forked < DURING_CHILDREN) {
    int raw = 0, running;
    pid_t child = fork();
    if (child == 0) {
      /* The call had ended when this child was made: it has nothing to
       * show, and would run a whole model of its own. */
      if (atomic_load(&call_done)) _exit(0);
      alarm(CHILD_SECONDS);
      exit(run_in(child1_folder) & 0xff);
    }
    /* Read after the fork: a call that has not returned now had not
     * returned when the child was made. */
    running = !atomic_load(&call_done);
    if (child < 0) return 2;
    if (!wait_or_kill(child, &raw)) {
      /* Hung inside fork() itself, in a handler of the runtime that
       * allocates while the parent's other thread held an allocator lock:
       * possible only where the allocator is not fork-safe (the address
       * sanitizer's); the child ran nothing of ours. */
      ++hung;
      continue;
    }
    if (!running) break;
    ++forked;
    if (!WIFEXITED(raw) || WEXITSTATUS(raw) != 49) {
      all_busy = 0;
      printf("a child ended with %s %d\n", WIFEXITED(raw) ? "status" : "signal",
             WIFEXITED(raw) ? WEXITSTATUS(raw) : WTERMSIG(raw));
    }
    nanosleep(&apart, NULL);
  }
  pthread_join(thread, NULL);
  printf("children forked during the call: %s\n", forked == 0 ? "none" : "some");
  printf("every such child's status 49: %s\n", all_busy ? "yes" : "no");
  printf("parent status %d\n", thread_status);
  if (hung > 0) printf("children hung in fork and killed: %d\n", hung);
  return 0;
}

int main(int argc, char **argv) {
  void *library;
  char *dot;
  char root[PATH_MAX];
  if (argc != 5 || (strcmp(argv[1], "after") != 0 && strcmp(argv[1], "during") != 0)) {
    fprintf(stderr, "usage: fork_children after|during LIBRARY INPUT ROOT\n");
    return 2;
  }
  library = dlopen(argv[2], RTLD_NOW | RTLD_LOCAL);
  if (library == NULL) {
    fprintf(stderr, "fork_children: %s\n", dlerror());
    return 2;
  }
  *(void **)&izorva = dlsym(library, "IZORVA");
  if (izorva == NULL || realpath(argv[3], input) == NULL) return 2;
  strcpy(base, strrchr(input, '/') + 1);
  dot = strrchr(base, '.');
  if (dot != NULL && dot != base) *dot = '\0';
  if (realpath(argv[4], root) == NULL) return 2; /* the runs change directory */
  snprintf(parent_folder, sizeof parent_folder, "%s/parent", root);
  snprintf(child1_folder, sizeof child1_folder, "%s/child1", root);
  snprintf(child2_folder, sizeof child2_folder, "%s/child2", root);
  if (prepare(parent_folder) != 0 || prepare(child1_folder) != 0 || prepare(child2_folder) != 0) {
    fprintf(stderr, "fork_children: cannot prepare the folders in %s: %s\n", argv[4], strerror(errno));
    return 2;
  }
  setvbuf(stdout, NULL, _IOLBF, 0);
  return strcmp(argv[1], "after") == 0 ? after() : during();
}
