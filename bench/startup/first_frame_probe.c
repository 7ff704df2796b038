// Preloaded into a program by cold_start.sh: when the program presents its first frame
// (SDL_GL_SwapWindow returns), writes the time since FIRST_FRAME_T0 (microseconds of the real-time
// clock, set by the script just before it starts the program), the peak resident memory so far and
// the processor time the process has used (every thread, user and system), then ends the process at
// once, so what follows the first frame (play, shutdown) is not measured. The processor time hardly
// moves with the machine's load, which the wall time does.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

typedef struct SDL_Window SDL_Window;

static long peakResidentKib(void) {
  FILE* status = fopen("/proc/self/status", "r");
  if (!status) return -1;
  char line[256];
  long kib = -1;
  while (fgets(line, sizeof line, status)) {
    if (strncmp(line, "VmHWM:", 6) == 0) kib = strtol(line + 6, NULL, 10);
  }
  fclose(status);
  return kib;
}

void SDL_GL_SwapWindow(SDL_Window* window) {
  void (*real)(SDL_Window*) = (void (*)(SDL_Window*))dlsym(RTLD_NEXT, "SDL_GL_SwapWindow");
  if (real) real(window);
  struct timespec now;
  clock_gettime(CLOCK_REALTIME, &now);
  const char* start = getenv("FIRST_FRAME_T0");
  const char* out = getenv("FIRST_FRAME_OUT");
  const double startUs = start ? strtod(start, NULL) * 1e6 : 0.0;  // bash's EPOCHREALTIME: seconds.micro
  const double nowUs = (double)now.tv_sec * 1e6 + (double)now.tv_nsec / 1e3;
  FILE* file = out ? fopen(out, "w") : stderr;
  if (file) {
    struct rusage usage;
    getrusage(RUSAGE_SELF, &usage);
    const double cpuMs = (double)(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                         (double)(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    fprintf(file, "%.3f %ld %.3f\n", (nowUs - startUs) / 1e3, peakResidentKib(), cpuMs);
    if (file != stderr) fclose(file);
  }
  _exit(0);
}
