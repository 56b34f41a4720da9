#pragma once

#include "pages/canvas.h"
#include "pages/diagram_dialog.h"
#include "pages/page_dialog.h"
#include "widgets/child_window.h"

#include <QStringList>

class QScrollBar;

namespace ostralim {

class PictureBox;

/// One picture of a page. Places are in mm.
struct Picture {
    int number;
    /// On the screen, where header and footer leave it the room from (15, 28) to (260, 165).
    QRectF place;
    QPointF printShift; ///< From there to its place on the paper.
    /// What it throws is shown under the title "Bild" and the number; what it drew until then stays.
    std::function<void(const Canvas&)> draw;
    int progress = 0; ///< Where the progress bar stands once the loading has drawn it.

    std::function<DiagramDialogStyle()> dialog; ///< What a right click opens.
    std::function<void()> doubleClicked;
    bool hidden = false; ///< Never shown, and drawn only when it is asked for by its number.
};

/// What a page's header says of its subject.
struct PageHeading {
    QStringList labels;
    QString comment;
};

struct PageNumber {
    int number;
    int count;
};

/// A picture as it is on the screen, for other programs.
struct ExportedPicture {
    QString name; ///< Such as "picBILD11".
    Drawing drawing;
    QSizeF size; ///< In mm.
    QColor background;
};

/// A sheet of pictures between header and footer, with all that the result pages have in common: keys,
/// dialogs, redrawing and printing. A page itself reads its data and describes its pictures.
///
/// Every page is made from (const Project&, WindowHost&), handed to the host, and then loaded, hidden.
class ResultPage : public ChildWindow {
public:
    /// Reads, computes and draws. False, or a thrown Error, when a failure ended it early.
    virtual bool load() = 0;

    /// The page on a sheet of A4 landscape. Nothing when the user cancelled at the box of printing itself.
    std::optional<Drawing> DRUCKEN();
    /// Applies colours and switches, and draws the page anew.
    void KONTEXT(const PageLook& look);
    /// Draws pictures anew on the screen, in this order.
    void BILD(const std::vector<int>& numbers);

    /// In the order of their numbers.
    std::vector<ExportedPicture> visiblePictures() const;

    void activated() override;

protected:
    ResultPage(const QString& name, PageNumber number, const Project& project, WindowHost& host);

    /// Nothing, after a box, when it cannot be read: the page then has no header and footer.
    virtual std::optional<PageHeading> heading() const = 0;

    /// The last step of loading: draws header and footer, and the pictures in this order.
    /// BONEU holds for this drawing only. The settings are committed once; a failure of that is thrown.
    void drawPage(int dataset, bool BONEU, std::vector<Picture> pictures);

    const Project& project() const { return project_; }

private:
    /// A picture and what has become of it on the screen.
    struct Slot {
        Picture picture;
        Drawing drawing;
        ScrollBarState scrollState;
        QScrollBar* scrollBar = nullptr; ///< Made when the picture first asks for it.
    };

    void SEITENKOPFFUSS(Drawing& sheet, bool onPaper) const; ///< Header and footer.
    void record(Slot& slot, Drawing& drawing, bool BONEU, bool onPaper) const;
    void drawOnScreen(Slot& slot, bool BONEU = false);
    void drawAll(bool BONEU, const std::function<void(const Picture&)>& afterEach);
    void updateScrollBar(Slot& slot);
    void showSheet();
    void showScrollingPictures();

    const Picture* pictureAt(QPointF position) const;
    void bindKeys();
    void connectMouse();
    void turnPage(int step);
    void openPageDialog();
    void openDiagramDialog(const DiagramDialogStyle& style);

    const Project& project_;
    const PageNumber number_;
    PictureBox* const sheet_;
    int dataset_ = 0;
    PageLook look_;
    Drawing frame_; ///< Header and footer on the screen.
    std::vector<Slot> slots_;
};

} // namespace ostralim
