#include "shell/illustration.h"

#include <QIcon>
#include <QPainter>

/// A static library's resources have to be asked for, and from the global namespace.
static void loadIllustrations() {
    Q_INIT_RESOURCE(illustrations);
}

namespace ostralim {

Illustration::Illustration(const QString& name, QWidget* parent) : QWidget(parent) {
    loadIllustrations();
    renderer_.load(":/" + name + ".svg");
    renderer_.setAspectRatioMode(Qt::KeepAspectRatio);
}

QIcon Illustration::icon() {
    QPixmap picture(128, 128);
    picture.fill(Qt::transparent);
    QPainter painter(&picture);
    renderer_.render(&painter);
    painter.end();
    return picture;
}

void Illustration::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    renderer_.render(&painter, rect());
}

} // namespace ostralim
