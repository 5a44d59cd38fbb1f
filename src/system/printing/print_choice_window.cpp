/*
 * Offers a choice of print format and passes the printing back to an open window. The parameter is
 * looked up in a table of routes, which gives the window to find and the event to trigger there.
 * This window hides at once and closes when the event has returned.
 */
#include <QCheckBox>

#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

struct PrintRoute {
    const char* caller_key;
    const char* window;
    const char* event;
};

// The key need not be the window's name: w_report_in_ex.dw_4 leads to the window w_report_in_ex
// and to an event of its own, printxsa4.
constexpr PrintRoute routes[] = {
    {"w_ware_sales", "w_ware_sales", "printa4"},
    {"w_ware_sales_modify", "w_ware_sales_modify", "printa4"},
    {"w_report_in_ex.dw_4", "w_report_in_ex", "printxsa4"},
    {"w_ware_sales_query_dj", "w_ware_sales_query_dj", "printa4"},
};

// Asks for the format, and leaves the printing to the window that the parameter names.
class PrintChoiceWindow : public Window {
public:
    explicit PrintChoiceWindow(const QString& name) : Window(name, "选择打印格式", Kind::Dialog) {
        cbx_1.setChecked(true);
        body().addWidget(&cbx_1);
        body().addWidget(&make<QCheckBox>("cbx_2", "其他格式（暂不支持，不会打印）(&B)"));
        add_hint("st_1", "提示：确定后先显示预览，可以打印或另存为 PDF。").setWordWrap(false);
        primary(add_button("cb_1", "确定(&O)", "print", [this] { confirm(); })).setFocus();
        add_close_button("cb_2", "取消(&C)");
    }

private:
    void confirm() {
        hide();  // it would stand in front of the preview
        // Closes on every way out, whether no route matches or the triggered event throws.
        const auto closing = qScopeGuard([this] { close(); });
        // Nothing is triggered if the window is no longer open, the parameter is not in the table
        // or the A4 box is unticked. The state of the other box is not looked at.
        for (const PrintRoute& route : routes)
            if (Window* caller = find_window(route.window);
                caller && parameter() == route.caller_key && cbx_1.isChecked())
                caller->trigger(route.event);
    }

    QCheckBox& cbx_1 = make<QCheckBox>("cbx_1", "A4 纸单据(&A)");
};

const WindowClass<PrintChoiceWindow> w_printchoose("w_printchoose");

}  // namespace
}  // namespace ledgerbox
