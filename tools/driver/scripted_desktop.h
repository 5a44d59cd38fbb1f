#pragma once

#include <QStringList>
#include <deque>
#include <functional>
#include <vector>

#include "platform/ui/desktop.h"

namespace ledgerbox::driver {

// Stands in for the operator's desktop while it lives: it notes what is shown and answers at once.
class ScriptedDesktop : public Desktop {
public:
    ScriptedDesktop() { set_desktop(this); }
    ~ScriptedDesktop() override { set_desktop(nullptr); }

    // For the next questions, in order. After them each gets its preselected answer.
    std::deque<Answer> answers;
    // What the save dialog gives; empty cancels it.
    QString file_to_save;
    // Where a print preview writes its pages; empty for nowhere.
    QString pdf_file;

    std::vector<Message> messages;
    std::vector<QUrl> opened;
    int previews = 0;

    // The texts of the messages since the last call.
    QStringList take_texts();

    Answer show(const Message& message) override;
    QString choose_file_to_save(const QString&, const QString&, const QString&, bool) override {
        return file_to_save;
    }
    bool open(const QUrl& address) override;
    void preview(const Pages& pages) override;
};

}  // namespace ledgerbox::driver
