#pragma once

#include <QString>
#include <QUrl>

class QDialog;

namespace ledgerbox {

class Pages;

enum class Icon { Information, Exclamation, Question, Stop };
enum class Buttons { Ok, OkCancel, YesNo, YesNoCancel };
enum class Answer { Ok, Yes, No, Cancel };

struct Message {
    QString title;
    QString text;
    Icon icon = Icon::Information;
    Buttons buttons = Buttons::Ok;
    Answer preselected = Answer::Ok;
    QString detail;  // a second paragraph, such as the database's own words
};

// Everything that waits for the operator or leaves the program. Tests and the tour put a scripted
// one in its place.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual Answer show(const Message& message);
    // Empty when cancelled. `filter` is like "PDF 文件 (*.pdf)"; its ending is added to a bare name.
    virtual QString choose_file_to_save(const QString& title, const QString& suggestion,
                                        const QString& filter, bool confirm_overwrite);
    virtual bool open(const QUrl& address);
    virtual void preview(const Pages& pages);
};

// Runs a modal dialog, and gives the keyboard back to its parent afterwards, which not every desktop
// does by itself.
int run_dialog(QDialog& dialog);

Desktop& desktop();
// Null gives the real one back.
void set_desktop(Desktop* replacement);

}  // namespace ledgerbox
