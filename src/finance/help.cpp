/*
 * Opens the help file named in the settings or, failing that, a window with the built-in guide.
 * The window renders the guide from Markdown when it opens, evens out its spacing and collects the
 * second-level headings as chapters; choosing one in the list scrolls the text to it.
 */
#include "finance/help.h"

#include <QFile>
#include <QListWidget>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextTable>

#include "finance/settings.h"
#include "platform/ui/theme.h"
#include "platform/ui/window.h"

namespace ledgerbox {
namespace {

void rule_lightly(QTextTable& table) {
    QTextTableFormat format = table.format();
    format.setBorderCollapse(true);
    format.setBorderBrush(colors::rule);
    format.setCellPadding(5);
    table.setFormat(format);
}

class HelpWindow : public Window {
public:
    explicit HelpWindow(const QString& name) : Window(name, "操作帮助", Kind::Page) {
        add_close_button("cb_1");
        auto* panes = new QHBoxLayout;
        panes->addWidget(&lb_1);
        panes->addWidget(&mle_1, 1);
        body().addLayout(panes);
        lb_1.setFixedWidth(200);
        lb_1.setSpacing(3);
        resize(980, height());

        connect(&lb_1, &QListWidget::currentRowChanged, this, [this](int chapter) {
            if (chapter < 0) return;
            // Scrolling to the end first makes the cursor come into view from below, so the
            // heading lands at the top of the pane, not at its foot.
            mle_1.verticalScrollBar()->setValue(mle_1.verticalScrollBar()->maximum());
            mle_1.setTextCursor(QTextCursor(chapters_[chapter]));
            mle_1.ensureCursorVisible();
        });
    }

private:
    void open() override {
        QFile guide(":/docs/guide.md");
        guide.open(QFile::ReadOnly);
        mle_1.setMarkdown(guide.readAll());
        mle_1.document()->setDocumentMargin(18);
        for (QTextBlock block = mle_1.document()->begin(); block.isValid(); block = block.next()) {
            QTextBlockFormat format = block.blockFormat();
            format.setLineHeight(130, QTextBlockFormat::ProportionalHeight);
            if (format.headingLevel() == 2) {
                format.setTopMargin(20);
                // Both lists grow together, so a row number of `lb_1` is also the index of its
                // chapter.
                chapters_.push_back(block);
                lb_1.addItem(block.text());
            }
            // Blocks in a table's cells keep their own format; their table is styled instead, once
            // per cell with the same values.
            if (QTextTable* table = QTextCursor(block).currentTable())
                rule_lightly(*table);
            else
                QTextCursor(block).setBlockFormat(format);
        }
    }

    QListWidget& lb_1 = make<QListWidget>("lb_1");
    QTextBrowser& mle_1 = make<QTextBrowser>("mle_1");
    std::vector<QTextBlock> chapters_;
};

const WindowClass<HelpWindow> w_help("w_help");

}  // namespace

void show_help() {
    const QString file = Settings::load().help_file;
    // The guide also serves when the file exists but cannot be opened.
    if (!QFile::exists(file) || !desktop().open(QUrl::fromLocalFile(file))) open_window("w_help");
}

}  // namespace ledgerbox
