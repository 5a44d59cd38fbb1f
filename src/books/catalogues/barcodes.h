#pragma once

#include "books/catalogues/goods.h"

namespace ledgerbox::books {

// Every barcode, oldest first.
ListDefinition barcode_list();
// The barcodes of the goods name that is its argument. It shows the barcode alone.
ListDefinition dw_commod_sptm_temp();

// Every row gets the copy, and its place in the list as its number.
void copy_goods_into_rows(DataStore& barcodes, const GoodsCopy& goods);
void delete_empty_barcodes(DataStore& barcodes);

}  // namespace ledgerbox::books
