/*
 * Clears the database in two stages, after a warning and a question. The other windows are closed
 * first, then the documents are cleared, and a second question decides whether the basic data go
 * too. Each stage must succeed before the next begins, and the closing message appears only if
 * none has failed.
 */
#include "books/catalogues/initialisation.h"
#include "finance/closing.h"
#include "platform/ui/theme.h"
#include "platform/ui/wait_window.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

// Each call saves on its own. The documents therefore stay cleared even if clearing the basic data
// fails afterwards.
bool run(void (&clear)(Transaction&)) {
    const WaitWindow wait("正在初始化数据库,请稍候.....");
    return try_save([&] { clear(SQLCA); });
}

class InitialisationWindow : public Window {
public:
    explicit InitialisationWindow(const QString& name) : Window(name, "初始化数据库", Kind::Dialog) {
        auto* sign = new QLabel;
        sign->setPixmap(icon_picture("warning", 44, QColor(198, 40, 40)));
        auto& st_1 = make<QLabel>("st_1",
                                  "初始化会清除全部单据，库存、现金和往来账目都将归零，而且无法撤销。\n\n"
                                  "客户资料、商品目录、条形码和操作员，可以在随后的提问中选择保留。\n"
                                  "系统管理员及其口令总是保留。");
        auto* warning = new QHBoxLayout;
        warning->setSpacing(16);
        warning->addWidget(sign, 0, Qt::AlignTop);
        warning->addWidget(&st_1, 1);
        body().addLayout(warning);
        body().addSpacing(6);
        add_hint("st_2", "提示：请先备份数据库。开始之前，其他打开着的窗口会被关闭。");
        add_button("cb_2", "开始初始化(&I)", "delete", [this] { wf_initialise_database(); });
        // The focus starts on the closing button, so that a stray space bar does not begin the
        // clearing.
        add_close_button("cb_1").setFocus();
    }

private:
    void wf_initialise_database() {
        if (!ask("", "初始化操作将会清除数据库中所有数据，是否继续?", Icon::Exclamation)) return;
        // They would go on showing, and could save again, what is about to go.
        if (!close_windows_except({"w_main", "w_main_choose", class_name()})) return;
        // From here on the documents are gone, whatever the answer to the next question. Answering
        // No there only keeps the basic data, and the message of success still follows.
        if (!run(books::clear_documents)) return;
        const bool everything =
            ask("提示", "初始化全部数据选 [ 是 ]；仅保留基本资料（客户资料、商品目录等）选 [ 否 ]。",
                Icon::Exclamation);
        if (everything && !run(books::clear_basic_data)) return;
        message_box("初始化成功", "请关闭软件重新登录！");
    }
};

const WindowClass<InitialisationWindow> w_system("w_system");

}  // namespace
}  // namespace ledgerbox
