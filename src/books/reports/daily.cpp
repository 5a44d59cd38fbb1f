/*
 * Defines the daily reports and the list of sale lines behind one of them. All take a half-open
 * period, so a document at the very end moment belongs to the next one. The reports cut the moment
 * down to its first ten characters and group by that day, while the line list keeps the moment to
 * show the time. Signs come from document_kind, so a return is subtracted by multiplication and
 * not by a separate query.
 */
#include "books/reports/daily.h"

#include "books/reports/journal.h"

namespace ledgerbox::books {

// Works in two steps: by_kind sums each day and kind, then the join adds the cash sign and folds
// the kinds into one row a day. A comparison counts as 1 or 0, so multiplying by it picks the
// kinds for a figure. A sale of 100 with 70 paid adds 100 to je_sumin and xsje, and 30 to xsje_ys.
// Kinds with cash sign 0 still count in djsl and in the account changes.
ListDefinition daily_business() {
    // The balance je_cha is all cash moved before the period plus a running sum over the days:
    // 1000 before, then +200 and -50, gives 1200 and 1150. Neither it nor je_qc is totalled,
    // because adding up balances of several days means nothing.
    return {
        .title = "营业日报表",
        .query = R"(
            WITH by_kind AS (
                SELECT substr(rq, 1, 10) AS day, types, count(*) AS documents,
                       sum(amount) AS amount, sum(amount - paid) AS unpaid, sum(cash_change) AS cash_change,
                       sum(receivable_change) AS receivable_change, sum(payable_change) AS payable_change
                FROM posting WHERE rq >= ?1 AND rq < ?2 GROUP BY day, types)
            SELECT day AS rq, sum(documents) AS djsl,
                   coalesce((SELECT amount FROM document
                             WHERE types = '期初现金' AND substr(rq, 1, 10) <= day), 0) AS je_qc,
                   (SELECT coalesce(sum(cash_change), 0) FROM posting WHERE rq < ?1)
                       + sum(sum(cash_change)) OVER (ORDER BY day) AS je_cha,
                   sum(amount * (cash > 0)) AS je_sumin,
                   sum(amount * (types = '销售')) AS xsje,
                   sum(unpaid * (types = '销售')) AS xsje_ys,
                   sum(amount * (cash > 0 AND types <> '销售')) AS income,
                   sum(unpaid * (cash > 0 AND types <> '销售')) AS income_ys,
                   sum(amount * (cash < 0)) AS je_sumout,
                   sum(amount * (types = '进货')) AS jhje,
                   sum(unpaid * (types = '进货')) AS jhje_yf,
                   sum(amount * (cash < 0 AND types <> '进货')) AS outlay,
                   sum(unpaid * (cash < 0 AND types <> '进货')) AS outlay_yf,
                   sum(receivable_change) AS je_cred, sum(payable_change) AS je_debt
            FROM by_kind JOIN document_kind USING (types) GROUP BY day ORDER BY day)",
        // Sixteen columns seldom fit the screen, so those that are least missed come last.
        .columns =
            {text_column("rq", "日期", 76).centred(), integer_column("djsl", "单据", 40).totalled(),
             money_column("je_cha", "现金余额", 76), money_column("je_sumin", "收入合计", 68).totalled(),
             money_column("xsje", "销售", 68).totalled(), money_column("income", "其他收入", 68).totalled(),
             money_column("je_sumout", "支出合计", 68).totalled(),
             money_column("jhje", "进货", 68).totalled(), money_column("outlay", "其他支出", 68).totalled(),
             money_column("je_cred", "应收增减", 68).totalled(),
             money_column("je_debt", "应付增减", 68).totalled(),
             money_column("xsje_ys", "销售未收", 68).totalled(),
             money_column("income_ys", "其他未收", 68).totalled(),
             money_column("jhje_yf", "进货未付", 68).totalled(),
             money_column("outlay_yf", "其他未付", 68).totalled(), money_column("je_qc", "期初现金", 76)},
    };
}

// A sale of 100 that cost 60 and a return of 20 that cost 12, both settled in cash, give xsje 100,
// je_sum 80, je_income 80 and a margin of 40 - 8 = 32. GROUP BY 1 means the day in the first
// result column; the name rq also belongs to the document's full moment.
ListDefinition daily_sales() {
    return {
        .title = "销售日报表",
        .query = R"(
            SELECT substr(rq, 1, 10) AS rq, sum(charge * total_quantity) AS xssl,
                   sum(amount * (charge > 0)) AS xsje, sum(charge * amount) AS je_sum,
                   sum(charge * paid) AS je_income, sum(charge * (amount - total_cost)) AS je_cha
            FROM document CROSS JOIN document_kind USING (types)
            WHERE rq >= ?1 AND rq < ?2 AND types IN ('销售', '销售退货') GROUP BY 1 ORDER BY 1)",
        .columns = {text_column("rq", "日期", 110).centred(),
                    quantity_column("xssl", "销售数量", 110).totalled(),
                    money_column("xsje", "销售金额", 130).totalled(),
                    money_column("je_sum", "扣除退货后金额", 130).totalled(),
                    money_column("je_income", "实收现金", 130).totalled(),
                    money_column("je_cha", "毛利", 130).totalled()},
    };
}

// The sign goes on quantity and amount but not on the price: two pieces returned at 15 show -2, 15
// and -30. The amount is qualified because document has a column of that name as well. The joins
// run in the written order, so the period narrows the documents before their lines are read.
ListDefinition sales_of_day() {
    return {
        .query = R"(
            SELECT rq, bh, types, khmc, spmc, spbh, ggxh, spys, ggdw, mdmc, price AS spsj,
                   charge * quantity AS xssl, charge * document_line.amount AS xsje
            FROM document CROSS JOIN document_kind USING (types) CROSS JOIN document_line USING (bh)
            WHERE rq >= ?1 AND rq < ?2 AND types IN ('销售', '销售退货') ORDER BY rq, bh, line)",
        .columns = {moment_column("rq", "时间", 56).formatted_as("hh:mm"), text_column("bh", "单据编号", 105),
                    text_column("types", "类型", 76), text_column("khmc", "客户名称", 150),
                    text_column("spmc", "商品名称", 170), hidden_column("spbh"),
                    text_column("ggxh", "规格", 80), text_column("spys", "颜色", 56),
                    text_column("ggdw", "单位", 48), text_column("mdmc", "仓库", 70),
                    quantity_column("xssl", "数量", 70).totalled(), price_column("spsj", "售价", 80),
                    money_column("xsje", "金额", 100).totalled()},
        .texts = {{"t_2"}, {"t_totals"}, {scope_text}},
    };
}

}  // namespace ledgerbox::books
