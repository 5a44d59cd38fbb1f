/*
 * Builds the statement of account for one customer or supplier and fills it from the books.
 * statement_list describes the columns and names statement_page as its layout, which takes the
 * ordinary grid page and adds a balance sentence and places to sign below the totals.
 * fill_statement then sets the texts by name, so a name has to be the same in the list, on the
 * page and in the filling. Each row also carries a hidden signed amount, `owed`, from which the
 * running balance and the closing total are computed.
 */
#include "report/balances/statement.h"

#include <algorithm>

#include "platform/list/report_layout.h"
#include "platform/value/clock.h"
#include "platform/value/display_format.h"
#include "report/balances/scope_texts.h"

namespace ledgerbox {
namespace {

constexpr auto party_text = "t_party";
constexpr auto closing_text = "t_closing";
constexpr auto issued_text = "t_issued";

// The edge between two columns that is nearest the middle. A text that starts there needs no column of its
// own in a spreadsheet.
int middle_edge(const Layout& page, int width) {
    // With the column widths of statement_list laid side by side from 0, the width is 858 and the
    // middle 429. The edge at 432 is 3 away and the one at 474 is 45 away, so 432 wins.
    const auto off_centre = [&](const ReportObject& object) {
        return std::abs(object.x.constant - width / 2);
    };
    // The page must hold at least one object, as there is no minimum of an empty range.
    return std::ranges::min(page.objects, {}, off_centre).x.constant;
}

// Under the totals: the balance in a sentence, and room for both sides to sign.
void add_confirmation(Layout& page, int width) {
    // The band must exist, because the search result is dereferenced at once. The reference stays
    // valid below, since only page.objects grows and page.bands does not.
    Band& summary = *std::ranges::find(page.bands, "summary", &Band::name);
    const int middle = middle_edge(page, width);
    const auto add_line = [&](int height, std::vector<ReportObject> texts) {
        // The last text runs to the right edge and one before it stops at the middle, so a single
        // text gets the full width and two share it. This works for one or two texts: the second
        // of three would get no width.
        for (int left = 0; ReportObject & text : texts) {
            const int right = &text == &texts.back() ? width : middle;
            text.band = summary.name;
            text.x = left;
            text.y = summary.height;
            text.width = right - left;
            text.height = height;
            page.objects.push_back(text);
            left = right;
        }
        // Raised only after the whole line is placed, so that texts side by side share one y. The
        // four lines below add 40 + 22 + 60 + 24 = 146.
        summary.height += height;
    };
    // Named but left without words here; fill_statement supplies them for each party.
    add_line(40, {{.name = closing_text, .font = {.size = 11, .weight = 700}}});
    add_line(22, {{.name = "t_request",
                   .text = "请核对以上账目。如无异议，请签章确认；如有不符，请及时与我们联系。"}});
    add_line(60, {{.name = "t_our_seal", .text = "制表单位（签章）："},
                  {.name = "t_their_seal", .text = "贵单位确认（签章）："}});
    add_line(24,
             {{.name = issued_text}, {.name = "t_confirmed", .text = "确认日期：　　　　年　　月　　日"}});
}

Layout statement_page(const DataStore& list) {
    Layout page = grid_layout(list);
    // The export would rule a grid down to the end of the summary, signatures and all.
    page.kind = Layout::Kind::FreeForm;
    add_confirmation(page, std::ranges::find(page.objects, title_text, &ReportObject::name)->width.constant);
    return page;
}

QString addressee(const books::LedgerScope& scope) {
    const books::PartyContact contact = books::party_contact(SQLCA, scope.khmc);
    QStringList parts = {(scope.account == books::Account::Receivable ? "客户：" : "供货商：") + scope.khmc};
    for (const auto& [label, value] :
         {std::pair("联系人：", contact.linkman), {"电话：", contact.tel}, {"地址：", contact.address}})
        if (!value.isEmpty()) parts += label + value;
    return parts.join("　　");
}

QString in_yuan(Decimal amount) { return formatted(amount, QString(formats::money)) + " 元"; }

// The reader should not have to work out what a minus sign means on this account.
QString closing_sentence(const books::LedgerScope& scope, Decimal balance) {
    const QString opening = scope.period.last_day().toString("截至 yyyy年M月d日，");
    // A positive balance is owed by the party on a receivable account and by us on a payable one.
    // A payable balance of -50 gives false == false, so they owe us 50. Zero is dealt with before
    // this is used.
    const bool they_owe = (balance > 0) == (scope.account == books::Account::Receivable);
    // One operator's documents are only a part of the account, and prove no debt.
    if (!scope.operator_name.isEmpty())
        return opening + "该操作员经办的单据余额为 " + in_yuan(balance) + "。";
    // Tested after the operator's case, so that one operator's documents adding up to zero do not
    // declare the whole account settled.
    if (balance == 0) return opening + "以上账目已结清。";
    return opening + (they_owe ? "贵单位尚欠我方 " : "我方尚欠贵单位 ") + in_yuan(balance.abs()) + "。";
}

// An empty Value leaves the cell blank, where a zero would be shown as a figure.
Value blank_if_zero(Decimal amount) { return amount == 0 ? Value() : Value(amount); }

}  // namespace

// The widths add up to what an upright sheet holds.
ListDefinition statement_list(books::Account account) {
    const bool receivable = account == books::Account::Receivable;
    // Rows are added by position, so the order of the columns must match the values in
    // fill_statement. `compute_2` stands last because it is computed and gets no value there.
    return {
        .title = receivable ? "客户对账单" : "供货商对账单",
        .columns = {day_column("rq", "日期", 86), text_column("bh", "单据编号", 96),
                    text_column("types", "类型", 78), text_column("spmc", "商品 / 摘要", 172),
                    text_column("ggdw", "单位", 42).centred(), quantity_column("xssl", "数量", 52),
                    price_column("spsj", "单价", 64),
                    money_column("xsje", receivable ? "应收金额" : "应付金额", 88).totalled(),
                    money_column("paid", receivable ? "已收金额" : "已付金额", 88).totalled(),
                    hidden_column("owed", Type::Number),
                    money_column("compute_2", "余额", 92)
                        .computed("cumulativesum(owed for all)")
                        .totalled("closing_balance", "sum(owed for all)")},
        .texts = {{period_text}, {party_text}, {operator_text}},
        .layout = statement_page,
    };
}

void fill_statement(DataStore& list, const books::LedgerScope& scope) {
    const books::Statement statement = books::statement_of_account(SQLCA, scope);
    list.set_text(period_text, "对账期间：" + scope.period.caption());
    list.set_text(party_text, addressee(scope));
    show_operator(list, scope.operator_name);
    list.set_text(closing_text, closing_sentence(scope, statement.closing_balance()));
    list.set_text(issued_text, today().toString("制表日期：yyyy年M月d日"));
    list.fill([&](const DataStore::AddRow& add) {
        // Only `owed` carries the amount brought forward, so the charge and paid totals cover the
        // period alone while the balance starts from it. With 100 brought forward, then 50 charged
        // and 30 paid, the balance runs 100, 120.
        add({scope.period.start, {}, "上期结转", {}, {}, {}, {}, {}, {}, statement.brought_forward});
        // A line with a quantity shows its charge even when that is 0, while an entry without one,
        // such as a bare payment, leaves it blank.
        for (const books::StatementEntry& each : statement.entries)
            add({each.rq, each.bh, each.types, each.subject, each.unit, each.quantity, each.price,
                 each.quantity ? each.charged : blank_if_zero(each.charged), blank_if_zero(each.paid),
                 each.charged - each.paid});
    });
}

void hide_statement_money(DataStore& list) {
    // The closing sentence goes with the columns, because it spells out the balance in words.
    for (const char* name : {"spsj", "xsje", "paid", "compute_2", closing_text})
        list.set_visible(name, false);
}

}  // namespace ledgerbox
