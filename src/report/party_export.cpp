#include "books/catalogues/parties.h"
#include "xls/export/windows/host_window.h"

namespace ledgerbox {
namespace {

// No command opens it.
const WindowClass<xls::HostWindow> w_xls("w_xls", &books::party_list);

}  // namespace
}  // namespace ledgerbox
