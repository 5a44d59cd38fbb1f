#pragma once

#include <QFrame>

namespace ledgerbox {

// `w_tipsabc`: says what is going on for as long as its scope lasts. It is painted before the work
// begins, and what the operator presses meanwhile is dropped.
class WaitWindow : public QFrame {
public:
    explicit WaitWindow(const QString& text = {});
    ~WaitWindow() override;

    // Takes every wait window out of the way while the operator is asked something.
    class Pause {
    public:
        Pause();
        ~Pause();

    private:
        std::vector<WaitWindow*> paused_;
    };

private:
    void begin();
    void end();
    bool eventFilter(QObject* target, QEvent* event) override;
};

}  // namespace ledgerbox
