/*
 * Shows a dialog with the version, a short description and links to the folders of the books and
 * the backup. The paths are read from the settings once, when the window is built.
 */
#include <QFileInfo>
#include <QGroupBox>

#include "finance/navigation/banner.h"
#include "finance/settings.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

class AboutWindow : public Window {
public:
    explicit AboutWindow(const QString& name) : Window(name, "关于", Kind::Dialog) {
        const Settings settings = Settings::load();
        body().addWidget(&make<Banner>("p_1", "版本 " LEDGERBOX_VERSION));

        auto* purpose = new QVBoxLayout(&add_group("gb_1", "简介"));
        purpose->addWidget(&make<QLabel>("st_1", "为小型商贸企业记账、管库存、打印单据。"));
        purpose->addWidget(&make<QLabel>("st_4", "库存、现金和往来余额都由单据算出，彼此始终一致。"));

        auto* places = new QFormLayout(&add_group("gb_2", "您的数据"));
        places->addRow(&make<QLabel>("st_9", "账套"), &folder_link("shl_1", settings.books_file));
        places->addRow(&make<QLabel>("st_11", "备份"), &folder_link("shl_2", settings.backup_file));
    }

private:
    QGroupBox& add_group(const QString& name, const QString& title) {
        auto& group = make<QGroupBox>(name, title);
        body().addWidget(&group);
        return group;
    }

    QLabel& folder_link(const QString& name, const QString& file) {
        // The link leads to the folder that holds the file, so it works even if the file itself
        // does not exist.
        const QString folder = QFileInfo(file).absolutePath();
        // Escaping keeps characters such as & or < in a path from being read as markup. The href
        // is a fixed word; the click handler uses its own copy of the path.
        auto& link = make<QLabel>(name, "<a href='folder'>" + folder.toHtmlEscaped() + "</a>");
        link.setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        connect(&link, &QLabel::linkActivated, this, [folder] {
            // Existence is tested at the click, as the folder may have gone since the dialog
            // opened.
            if (!QFileInfo::exists(folder) || !desktop().open(QUrl::fromLocalFile(folder)))
                message_box("提示", "无法打开文件夹 " + folder, Icon::Exclamation);
        });
        return link;
    }
};

const WindowClass<AboutWindow> w_about("w_about");

}  // namespace
}  // namespace ledgerbox
