#pragma once

#include "plot/diagram.h"
#include "store/project.h"
#include "widgets/child_window.h"

class QPushButton;
class QVBoxLayout;

namespace ostralim {

class PictureBox;

/// What tells one work window from another.
struct WorkWindowStyle {
    const char* name; ///< Of the window, such as "mdiCHARPKT".
    const char* panelTitle;
    QPointF panelPlace;    ///< In mm from the upper left corner of the diagram's picture.
    int gridIntervals;     ///< Of the ten along each axis.
    int numberedIntervals; ///< Likewise.
    const char* format;    ///< Of the numbers.
};

/// A page's picture drawn large, for working in it with the mouse, under a panel of controls that can
/// be dragged aside. Its own diagram settings are stored under ten times the picture's number.
class WorkWindow : public ChildWindow {
public:
    /// Brings the one window of a kind to the front. When there is none yet, it is made from
    /// (project, host, arguments...) and loaded.
    template <class Window, class... Arguments>
    static void open(const Project& project, WindowHost& host, Arguments... arguments) {
        if (host.loaded<Window>().empty()) {
            WorkWindow* window = new Window(project, host, arguments...);
            host.loadChild(window);
            window->load();
        }
        host.showChild(*host.loaded<Window>().front());
    }

protected:
    WorkWindow(const WorkWindowStyle& style, const Project& project, WindowHost& host, int dataset,
               int picture);

    /// Reads and draws for the first time, and shows its own failures.
    virtual void load() = 0;
    virtual void cmdUEBERNEHMEN_Click() = 0;   ///< "Übernehmen".
    virtual void cmdZURUECKSETZEN_Click() = 0; ///< "Zurücksetzen".

    /// The limits with which the page draws the picture; nothing after a box.
    std::optional<DiagramSettings> pageSettings() const;
    /// Stores the frame of the window's own diagram, under ten times the picture's number, with these
    /// limits. False after a box.
    bool storeFrame(Limits x, Limits y) const;
    /// Starts the picture anew with a frame, stored first. False after a box.
    bool drawFrame(Limits x, Limits y, const QString& yCaption = "y");
    /// Adds to the picture, when there is a frame.
    void draw(const std::function<void(clsGRAFIK&)>& content);
    /// The way between values and the positions that picBILD reports; nothing before a frame is drawn.
    std::optional<DiagramFrame> frame() const;

    /// The diagonal cross that marks a point, for the overlay of picBILD.
    static void drawCross(Drawing& marks, QPointF centre, const QColor& colour);

    const Project& project;
    const int dataset;
    const int picture;
    PictureBox* const picBILD;           ///< The picture.
    QVBoxLayout* const controls;         ///< The panel, above its two buttons.
    QPushButton* const cmdUEBERNEHMEN;   ///< Applies.
    QPushButton* const cmdZURUECKSETZEN; ///< Resets.

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void createPanel();

    const WorkWindowStyle style_;
    QWidget* fraKONTEXT_ = nullptr;
    std::optional<QPointF> grabbedAt_; ///< In pixels on the panel.
    Drawing drawing_;
    std::optional<clsGRAFIK> diagram_;
};

} // namespace ostralim
