#pragma once

#include "pages/result_page.h"
#include "plot/drawn.h"
#include "support/fake_host.h"
#include "widgets/picture_box.h"

#include <QApplication>
#include <QTest>
#include <QTimer>

namespace ostralim::test {

/// Two result pages in a stand-in for the main window, and the hands to work them.
class PageFixture : public ProjectFixture {
protected:
    /// Loads both pages as the commands do, in place of the windows that are loaded.
    template <class First, class Second>
    bool loadPages() {
        for (ChildWindow* window : host.childWindows())
            host.unloadChild(*window);
        host.loadChild(first = new First(project, host));
        if (!first->load())
            return false;
        host.loadChild(second = new Second(project, host));
        if (!second->load())
            return false;
        sql("UPDATE A1 SET BONEU = 0");
        show(*first);
        return true;
    }

    void show(ChildWindow& window) {
        window.resize(1400, 900);
        host.showChild(window);
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    }

    Drawing picture(int number) const {
        for (const ExportedPicture& shown : (number < 20 ? first : second)->visiblePictures())
            if (shown.name == QString("picBILD%1").arg(number))
                return shown.drawing;
        ADD_FAILURE() << "No picture " << number;
        return {};
    }

    QString limits(int number) {
        return rows(QString("SELECT XMIN, XMAX, YMIN, YMAX FROM G0 WHERE IDOBJEKT = %1").arg(number));
    }

    // The window in front, with positions in mm on its sheet.

    template <class Control>
    Control& control(const QString& name = {}) const {
        auto* found = host.front->findChild<Control*>(name);
        if (!found)
            throw std::logic_error("No control " + name.toStdString());
        return *found;
    }
    PictureBox& sheet() const { return control<PictureBox>(); }
    void click(QPointF position, Qt::MouseButton button = Qt::LeftButton) const {
        QTest::mouseClick(&sheet(), button, {}, sheet().toPixels(position).toPoint());
    }
    void doubleClick(QPointF position) const {
        QTest::mouseDClick(&sheet(), Qt::LeftButton, {}, sheet().toPixels(position).toPoint());
    }

    void drag(QWidget& widget, QPointF from, QPointF to) {
        QTest::mousePress(&widget, Qt::LeftButton, {}, from.toPoint());
        QMouseEvent move(QEvent::MouseMove, to, widget.mapToGlobal(to), Qt::NoButton, Qt::LeftButton, {});
        QApplication::sendEvent(&widget, &move);
        QTest::mouseRelease(&widget, Qt::LeftButton, {}, to.toPoint());
    }
    void press(const char* button) { control<QPushButton>(button).click(); }

    /// Right-clicks and lets `use` work in the dialog; false when none opens.
    bool rightClick(QPointF position, const std::function<void(Dialog&)>& use) const {
        bool opened = false;
        const QObject whileWaiting;
        QTimer::singleShot(0, &whileWaiting, [&] {
            if (auto* dialog = dynamic_cast<Dialog*>(QApplication::activeModalWidget())) {
                opened = true;
                use(*dialog);
                if (dialog->isVisible())
                    dialog->reject();
            }
        });
        click(position, Qt::RightButton);
        return opened;
    }

    FakeHost host;
    ResultPage* first = nullptr;
    ResultPage* second = nullptr;
};

} // namespace ostralim::test
