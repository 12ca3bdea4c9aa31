// The header of every report: banner, names of the run files, date and time.
#pragma once

// The platform the engine was built for, named in the banners; taken from
// the compiler's predefined platform macros.
#if defined(_WIN32)
#define ZORVA_PLATFORM_NAME "Windows"
#elif defined(__APPLE__) && defined(__MACH__)
#define ZORVA_PLATFORM_NAME "macOS"
#elif defined(__linux__)
#define ZORVA_PLATFORM_NAME "Linux"
#elif defined(__FreeBSD__)
#define ZORVA_PLATFORM_NAME "FreeBSD"
#elif defined(__unix__)
#define ZORVA_PLATFORM_NAME "Unix"
#else
#define ZORVA_PLATFORM_NAME "an unnamed platform"
#endif

void WRITE_REPORT_HEADER();
void WRITE_ANALYSIS_DATE();
