/*
 * Gives equal formats one shared pool entry, and gives an entry its record number in the file only
 * once that number is asked for.
 */
#include "xls/writer/shared_format.h"

#include "xls/writer/book/n_xls_formats.h"

namespace ledgerbox::xls {

SharedFormat& SharedFormat::operator=(const n_xls_format& format) {
    return *this = entry_->second.pool->share(format);
}

int SharedFormat::xf_index() const {
    Use& use = entry_->second;
    // 0 marks an entry that is not yet registered.
    if (use.xf_index == 0)
        use.xf_index = use.pool->registry_.of_add_format(**this) + n_xls_formats::xf_offset;
    return use.xf_index;
}

SharedFormat FormatPool::share(const n_xls_format& format) {
    return SharedFormat(*formats_.try_emplace(format, SharedFormat::Use{this}).first);
}

}  // namespace ledgerbox::xls
