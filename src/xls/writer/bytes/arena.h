#pragma once

#include <memory_resource>

// A long sheet takes tens of megabytes, and to be handed them by the kernel four kilobytes at a time takes
// longer than to fill them.
namespace ledgerbox::xls {

constexpr std::size_t huge_page_size = 2 << 20;

// The heap, but a block of at least that size lies in huge pages where the system has them.
std::pmr::memory_resource* huge_pages();

// For many small things that are all freed at once.
struct Arena : std::pmr::monotonic_buffer_resource {
    Arena() : monotonic_buffer_resource(huge_pages()) {}
};

}  // namespace ledgerbox::xls
