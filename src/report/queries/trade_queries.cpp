// Sales and purchases, each by document and by goods.
#include "finance/documents/document_list_window.h"
#include "finance/documents/goods_query_window.h"

namespace ledgerbox {
namespace {

// Sales and purchases by document share one window class and differ only in these terms. Only
// sales offer a choice of print format.
const DocumentListTerms sale_documents{
    .types = books::sale,
    .title = "销售明细表（客户名称）",
    .hinted_control = "ddlb_1",
    .focus_hint = "  按客户名称查询销售单据。",
    .chooses_print_format = true,
};
// The hint belongs to the list here, not to the drop-down as for sales, and a deletion carries its
// own refusal text.
const DocumentListTerms purchase_documents{
    .types = books::purchase,
    .title = "进货明细表（供货商）",
    .hinted_control = "dw_1",
    .focus_hint = "  双击选中行可编辑修改单据。",
    .deletion = {.refusal = "您没有进货管理操作权限!"},
};
const GoodsQueryTerms goods_sold{
    .types = books::sale, .title = "销售明细表（商品名称）", .chooses_party = true};
const GoodsQueryTerms goods_bought{
    .types = books::purchase, .title = "进货明细表（商品名称）", .chooses_party = true};

// The terms must stay above these definitions, because objects at namespace level in one source
// file are initialised in the order they are written.
const WindowClass<DocumentListWindow> w_ware_sales_query_dj("w_ware_sales_query_dj", sale_documents);
const WindowClass<DocumentListWindow> w_ware_stock_query_dj("w_ware_stock_query_dj", purchase_documents);
const WindowClass<GoodsQueryWindow> w_ware_sales_query("w_ware_sales_query", goods_sold);
const WindowClass<GoodsQueryWindow> w_ware_stock_query("w_ware_stock_query", goods_bought);

}  // namespace
}  // namespace ledgerbox
