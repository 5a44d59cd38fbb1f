#pragma once

#include "finance/globals.h"
#include "platform/ui/data_window.h"
#include "platform/ui/window.h"

namespace ledgerbox {

// Adds or modifies one record of a catalogue: it writes into the catalogue's list and stores that
// whole list. When a save fails, list and books are as they were and the dialog stays open.
class RecordDialog : public Window {
public:
    struct Subject {
        QString title;  // with "新增" or "修改" after it, the parameter that chooses the mode
        QString catalogue;
        QString tip_line;
    };
    RecordDialog(const QString& class_name, const Subject& subject);

protected:
    virtual void add_record() = 0;
    virtual void modify_record() = 0;

    bool is_adding() const { return parameter() == subject_.title + "新增"; }
    bool is_modifying() const { return parameter() == subject_.title + "修改"; }
    // Throws if the catalogue is not open.
    DataWindow& catalogue() const;

    // A labelled control in the form's next row. It shows its tip when it gets the focus.
    QLabel& add_field(QFormLayout& form, const QString& caption, QWidget& control, const QString& tip = {});
    void on_focus(QWidget& control, Handler handler);
    void show_tip(const QString& tip);

    // Otherwise the operator has been told that it is taken, or that the books could not be asked.
    static bool is_name_free(const std::function<bool()>& is_taken, const QString& refusal);
    // Closes the dialog once `work` is stored.
    void save(const std::function<void(DataWindow& catalogue)>& work);

    QPushButton& cb_1;

private:
    const Subject subject_;
    HintLine& tip_line_;
};

}  // namespace ledgerbox
