/*
 * Replaces the global operator new and delete with malloc and free, counting each request in one
 * atomic. The array form goes through the single one, so it counts once.
 */
#include "AllocationCounter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<std::size_t> gAllocations{0};

}  // namespace

std::size_t sdltest::allocationCount()
{
    return gAllocations.load();
}

#if ORBOLITH_COUNTS_ALLOCATIONS

void* operator new(std::size_t pSize)
{
    ++gAllocations;
    // malloc may return null for zero bytes, which would look like a failure.
    if (void* memory = std::malloc(pSize == 0 ? 1 : pSize)) {
        return memory;
    }
    throw std::bad_alloc();
}

void* operator new[](std::size_t pSize)
{
    return operator new(pSize);
}

void operator delete(void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory) noexcept
{
    std::free(pMemory);
}

void operator delete(void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}

void operator delete[](void* pMemory, std::size_t) noexcept
{
    std::free(pMemory);
}

#endif
