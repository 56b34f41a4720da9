#include "platform/numbers.h"

#include "platform/error.h"

#include <QLocale>

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

namespace ostralim {
namespace {

constexpr int singleDigits = 7;
constexpr int doubleDigits = 15;

/// A magnitude as decimal digits: 0.`digits` times ten to the power of `point`. Zero has no digits.
struct Decimal {
    std::string digits;
    int point = 0;

    Decimal(double magnitude, int significant) {
        std::array<char, 32> text{};
        const char* end = std::to_chars(text.data(), text.data() + text.size() - 1, magnitude,
                                        std::chars_format::scientific, significant - 1)
                              .ptr;
        const char* exponent = std::find(text.cbegin(), end, 'e');
        std::remove_copy(text.cbegin(), exponent, std::back_inserter(digits), '.');
        point = std::atoi(exponent + 1) + 1;
        dropTrailingZeros();
    }

    /// The digit `position` places after the first significant one.
    char at(int position) const {
        return position >= 0 && position < std::ssize(digits) ? digits[position] : '0';
    }

    void round(int decimals) {
        const int kept = point + decimals;
        if (kept >= std::ssize(digits))
            return;
        const bool tie = at(kept) == '5' && kept + 1 == std::ssize(digits);
        const bool up = tie ? (at(kept - 1) - '0') % 2 == 1 : at(kept) >= '5';
        digits.resize(std::max(kept, 0));
        if (up) {
            digits.erase(digits.find_last_not_of('9') + 1);
            if (digits.empty()) {
                digits.push_back('1');
                ++point;
            } else {
                ++digits.back();
            }
        }
        dropTrailingZeros();
    }

    /// Without an exponent, padded with zeros to the given numbers of digits.
    QString fixed(int leastWhole, int leastDecimals) const {
        QString text;
        for (int position = std::min(0, point - leastWhole); position < point; ++position)
            text += at(position);
        const int end = std::max<int>(point + leastDecimals, std::ssize(digits));
        if (end > point)
            text += DEZIMALPUNKT();
        for (int position = point; position < end; ++position)
            text += at(position);
        return text;
    }

private:
    void dropTrailingZeros() {
        digits.erase(digits.find_last_not_of('0') + 1);
        if (digits.empty())
            point = 0;
    }
};

QString general(Decimal number, int significant) {
    const int decimals = static_cast<int>(number.digits.size()) - number.point;
    if (number.point <= significant && (number.point > -4 || decimals <= significant))
        return number.fixed(1, 0);
    const int exponent = number.point - 1;
    number.point = 1;
    return number.fixed(1, 0) + QString::asprintf("E%+03d", exponent);
}

QString patterned(Decimal& number, QStringView pattern) {
    const qsizetype separator = pattern.indexOf('.');
    const QStringView whole = separator < 0 ? pattern : pattern.first(separator);
    const QStringView decimals = separator < 0 ? QStringView() : pattern.sliced(separator + 1);
    number.round(static_cast<int>(decimals.size()));
    return number.fixed(static_cast<int>(whole.count('0')), static_cast<int>(decimals.count('0')));
}

QString format(double value, int significant, QStringView pattern) {
    if (!std::isfinite(value))
        throw Error(ErrorNumber::Overflow);
    Decimal number(std::abs(value), significant);
    const QString text = pattern.isEmpty() ? general(number, significant) : patterned(number, pattern);
    return value < 0 && !number.digits.empty() ? '-' + text : text;
}

template <class Integer>
int narrow(double value) {
    const double rounded = std::nearbyint(value);
    if (!(rounded >= std::numeric_limits<Integer>::min() && rounded <= std::numeric_limits<Integer>::max()))
        throw Error(ErrorNumber::Overflow);
    return static_cast<int>(rounded);
}

/// The characters of a number as std::from_chars reads them; nothing for a character that no number has.
std::optional<std::string> plainNumber(QStringView text, QStringView decimalSeparator) {
    text = text.trimmed();
    if (text.startsWith('+') && !text.startsWith(u"+-"))
        text = text.sliced(1);

    std::string plain;
    for (const QChar character : text) {
        const char16_t code = character.unicode();
        if (decimalSeparator.startsWith(character))
            plain += '.';
        else if ((code >= '0' && code <= '9') || code == '-' || code == '+' || code == 'e' || code == 'E')
            plain += static_cast<char>(code);
        else
            return std::nullopt;
    }
    return plain;
}

} // namespace

QString DEZIMALPUNKT() {
    // Asking the system locale is slow, and this is on the way of every number that is read or shown.
    thread_local QLocale locale;
    thread_local QString separator = locale.decimalPoint();
    if (QLocale current; current != locale) {
        locale = std::move(current);
        separator = locale.decimalPoint();
    }
    return separator;
}

std::optional<double> parseNumber(QStringView text, QStringView decimalSeparator) {
    const std::optional<std::string> plain = plainNumber(text, decimalSeparator);
    if (!plain)
        return std::nullopt;
    double value = 0;
    const auto [end, failure] = std::from_chars(plain->data(), plain->data() + plain->size(), value);
    if (failure != std::errc() || end != plain->data() + plain->size())
        return std::nullopt;
    return value;
}

bool isBeyondDouble(QStringView text, QStringView decimalSeparator) {
    // std::from_chars tells too large and too small numbers alike as out of range; Qt answers an
    // infinity for the first alone.
    const std::optional<std::string> plain = plainNumber(text, decimalSeparator);
    return plain && std::isinf(QLocale::c().toDouble(QString::fromStdString(*plain)));
}

QString formatNumber(float value) {
    return format(value, singleDigits, {});
}

QString formatNumber(double value) {
    return format(value, doubleDigits, {});
}

QString formatNumber(float value, QStringView pattern) {
    return format(value, singleDigits, pattern);
}

QString formatNumber(double value, QStringView pattern) {
    return format(value, doubleDigits, pattern);
}

QString formatSetting(double value, QStringView pattern) {
    const QString text = formatNumber(value, pattern);
    return value != 0 && parseNumber(text).value_or(0) == 0 ? formatNumber(value) : text;
}

int toInteger(double value) {
    return narrow<std::int32_t>(value);
}

int toShort(double value) {
    return narrow<std::int16_t>(value);
}

bool fitsSingle(double value) {
    return std::abs(value) <= std::numeric_limits<float>::max();
}

float toSingle(double value) {
    if (!fitsSingle(value))
        throw Error(ErrorNumber::Overflow);
    return static_cast<float>(value);
}

double roundTo(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::nearbyint(value * scale) / scale;
}

} // namespace ostralim
