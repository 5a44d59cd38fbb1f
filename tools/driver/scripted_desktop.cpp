/*
 * Takes the operator's part without waiting: messages, addresses and previews are recorded for the
 * caller to inspect, and a question uses up the next scripted answer. A message with only an OK
 * button leaves the queue of answers untouched.
 */
#include "driver/scripted_desktop.h"

#include "platform/ui/pages.h"

namespace ledgerbox::driver {

QStringList ScriptedDesktop::take_texts() {
    QStringList texts;
    // The exchange empties the record as it is read, so no text is handed out twice.
    for (const Message& message : std::exchange(messages, {})) texts += message.text;
    return texts;
}

Answer ScriptedDesktop::show(const Message& message) {
    messages.push_back(message);
    if (message.buttons == Buttons::Ok) return Answer::Ok;
    if (answers.empty()) return message.preselected;
    const Answer answer = answers.front();
    answers.pop_front();
    return answer;
}

bool ScriptedDesktop::open(const QUrl& address) {
    opened.push_back(address);
    return true;
}

void ScriptedDesktop::preview(const Pages& pages) {
    ++previews;
    if (!pdf_file.isEmpty()) pages.save_pdf(pdf_file);
}

}  // namespace ledgerbox::driver
