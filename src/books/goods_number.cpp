/*
 * Issues goods numbers from a single stored counter, adding one digit by digit on the text so that
 * leading zeros survive.
 */
#include "books/goods_number.h"

namespace ledgerbox::books {

std::optional<QString> issue_goods_number(Transaction& db) {
    constexpr int length = 10;
    UnitOfWork unit(db);
    QString number = db.value(Type::Text, "SELECT spbh FROM code_counter").text().left(length);
    if (number.size() < length) throw DatabaseError("商品编号计数器已损坏。");

    // Trailing nines turn to zeros and the carry moves left: 0000000199 becomes 0000000200. Ten
    // nines leave before the update, so the stored number stays as it was.
    int place = length - 1;
    for (; place >= 0 && number[place] == u'9'; --place) number[place] = u'0';
    if (place < 0) return std::nullopt;
    const char16_t digit = number[place].unicode();
    number[place] = QChar(digit >= u'0' && digit < u'9' ? digit + 1 : u'0');

    db.execute("UPDATE code_counter SET spbh = ?", {number});
    unit.commit();
    return number;
}

}  // namespace ledgerbox::books
