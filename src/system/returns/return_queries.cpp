// Returns by customers and to suppliers, each by document and by goods.
#include "finance/documents/document_list_window.h"
#include "finance/documents/goods_query_window.h"

namespace ledgerbox {
namespace {

// The terms of both windows on one kind of return name the same books constant, so that the view
// by document and the view by goods cover the same kind; change them in pairs.
const DocumentListTerms customer_returns{books::customer_return, "顾客退货明细表（客户名称）"};
const DocumentListTerms supplier_returns{books::supplier_return, "库存退货明细表（供货商）"};
const GoodsQueryTerms goods_taken_back{books::customer_return, "顾客退货明细表（商品名称）"};
const GoodsQueryTerms goods_sent_back{books::supplier_return, "库存退货明细表（商品名称）"};

// Objects in one file are initialised in the order they are written, so the terms must stay above
// the windows that take them.
const WindowClass<DocumentListWindow> w_ware_sales_reback_dj("w_ware_sales_reback_dj", customer_returns);
const WindowClass<DocumentListWindow> w_ware_stock_reback_dj("w_ware_stock_reback_dj", supplier_returns);
const WindowClass<GoodsQueryWindow> w_ware_sales_reback_h("w_ware_sales_reback_h", goods_taken_back);
const WindowClass<GoodsQueryWindow> w_ware_stock_reback_h("w_ware_stock_reback_h", goods_sent_back);

}  // namespace
}  // namespace ledgerbox
