#include "windowmemory.h"

#include <algorithm>
#include <cstddef>
#include <cstdlib>
#include <vector>
#include <QGuiApplication>
#include <QScreen>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#ifdef __GLIBC__
namespace {
constexpr std::size_t MB = std::size_t(1) << 20;
// What a window takes besides the images of its size.
constexpr std::size_t WindowBase = 20 * MB;
// Well below the heap kept at its end, which the prepared memory joins.
constexpr std::size_t MostPrepared = 56 * MB;
// Written in blocks the allocator takes from its heap.
constexpr std::size_t Block = 8 * MB;
// The smallest page size: a store at each step writes every page.
constexpr std::size_t PageStep = 4096;

std::size_t screenImageBytes()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return 0;
    const QSizeF pixels = QSizeF(screen->size()) * screen->devicePixelRatio();
    return std::size_t(std::max(0.0, pixels.width())) * std::size_t(std::max(0.0, pixels.height()))
            * 4;
}
} // namespace
#endif

namespace WindowMemory {

void keepFreedPages()
{
#ifdef __GLIBC__
    // The largest threshold of blocks the allocator accepts; setting either
    // ends its own adjustment of both.
    mallopt(M_MMAP_THRESHOLD, int(32 * MB));
    mallopt(M_TRIM_THRESHOLD, int(64 * MB));
#endif
}

void prepare()
{
#ifdef __GLIBC__
    static bool done = false;
    if (done)
        return;
    done = true;
    const std::size_t total = std::min(WindowBase + screenImageBytes(), MostPrepared);
    std::vector<void *> blocks;
    for (std::size_t made = 0; made < total; made += Block) {
        void *block = std::malloc(Block);
        if (!block)
            break;
        blocks.push_back(block);
        // Written through volatile: the stores must happen.
        auto *bytes = static_cast<volatile char *>(block);
        for (std::size_t i = 0; i < Block; i += PageStep)
            bytes[i] = 0;
    }
    for (void *block : blocks)
        std::free(block);
#endif
}

} // namespace WindowMemory
