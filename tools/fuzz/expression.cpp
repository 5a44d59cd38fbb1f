// A formula, which is parsed and then evaluated over a small list. Also any text, as a literal.
#include "fuzz.h"
#include "platform/list/data_store.h"

namespace ledgerbox {
namespace {

ListDefinition small_list() {
    return {.columns = {text_column("khmc", "单位"), money_column("je", "金额").totalled("total"),
                        integer_column("n", "序号"), moment_column("rq", "日期"),
                        money_column("twice", "两倍").computed("je * 2")},
            .groups = {{"khmc"}, {"n"}}};
}

void add_rows(const DataStore::AddRow& add) {
    add({"甲", 12.5_d, 1, Moment({2024, 2, 29}, {23, 59, 59})});
    add({"甲", -922'337'203'685'477, std::numeric_limits<qint64>::min(), Moment({1, 1, 1})});
    add({"O'Neil 𠮷%", 0, 0, Moment({9999, 12, 31})});
    add({});
}

}  // namespace

void fuzz(QByteArrayView input) {
    const QString text = QString::fromUtf8(input);
    DataStore list(small_list());
    require(Expression(quoted(text), list)(0) == text, "a quoted text stands for itself");
    try {
        const Expression formula(text, list);
        formula(1);
        list.fill(add_rows);
        for (int row = 0; row <= list.row_count() + 1; ++row) formula(row).text();
        list.filter(text);
    } catch (const Failure&) {
        // Malformed, or a figure too large: refusing is right.
    }
}

}  // namespace ledgerbox
