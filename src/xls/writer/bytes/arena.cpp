/*
 * Hands out heap memory through one shared resource, which aligns blocks of 2 MB or more to that
 * size and asks the kernel to back them with huge pages.
 */
#include "xls/writer/bytes/arena.h"

#include <sys/mman.h>

namespace ledgerbox::xls {
namespace {

class HugePages : public std::pmr::memory_resource {
    // Allocation and release must both take the alignment from here, since operator delete has to
    // be given the one the block was allocated with.
    static std::align_val_t aligned(std::size_t size, std::size_t alignment) {
        return std::align_val_t(size >= huge_page_size ? huge_page_size : alignment);
    }

    void* do_allocate(std::size_t size, std::size_t alignment) override {
        void* block = ::operator new(size, aligned(size, alignment));
        // Only advice: when it is turned down, the block has ordinary pages.
        if (size >= huge_page_size) ::madvise(block, size, MADV_HUGEPAGE);
        return block;
    }

    void do_deallocate(void* block, std::size_t size, std::size_t alignment) override {
        ::operator delete(block, aligned(size, alignment));
    }

    bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }
};

}  // namespace

std::pmr::memory_resource* huge_pages() {
    static HugePages resource;
    return &resource;
}

}  // namespace ledgerbox::xls
