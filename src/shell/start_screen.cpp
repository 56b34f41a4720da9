#include "shell/start_screen.h"

#include "shell/address.h"
#include "shell/illustration.h"
#include "shell/sized_label.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>

namespace ostralim {
namespace {

QFrame* newLetterhead(Language language, QWidget* parent) {
    const clsADRESSE maker(language);
    const QString contact = maker.phoneLine() + ", E-Mail: " + maker.EMAIL + ", Internet: " + maker.URL;

    auto* lines = new QVBoxLayout;
    lines->addWidget(newLabel(maker.FIRMA1, 12, QFont::Bold));
    lines->addWidget(newLabel(maker.townAndStreet(), 9.75, QFont::Bold));
    lines->addWidget(newLabel(maker.chairLine(), 9.75, QFont::Bold));
    lines->addWidget(newLabel(contact, 8.25, QFont::Normal));
    auto* imgTALP = new Illustration("logo");
    imgTALP->setFixedSize(90, 90);

    auto* frame = new QFrame(parent);
    frame->setObjectName("fraKOPF");
    frame->setStyleSheet(
        "#fraKOPF { background: palette(base); border: 1px solid #d3d8dd; border-radius: 6px }");
    auto* layout = new QHBoxLayout(frame);
    layout->setContentsMargins(18, 12, 12, 12);
    layout->addLayout(lines, 1);
    layout->addWidget(imgTALP);
    return frame;
}

} // namespace

mdiAUTOSTART::mdiAUTOSTART(Language language, WindowHost& host)
    : ChildWindow("mdiAUTOSTART", host), lblTITEL(newLabel(product::name, 33, QFont::Bold, this)),
      lblUNTERTITEL(newLabel({}, 33, QFont::Bold, this)),
      lblVERSION(newLabel("Version August 2002", 18, QFont::Normal, this)),
      pgbBERECHNEN(new QProgressBar(this)), fraKOPF(newLetterhead(language, this)),
      imgDIA(new Illustration("shear_box", this)) {
    lblTITEL->setForegroundRole(QPalette::Highlight);
    lblVERSION->setForegroundRole(QPalette::Dark);
    pgbBERECHNEN->setValue(0);
    pgbBERECHNEN->hide();
    setMinimumSize(790, 500);
}

void mdiAUTOSTART::resizeEvent(QResizeEvent*) {
    // In pixels of 15 twips: 200, 1000 and 345 twips.
    constexpr int edge = 13, foot = 67, barHeight = 23, smallestHeight = 560;

    fraKOPF->setGeometry(width() / 100, edge, width() * 98 / 100, fraKOPF->sizeHint().height());
    lblTITEL->move((width() - lblTITEL->width()) / 2,
                   static_cast<int>((height() - lblTITEL->height()) / 2.75));
    lblUNTERTITEL->move((width() - lblUNTERTITEL->width()) / 2,
                        lblTITEL->y() + lblUNTERTITEL->height() * 115 / 100);
    lblVERSION->move(edge, height() - foot);
    pgbBERECHNEN->setGeometry(edge, lblVERSION->y() - 3 * barHeight, width() / 4, barHeight);

    // The picture grows with the window, as far as the title beside it leaves room.
    const double scale = std::min(static_cast<double>(height()) / smallestHeight, width() / 790.0);
    imgDIA->resize(imgDIA->sizeHint() * scale);
    imgDIA->move(width() - imgDIA->width() - foot,
                 height() - imgDIA->height() - foot + fontMetrics().height());
}

} // namespace ostralim
