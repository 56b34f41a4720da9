#pragma once

#include <QLocale>

namespace ostralim::test {

/// The user's locale for a while, such as "en_US".
class ScopedLocale {
public:
    explicit ScopedLocale(const QString& name) { QLocale::setDefault(QLocale(name)); }
    ScopedLocale(const ScopedLocale&) = delete;
    ~ScopedLocale() { QLocale::setDefault(before_); }

private:
    QLocale before_;
};

} // namespace ostralim::test
