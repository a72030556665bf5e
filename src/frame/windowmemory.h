#ifndef WINDOWMEMORY_H
#define WINDOWMEMORY_H

// The memory a model window is made in.  A page of memory the process has
// not used before costs the system a fault and a cleared page when it is
// first written, some microseconds each: a window made in fresh memory
// (about 20 MB, more on a high-density screen) spends milliseconds on that
// alone, and as the allocator hands the memory of a closed window back to
// the system, each later window again.
namespace WindowMemory {

// Before the application is made: blocks below 32 MB come from the heap,
// and up to 64 MB freed at its end stay with the process, so that a window
// reuses the pages freed before it.
void keepFreedPages();

// Once a process: writes a window's worth of heap (20 MB and an image of
// the screen) and frees it again, so that the first window finds its pages
// mapped.  The program does it while its selection panel waits for the
// amplifier's identification.  Both only with the GNU C library: elsewhere
// the allocator's own rules decide whether freed pages stay.
void prepare();

} // namespace WindowMemory

#endif // WINDOWMEMORY_H
