#pragma once

#include <sys/resource.h>

#include <QtGlobal>
#include <csignal>

namespace ledgerbox {

// While it lives, this process can write no file beyond `bytes`. An attempt runs `on_excess`, then fails.
class FileSizeLimit {
public:
    explicit FileSizeLimit(qint64 bytes, void (*on_excess)(int) = SIG_IGN)
        : usual_handler_(std::signal(SIGXFSZ, on_excess)) {
        getrlimit(RLIMIT_FSIZE, &usual_);
        const rlimit lowered{rlim_t(bytes), usual_.rlim_max};
        setrlimit(RLIMIT_FSIZE, &lowered);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &usual_);
        std::signal(SIGXFSZ, usual_handler_);
    }

private:
    void (*usual_handler_)(int);
    rlimit usual_;
};

}  // namespace ledgerbox
