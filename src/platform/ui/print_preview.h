#pragma once

#include <QDialog>
#include <QLabel>
#include <QScrollArea>

#include "platform/ui/pages.h"

namespace ledgerbox {

// One page at a time, so that a report of thousands of pages opens at once.
class PrintPreview : public QDialog {
public:
    PrintPreview(const Pages& pages, QWidget* parent);

private:
    void show_page(int page);
    void print();
    void save_pdf();

    const Pages& pages_;
    int page_ = 1;
    QLabel* position_;
    QLabel* sheet_;
    QScrollArea* desk_;
};

}  // namespace ledgerbox
