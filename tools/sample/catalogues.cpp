/*
 * Writes the operators, goods and parties into the books and keeps matching lists in memory, from
 * which the trading later draws. Names are combined from short word lists by arithmetic on the
 * index, so they look varied yet do not repeat. Prices and attributes come from the shop's one
 * random sequence with its fixed seed, so adding, dropping or moving a pick changes everything
 * drawn after it.
 */
#include "books/operators.h"
#include "sample/shop.h"

namespace ledgerbox::sample {
namespace {

QStringList words(const char* text) { return QString(text).split(u' '); }

}  // namespace

// 10,000 documents give 400 goods and 80 parties: 64 customers, 15 suppliers and the one entry for
// sundry cash. The lower limits leave at least 12 customers and 2 suppliers, as picking from an
// empty list would divide by zero.
Shop::Shop(Transaction& db, int documents) : db_(db), documents_(documents) {
    add_operators();
    add_goods(std::clamp(documents / 25, 20, 10'000));
    const int parties = std::clamp(documents / 125, 15, 2'000);
    add_parties(customers_, books::customer, parties * 4 / 5, words("百货商店 超市 便利店 杂货铺 宾馆"));
    add_parties(suppliers_, books::supplier, parties / 5 - 1, words("日用品厂 商贸公司"));
    // Kept out of both party lists, so no sale or purchase lands on it; other_cash() uses it by
    // name.
    db_.execute("INSERT INTO party (khmc, flag) VALUES ('日常收支', ?)", {books::income_or_expense_item});
}

void Shop::add_operators() {
    operators_ = {books::administrator_name, "王小梅", "李建国"};
    books::Rights clerk;
    for (const auto right : {books::Right::sales_right, books::Right::cash_income_right,
                             books::Right::stock_query_right, books::Right::hide_cost})
        clerk.set(right, true);
    // Starts at 1 because entry 0 is the administrator, for whom no row is added here.
    for (int number = 1; number < operators_.size(); ++number) {
        const QString empid = "000" + QString::number(number);
        db_.execute("INSERT INTO operator (empid, empname) VALUES (?, ?)", {empid, operators_[number]});
        books::store_rights(db_, empid, operators_[number], clerk);
    }
}

void Shop::add_goods(int count) {
    const QStringList things = words(
        "茶杯 毛巾 雨伞 水壶 拖鞋 脸盆 衣架 饭盒 台灯 剪刀 牙刷 枕套 挂钟 砧板 汤锅 围裙 抹布 香皂盒 收纳箱 "
        "垃圾桶");
    // Runs parallel to the things above, twenty of each: the second, 毛巾, is counted in 条. A change
    // to one list needs the same change in the other and in the 20s below.
    const QStringList units = words("个 条 把 把 双 个 组 个 台 把 支 对 个 块 口 条 包 个 个 个");
    const QStringList styles = words(
        "家用 便携 加厚 经典 简约 儿童 大号 小号 精装 特惠 旅行 防滑 复古 轻巧 耐用 礼盒 新款 商用 迷你 "
        "豪华");
    const QStringList brands = words(
        "青禾 白鹭 金穗 远山 晨露 蓝湾 红枫 春晓 松间 云杉 月桂 碧泉 长亭 丹霞 南溪 北辰 竹影 麦田 海棠 石桥 "
        "朝雨 飞燕 木棉 银杏 秋水");
    const QStringList categories = words("餐厨 家纺 日杂 清洁"), colours = words("-- 白色 蓝色 红色 灰色");
    // The repeats are weights: three in five goods are kept in 仓库.
    const QStringList models = words("-- A型 B型 标准"), warehouses = words("仓库 仓库 仓库 门市 二号库");
    for (int index = 0; index < count; ++index) {
        const int thing = index % 20;
        Goods goods;
        books::Line& line = goods.line;
        // The index within a block of 400 settles thing and style, and the block shifts the brand.
        // Index 0 gives 青禾家用茶杯 and index 400 gives 白鹭家用茶杯. All 10,000 combinations differ, which
        // is just the constructor's upper limit; sales look up the cost by this name.
        line.spmc =
            brands[(index / 400 + index % 400) % 25] + styles[(index / 20 + thing) % 20] + things[thing];
        line.spbh = QString::number(index + 1).rightJustified(10, u'0');
        line.sptm = QString::number(2'000'000'000'000 + index * 7);
        line.ggdw = units[thing];
        line.spys = colours[pick(5)];
        line.ggxh = models[pick(4)];
        line.mdmc = warehouses[pick(5)];
        line.price = (20 + pick(500)) * 0.1_d;
        // Purchase prices run from 2.0 to 51.9, and the sale price lies 25 to 54 percent above,
        // before rounding to one place.
        goods.sale_price = (line.price * (125 + pick(30)) * 0.01_d).rounded(1);
        db_.execute(
            "INSERT INTO goods (idbh, spmc, spbh, splb, ggxh, spys, spdw, cbjflag, demo, spjj, spsj1, spsj2, "
            "spsj3, kcslmin)"
            " VALUES (?, ?, ?, ?, ?, ?, ?, '加权平均', '', ?, ?, ?, ?, ?)",
            {index + 1, line.spmc, line.spbh, categories[thing % 4], line.ggxh, line.spys, line.ggdw,
             line.price, goods.sale_price, (goods.sale_price * 0.95_d).rounded(1),
             (goods.sale_price * 0.9_d).rounded(1), Decimal(5 * pick(3))});
        // Copies the goods row just inserted. Its key has to be read before this insert makes a
        // newer one.
        db_.execute(
            "INSERT INTO goods_barcode (idbh, sptm, spmc, spbh, splb, ggxh, spys, spdw, spjj)"
            " SELECT idbh, ?, spmc, spbh, splb, ggxh, spys, spdw, spjj FROM goods WHERE id = ?",
            {line.sptm, db_.last_inserted_key()});
        goods_.push_back(goods);
    }
    // Codes rise with the index, so the last one is the highest in use.
    db_.execute("UPDATE code_counter SET spbh = ?", {goods_.back().line.spbh});
}

void Shop::add_parties(std::vector<Party>& parties, const QString& flag, int count,
                       const QStringList& trades) {
    const QStringList places = words(
        "城东 城西 南门 北街 河口 桥头 新区 老街 湖滨 山前 站前 花园 双塔 长岭 平安 永兴 临江 望海 柳林 "
        "太平");
    const QStringList signs =
        words("兴隆 惠民 顺发 万家 鸿运 佳美 宏达 福源 广盛 天和 利群 大众 恒昌 聚鑫 瑞丰 同心");
    const QStringList surnames = words("张 王 李 赵 陈 刘 杨 黄");
    for (int index = 0; index < count; ++index) {
        // Place and sign differ within each 320 parties, then the trade moves on. Five trades
        // allow 1,600 customers, exactly the most the constructor asks for; two allow 640
        // suppliers, where at most 399 are needed.
        const QString name = places[index % 20] + signs[(index / 20 + index % 20) % 16] +
                             trades[(index / 320 + index % 20) % trades.size()];
        const QString address = places[index % 20] + QString("路%1号").arg(1 + pick(300));
        db_.execute("INSERT INTO party (khmc, flag, address, linkman, tel) VALUES (?, ?, ?, ?, ?)",
                    {name, flag, address, surnames[pick(8)] + "经理", QString("555-%1").arg(1000 + index)});
        parties.push_back({name});
    }
}

}  // namespace ledgerbox::sample
