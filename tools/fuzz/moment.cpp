// A date or time, as typed or as found in the books.
#include "platform/value/moment.h"

#include "fuzz.h"

void ledgerbox::fuzz(QByteArrayView input) {
    const QString text = QString::fromUtf8(input);
    if (const auto time = parse_time(text)) require(time->isValid(), "a parsed time is valid");
    // The same bytes are taken both as typed text and as a stored value. Either reading may yield
    // nothing, but a moment that does come out has to survive each round trip below.
    for (const auto& moment :
         {parse_moment(text), Moment::from_stored({input.data(), size_t(input.size())})}) {
        if (!moment) continue;
        require(Moment(moment->date(), moment->time()) == moment, "a moment is its date and its time");
        require(parse_moment(moment->to_string()) == moment, "a moment's text reads as the moment");
        require(Moment::from_stored(moment->to_string().toStdString()) == moment, "storing loses nothing");
    }
}
