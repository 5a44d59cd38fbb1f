#pragma once

namespace ledgerbox {

// The application object: it holds the connection to the books for as long as it lives.
class finance {
public:
    finance();
    finance(const finance&) = delete;
    finance& operator=(const finance&) = delete;
    ~finance();

    // Connects and opens the login window. False, after telling why, when the program cannot go on.
    bool open();
};

}  // namespace ledgerbox
