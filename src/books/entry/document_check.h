#pragma once

#include "books/document.h"

namespace ledgerbox::books {

enum class Field { Date, Party, Amount, Paid, Goods, Quantity, Price };

// Why a document cannot be saved as it was typed.
struct Fault {
    Field field;
    QString complaint;  // follows the field's name: "不能为空!"
    int line = 0;       // from 1; 0 where no line is at fault
};

// `stored` is the document before it was changed. Its goods pass even if they have left the catalogue.
// Stock may go negative, and a party need not be in the directory.
std::optional<Fault> first_fault(Transaction& db, const Document& entered, const Document& stored);

}  // namespace ledgerbox::books
