#include "platform/ui/print_preview.h"

#include <QBoxLayout>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QShortcut>

#include "platform/ui/messages.h"
#include "platform/ui/theme.h"
#include "platform/ui/wait_window.h"
#include "platform/ui/window.h"

namespace ledgerbox {

PrintPreview::PrintPreview(const Pages& pages, QWidget* parent)
    : QDialog(parent), pages_(pages), position_(new QLabel), sheet_(new QLabel), desk_(new QScrollArea) {
    setWindowTitle("打印预览 - " + pages.title());
    auto* commands = new QHBoxLayout;
    const auto add_button = [&](const QString& name, const QString& text, const QString& picture,
                                Handler clicked) {
        auto* button = new QPushButton(icon(picture), text);
        button->setObjectName(name);
        connect(button, &QPushButton::clicked, this, [clicked] { guarded(clicked); });
        commands->addWidget(button);
        return button;
    };
    add_button("cb_previous", "上一页", "back", [this] {
        show_page(page_ - 1);
    })->setShortcut(Qt::Key_PageUp);
    commands->addWidget(position_);
    add_button("cb_next", "下一页", "next", [this] { show_page(page_ + 1); })->setShortcut(Qt::Key_PageDown);
    commands->addStretch();
    QPushButton* print_button = add_button("cb_print", "打印(&P)", "print", [this] { print(); });
    add_button("cb_pdf", "另存为 PDF(&S)", "save", [this] { save_pdf(); });
    add_button("cb_close", "关闭(&C)", "close", [this] { reject(); });
    print_button->setDefault(true);
    new QShortcut(Qt::Key_Home, this, [this] { guarded([this] { show_page(1); }); });
    new QShortcut(Qt::Key_End, this, [this] { guarded([this] { show_page(pages_.count()); }); });

    desk_->setBackgroundRole(QPalette::Mid);
    desk_->setAlignment(Qt::AlignHCenter);
    sheet_->setMargin(12);
    desk_->setWidget(sheet_);
    auto* whole = new QVBoxLayout(this);
    whole->addLayout(commands);
    whole->addWidget(desk_);
    desk_->setFocus();
    resize(QSize(int(pages.sheet_size().width()) + 80, 1000)
               .boundedTo(screen()->availableSize() - QSize(20, 60)));
    f_windowcenter(*this);
    show_page(1);
}

void PrintPreview::show_page(int page) {
    page_ = std::clamp(page, 1, pages_.count());
    position_->setText(QString("第 %1 页，共 %2 页").arg(page_).arg(pages_.count()));
    QPixmap picture((pages_.sheet_size() * devicePixelRatio()).toSize());
    picture.setDevicePixelRatio(devicePixelRatio());
    picture.fill(Qt::white);
    {
        QPainter painter(&picture);
        pages_.paint(painter, page_);
    }
    sheet_->setPixmap(picture);
    sheet_->adjustSize();
    desk_->verticalScrollBar()->setValue(0);
}

void PrintPreview::print() {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageLayout(pages_.page_layout());
    printer.setFullPage(true);
    printer.setDocName(pages_.title());
    QPrintDialog dialog(&printer, this);
    dialog.setMinMax(1, pages_.count());
    if (run_dialog(dialog) != Accepted) return;
    const int first = std::clamp(printer.fromPage(), 1, pages_.count());
    const int last =
        printer.toPage() == 0 ? pages_.count() : std::clamp(printer.toPage(), first, pages_.count());
    {
        const WaitWindow wait("正在打印,请稍候.....");
        pages_.print_to(printer, first, last);
    }
    accept();
}

void PrintPreview::save_pdf() {
    const QString path =
        desktop().choose_file_to_save("另存为 PDF", pages_.title() + ".pdf", "PDF 文件 (*.pdf)", true);
    if (path.isEmpty()) return;
    {
        const WaitWindow wait("正在生成PDF文件,请稍候.....");
        pages_.save_pdf(path);
    }
    message_box("提示", "文件已保存到：\n" + path);
}

}  // namespace ledgerbox
