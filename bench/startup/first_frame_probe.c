// Preloaded into a program by cold_start.sh: when the program presents its first frame
// (SDL_GL_SwapWindow returns), writes the time since FIRST_FRAME_T0 (microseconds of the real-time
// clock, set by the script just before it starts the program) and the peak resident memory so far,
// then ends the process at once, so what follows the first frame (play, shutdown) is not measured.
#define _GNU_SOURCE
#include <dlfcn.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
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
    fprintf(file, "%.3f %ld\n", (nowUs - startUs) / 1e3, peakResidentKib());
    if (file != stderr) fclose(file);
  }
  _exit(0);
}
