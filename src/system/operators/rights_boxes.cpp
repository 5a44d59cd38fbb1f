/*
 * Lays out a check box for each right named in groups() and converts between the boxes and a
 * books::Rights. The number of a right is its index in boxes_, which ties the layout to the
 * conversions: the constructor fills the array, and the other methods go through it without regard
 * to groups or positions.
 */
#include "system/operators/rights_boxes.h"

#include <QGridLayout>
#include <QGroupBox>

namespace ledgerbox {
namespace {

// Each pair joins a right to the object name of its box. The order of the pairs is the order on
// the screen.
struct Group {
    QString caption;
    std::vector<std::pair<books::Right, QString>> boxes;
};

// Each right must stand here exactly once. One left out would leave a null pointer in boxes_,
// which rights, set_rights and set_all would follow. One listed twice would get two boxes, of
// which only the later could be read or set.
std::vector<Group> groups() {
    using enum books::Right;
    return {
        {"日常业务",
         {{purchase_right, "cbx_9"},
          {supplier_return_right, "cbx_13"},
          {sales_right, "cbx_10"},
          {customer_return_right, "cbx_17"},
          {cash_income_right, "cbx_11"},
          {cash_outlay_right, "cbx_12"},
          {document_modify_right, "cbx_24"}}},
        {"报表查询",
         {{receivables_query_right, "cbx_26"},
          {payables_query_right, "cbx_27"},
          {stock_query_right, "cbx_28"},
          {purchase_detail_query_right, "cbx_30"},
          {sales_detail_query_right, "cbx_31"},
          {return_detail_query_right, "cbx_36"},
          {sales_ranking_query_right, "cbx_32"},
          {sales_daily_query_right, "cbx_40"},
          {business_daily_query_right, "cbx_41"},
          {business_summary_query_right, "cbx_21"}}},
        {"系统设置",
         {{opening_balance_right, "cbx_1"},
          {party_directory_right, "cbx_7"},
          {goods_catalogue_right, "cbx_2"},
          {barcode_right, "cbx_3"},
          {system_maintenance_right, "cbx_4"},
          {operator_setup_right, "cbx_35"},
          {hide_cost, "cbx_5"}}},
    };
}

}  // namespace

RightsBoxes::RightsBoxes() {
    constexpr int across = 4;
    auto* stack = new QVBoxLayout(this);
    stack->setContentsMargins({});
    for (const Group& group : groups()) {
        auto* frame = new QGroupBox(group.caption);
        stack->addWidget(frame);
        auto* grid = new QGridLayout(frame);
        // Counts the boxes within one group and starts again at 0 for the next. With four across,
        // place 5 is row 5 / 4 = 1 and column 5 % 4 = 1.
        for (int place = 0; const auto& [right, name] : group.boxes) {
            // The array only points to the boxes. They belong to the group frame once the grid has
            // taken them in, and are destroyed with it.
            auto* box = boxes_[size_t(right)] = new QCheckBox(books::info(right).caption);
            box->setObjectName(name);
            grid->addWidget(box, place / across, place % across);
            // The counter moves on in this last use, so that addWidget above still works with the
            // same place. Equal stretch shares the width among the columns.
            grid->setColumnStretch(place++ % across, 1);
        }
    }
}

books::Rights RightsBoxes::rights() const {
    books::Rights rights;
    for (const auto& each : books::all_rights())
        rights.set(each.right, boxes_[size_t(each.right)]->isChecked());
    return rights;
}

void RightsBoxes::set_rights(const books::Rights& rights) {
    // Unchecks as well as checks, so that nothing remains of the operator shown before.
    for (const auto& each : books::all_rights())
        boxes_[size_t(each.right)]->setChecked(rights.has(each.right));
}

void RightsBoxes::set_all(bool checked) {
    // Goes through the whole array, so each of its places must hold a box.
    for (QCheckBox* box : boxes_) box->setChecked(checked);
}

}  // namespace ledgerbox
