#include "platform/guard.h"

namespace ostralim {

Guard::Guard(Prompts& prompts, QString title, Opening opening, QString lead)
    : prompts_(prompts), title_(std::move(title)), opening_(opening), lead_(std::move(lead)) {}

bool Guard::step(const std::function<void()>& work) {
    if (cancelled_)
        return false;
    try {
        work();
        return true;
    } catch (const Error& error) {
        report(error);
    } catch (const std::out_of_range&) {
        report(Error(ErrorNumber::Index));
    } catch (const std::exception& other) {
        report(Error::about(ErrorNumber::InvalidArgument, other.what()));
    }
    return false;
}

bool Guard::report(const Error& error) {
    QString text = lead_.isEmpty() ? QString() : lead_ + '\n';
    constexpr const char* openings[] = {"VB-Error: ", "VB-Error ", "VB-Fehler: ", "VB-Fehler:", "FehlerNr.:"};
    text += openings[opening_];
    text += QString::number(static_cast<int>(error.number())) + '\n' + error.description();
    cancelled_ = !prompts_.warnAndGoOn(title_, text);
    return !cancelled_;
}

} // namespace ostralim
