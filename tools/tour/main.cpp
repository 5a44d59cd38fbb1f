// Opens every window off screen on a copy of some books, and writes pictures, rows and timings.
#include <unistd.h>

#include <QCommandLineParser>
#include <cstdio>

#include "books/books_file.h"
#include "books/operators.h"
#include "finance/globals.h"
#include "platform/value/clock.h"
#include "tour/tour.h"

using namespace ledgerbox;

namespace {

QDate day_option(const QCommandLineParser& options, const QString& name, QDate otherwise) {
    // An option that is absent gets the default, but one that cannot be read ends the run rather
    // than passing unnoticed.
    if (!options.isSet(name)) return otherwise;
    const auto day = parse_date(options.value(name));
    if (!day) throw Failure("--" + name + " takes a day such as 2024-03-15");
    return *day;
}

void log_in_to_copy(const QString& original, const QString& copy, bool hiding_cost) {
    if (!QFile::copy(original, copy)) throw Failure("cannot copy " + original);
    // QFile::copy() also copies the permissions, so books that are read-only would give a copy
    // that no stop could save to.
    QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner);
    // Left to the first commit, writing out the copy would be timed as part of a save.
    ::sync();
    books::open_books(SQLCA, copy);
    // Fills in the globals directly instead of going through w_login. The rights are assigned as a
    // whole first, because that would undo an earlier hide_cost.
    gstr_login = {books::administrator_id, books::administrator_name};
    gstr_user = books::Rights::of_administrator();
    gstr_user.set(Right::hide_cost, hiding_cost);
}

// False if the stop failed, or a window showed an error.
bool visit(tour::Tour& tour, const QString& name, const std::function<void(tour::Tour&)>& stop) {
    guarded([&] { stop(tour); });
    driver::discard_all_windows();
    bool sound = true;
    // Takes the messages and leaves an empty list behind, so the next stop is not blamed for them.
    // Only messages with the Stop icon count as errors.
    for (const Message& message : std::exchange(tour.desktop.messages, {})) {
        if (message.icon != Icon::Stop) continue;
        std::fprintf(stderr, "%s: %s %s\n", qUtf8Printable(name), qUtf8Printable(message.text),
                     qUtf8Printable(message.detail));
        sound = false;
    }
    return sound;
}

bool run(const QCommandLineParser& options) {
    const QDate day = day_option(options, "today", today());
    // The time stands still at 18:00, so the documents saved in a run carry the chosen day,
    // whenever the tour is run.
    set_clock([day] { return Moment(day, QTime(18, 0)); });
    const QDir out(options.positionalArguments()[1]);
    if (!out.mkpath(".")) throw Failure("cannot make " + out.path());
    // Goes back to the first of the month: for 2024-03-15 it adds 1 - 15 = -14 days, which gives
    // 2024-03-01.
    tour::Tour tour(out, day_option(options, "from", day.addDays(1 - day.day())),
                    day_option(options, "to", day));

    // Declared before the guard, so it is destroyed after it: the database is disconnected before
    // its folder is removed.
    const QTemporaryDir scratch;
    const auto disconnect = qScopeGuard([] { SQLCA.disconnect(); });
    log_in_to_copy(options.positionalArguments()[0], scratch.filePath("books.db"),
                   options.isSet("hide-cost"));
    // NOT INDEXED makes this a pass through the whole table, a yardstick for the other timings on
    // the same machine.
    tour.time("pass", [] {
        SQLCA.execute("SELECT spmc, sum(quantity) FROM document_line NOT INDEXED GROUP BY spmc");
    });

    bool sound = true;
    // Without --only the value is empty, which every name contains, so all stops run. &= does not
    // skip its right side, so the tour goes on after a stop has failed.
    for (const auto& [name, stop] : tour::Stop::all())
        if (name.contains(options.value("only"))) sound &= visit(tour, name, stop);
    return sound;
}

}  // namespace

int main(int argc, char** argv) {
    // Comes first, as QApplication::arguments() below needs an application.
    const driver::OffscreenApplication application(argc, argv);
    QCommandLineParser options;
    options.addHelpOption();
    options.addPositionalArgument("FILE", "The books. They are left unchanged.");
    options.addPositionalArgument("OUT", "The folder for pictures, rows and exports.");
    options.addOptions({{"today", "The day on the clock.", "DAY"},
                        {"from", "The first day of every query; by default the first of the month.", "DAY"},
                        {"to", "The last day of every query; by default today.", "DAY"},
                        {"only", "Only the stops whose names contain this.", "TEXT"},
                        {"hide-cost", "As an operator who may not see costs and profits."}});
    options.process(QApplication::arguments());
    // showHelp() ends the process, so run() can rely on both arguments.
    if (options.positionalArguments().size() != 2) options.showHelp(EXIT_FAILURE);
    try {
        return run(options) ? EXIT_SUCCESS : EXIT_FAILURE;
    } catch (const Failure& failure) {
        std::fprintf(stderr, "%s\n", failure.what());
        return EXIT_FAILURE;
    }
}
