#pragma once

#include <QByteArray>
#include <QString>

namespace ostralim {

/// A Markdown text as an A4 document in Rich Text Format, which every word processor opens.
/// Pictures are left out, and a link into the repository becomes its plain text.
QByteArray richTextOf(const QString& markdown);

} // namespace ostralim
