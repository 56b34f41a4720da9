#include "grid/grid.h"

#include "grid/grid_header.h"
#include "platform/guard.h"
#include "platform/numbers.h"
#include "platform/value_check.h"
#include "plot/markup.h"
#include "widgets/form_parts.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScrollBar>

namespace ostralim {
namespace {

constexpr auto editing = "Bearbeiten";
constexpr auto inserting = "Einfügen";
constexpr double fillHandleStart = 0.85; // Of a cell's width.
constexpr int rowPadding = 7;            // px
constexpr int hintedRows = 9;

GridHeader& headerOf(const clsFLX& grid) {
    return static_cast<GridHeader&>(*grid.horizontalHeader());
}

bool isEnter(const QKeyEvent& key) {
    return key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

bool startsTyping(const QKeyEvent& key) {
    const bool command = key.modifiers().testAnyFlags(Qt::ControlModifier | Qt::AltModifier);
    return !command && key.text().size() == 1 && key.text()[0].isPrint() && !key.text()[0].isSpace();
}

/// True when a column takes a typed text; else a box has said why not.
bool accepts(const GridColumn& column, const QString& text, Prompts& prompts) {
    const auto check = [&](ValueRule::Kind kind, const char* name) {
        return WERTPRUEFUNG(prompts, text, {column.ELMIN, column.ELMAX, kind},
                            QString("MSFlexGrid / %1 %2").arg(name, column.ELST1));
    };
    const bool unlimited = column.ELMIN >= column.ELMAX;
    switch (column.ELSTYP) {
    case ColumnKind::Date:
        return check(ValueRule::Date, "Datumsspalte");
    case ColumnKind::Time:
        return check(ValueRule::Time, "Uhrzeitspalte");
    case ColumnKind::Index1:
    case ColumnKind::Index2:
    case ColumnKind::Index3:
        return unlimited || check(ValueRule::WholeNumber, "Indexspalte");
    default:
        return unlimited || check(ValueRule::Number, "Spalte");
    }
}

/// Painting the header shows no box, so a malformed heading is reported beforehand.
void checkHeadings(const std::vector<GridColumn>& columns, Prompts& prompts) {
    for (const GridColumn& column : columns)
        for (const QString& line : {column.ELST1, column.ELST2})
            if (const auto fault = parseMarkup(line, MarkupDialect::GridHeader).fault)
                Guard(prompts, "MSFlexGrid / Text", Guard::VbError).report(*fault);
}

} // namespace

clsFLX::clsFLX(const Project& project, std::vector<GridColumn> columns, QWidget* parent)
    : QTableView(parent), EFLX(new GridModel(std::move(columns), this)), ETXT(new QLineEdit(viewport())),
      ECBO(editableList()), project_(project) {
    checkHeadings(EFLX->columns(), project.prompts);
    setHorizontalHeader(new GridHeader(*EFLX, this));
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    setModel(EFLX);
    setEditTriggers(NoEditTriggers);
    setSelectionMode(ContiguousSelection);
    setAlternatingRowColors(true);
    setWordWrap(false);
    moveTo(0, 0);
    connect(EFLX, &GridModel::dataChanged, this, [this] {
        if (EFLX->inUse() == testAttribute(Qt::WA_ForceDisabled))
            setEnabled(EFLX->inUse());
    });

    ECBO->setParent(viewport());
    ECBO->hide();
    ETXT->hide();
    for (QWidget* watched : std::initializer_list<QWidget*>{ETXT, ECBO, horizontalHeader()->viewport(),
                                                            horizontalScrollBar(), verticalScrollBar()})
        watched->installEventFilter(this);
    SCHRIFTEINSTELLUNGEN({}, 0);
}

void clsFLX::SCHRIFTEINSTELLUNGEN(const QString& SCHRIFTART, int SCHRIFTGROESSE, bool FETT,
                                  bool UNTERSTRICHEN, bool KURSIV, QColor FARBE) {
    const bool arial = SCHRIFTART.isEmpty() || SCHRIFTART == "Arial";
    QFont chosen(arial ? "Liberation Sans" : SCHRIFTART, SCHRIFTGROESSE < 1 ? 11 : SCHRIFTGROESSE);
    chosen.setBold(FETT);
    chosen.setUnderline(UNTERSTRICHEN);
    chosen.setItalic(KURSIV);
    setFont(chosen);

    QPalette colours = palette();
    for (const auto group : {QPalette::Active, QPalette::Inactive})
        colours.setColor(group, QPalette::Text, FARBE);
    colours.setColor(QPalette::Disabled, QPalette::Highlight, Qt::transparent); // Nothing to select there.
    setPalette(colours);
    verticalHeader()->setDefaultSectionSize(fontMetrics().height() + rowPadding);
    updateGeometries();
}

QSize clsFLX::sizeHint() const {
    const QSize cells(headerOf(*this).neededWidth() + verticalScrollBar()->sizeHint().width(),
                      horizontalHeader()->sizeHint().height() + hintedRows * rowHeight(0));
    return cells + QSize(2, 2) * frameWidth();
}

void clsFLX::updateGeometries() {
    QTableView::updateGeometries();
    headerOf(*this).spread(viewport()->width());
    if (QWidget* editor = openEditor())
        editor->setGeometry(visualRect(EFLX->index(openedRow_, openedColumn_)));
}

void clsFLX::run(const QString& title, const std::function<void()>& command) {
    if (EINFUEGEN())
        Guard(project_.prompts, "MSFlexGrid / " + title, Guard::VbError).step(command);
}

// The in-place editor.

QWidget* clsFLX::openEditor() const {
    return !ETXT->isHidden() ? static_cast<QWidget*>(ETXT) : !ECBO->isHidden() ? ECBO : nullptr;
}

void clsFLX::BEARBEITEN(const QString& typed) {
    const QModelIndex cell = currentIndex();
    if (openEditor() || !EFLX->inUse() || !cell.isValid() || cell.column() < EFLX->fixedColumns())
        return;
    openedRow_ = cell.row();
    openedColumn_ = cell.column();
    const GridColumn& column = EFLX->columns()[openedColumn_];
    const QString shown = EFLX->EMATRIX(openedRow_, openedColumn_);

    QWidget* editor = ETXT;
    QLineEdit* line = ETXT;
    if (column.ELSTYP == ColumnKind::List) {
        editor = ECBO;
        line = ECBO->lineEdit();
        ECBO->clear();
        ECBO->addItems(column.ELCBO);
        ECBO->setCurrentIndex(ECBO->findText(shown));
        line->setText(shown + typed);
    } else {
        line->setAlignment(parseNumber(shown) ? Qt::AlignRight : Qt::AlignLeft);
        line->setText(typed.isEmpty() ? shown : typed);
    }
    scrollTo(cell);
    editor->setGeometry(visualRect(cell));
    editor->show();
    editor->setFocus();
    if (typed.isEmpty())
        line->selectAll();
}

bool clsFLX::EINFUEGEN() {
    QWidget* editor = openEditor();
    if (!editor)
        return true;
    const QString text = editor == ETXT ? ETXT->text() : ECBO->currentText();
    if (!accepts(EFLX->columns()[openedColumn_], text, project_.prompts)) {
        editor->setFocus();
        return false;
    }
    closeEditor();
    return Guard(project_.prompts, QString("MSFlexGrid / ") + inserting, Guard::VbError).step([&] {
        EFLX->enterValue(openedRow_, openedColumn_, text);
    });
}

void clsFLX::closeEditor() {
    // A widget that is hidden with the focus in it would pass the focus on.
    if (window()->focusWidget() == openEditor())
        setFocus();
    ETXT->hide();
    ECBO->hide();
}

// Blocks of cells.

QRect clsFLX::selectedBlock() const {
    const QItemSelection ranges = selectionModel()->selection();
    QRect block;
    for (const QItemSelectionRange& range : ranges)
        block |= QRect(range.left(), range.top(), range.width(), range.height());
    if (block.isEmpty() && currentIndex().isValid())
        block = {currentIndex().column(), currentIndex().row(), 1, 1};
    block.setLeft(std::max(block.left(), EFLX->fixedColumns()));
    return block;
}

void clsFLX::copy() {
    run(editing, [&] {
        const QRect block = selectedBlock();
        QStringList lines;
        for (int row = block.top(); row <= block.bottom(); ++row) {
            QStringList fields;
            for (int column = block.left(); column <= block.right(); ++column)
                fields << EFLX->EMATRIX(row, column);
            lines << fields.join('\t');
        }
        QGuiApplication::clipboard()->setText(lines.join('\r'));
    });
}

void clsFLX::paste() {
    run(inserting, [&] {
        const QString text = QGuiApplication::clipboard()->text().replace("\r\n", "\n").replace('\r', '\n');
        if (text.isEmpty() || !EFLX->inUse())
            return;
        const QRect block = selectedBlock();
        const QStringList lines = (text.endsWith('\n') ? text.chopped(1) : text).split('\n');
        for (int line = 0; line < lines.size() && line < block.height(); ++line) {
            const QStringList fields = lines[line].split('\t');
            for (int field = 0; field < fields.size() && field < block.width(); ++field)
                EFLX->setValue(block.top() + line, block.left() + field, fields[field]);
        }
    });
}

// Keys and mouse.

void clsFLX::keyPressEvent(QKeyEvent* event) {
    if (openEditor()) {
        // What the editor has no use for ends up here. Moving on to another cell commits.
        const std::array moves{Qt::Key_Up,       Qt::Key_Down, Qt::Key_PageUp,
                               Qt::Key_PageDown, Qt::Key_Tab,  Qt::Key_Backtab};
        if (std::ranges::count(moves, event->key()) == 0)
            event->ignore();
        else if (EINFUEGEN())
            QTableView::keyPressEvent(event);
    } else if (isEnter(*event)) {
        if (EBOH && currentIndex() == EFLX->index(EFLX->rowCount() - 1, EFLX->columnCount() - 1))
            run(editing, [&] { appendRow(); });
    } else if (event == QKeySequence::Copy || event == QKeySequence::Paste) {
        if (editsBlocks)
            event == QKeySequence::Copy ? copy() : paste();
    } else if (startsTyping(*event)) {
        BEARBEITEN(event->text());
    } else {
        QTableView::keyPressEvent(event);
    }
}

void clsFLX::mousePressEvent(QMouseEvent* event) {
    fillAnchor_ = QModelIndex();
    if (!EINFUEGEN())
        return;
    const QModelIndex cell = indexAt(event->pos());
    if (!cell.isValid())
        return;
    if (cell.column() < EFLX->fixedColumns()) {
        moveTo(cell.row(), 0);
        return selectionModel()->select(currentIndex(),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
    }
    const QRect area = visualRect(cell);
    const bool onHandle = event->position().x() > area.left() + fillHandleStart * area.width();
    // Qt would keep a selection that is pressed on, and add the new drag to it.
    if (event->button() == Qt::LeftButton && event->modifiers() == Qt::NoModifier)
        clearSelection();
    QTableView::mousePressEvent(event);
    if (editsBlocks && onHandle && event->button() == Qt::LeftButton)
        fillAnchor_ = cell;
    viewport()->setCursor(fillAnchor_.isValid() ? Qt::CrossCursor : Qt::ArrowCursor);
}

void clsFLX::mouseReleaseEvent(QMouseEvent* event) {
    QTableView::mouseReleaseEvent(event);
    viewport()->unsetCursor();
    const QModelIndex anchor = std::exchange(fillAnchor_, QModelIndex()), corner = currentIndex();
    if (!anchor.isValid())
        return;
    const QString text = anchor.data().toString();
    for (int row = anchor.row(); row <= corner.row(); ++row)
        for (int column = anchor.column(); column <= corner.column(); ++column)
            EFLX->setValue(row, column, text);
}

void clsFLX::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton && indexAt(event->pos()) == currentIndex())
        BEARBEITEN();
}

bool clsFLX::viewportEvent(QEvent* event) {
    return (event->type() == QEvent::Wheel && !EINFUEGEN()) || QTableView::viewportEvent(event);
}

bool clsFLX::eventFilter(QObject* watched, QEvent* event) {
    const QEvent::Type type = event->type();
    if (watched == ETXT || watched == ECBO) {
        const auto* key = type == QEvent::KeyPress ? static_cast<QKeyEvent*>(event) : nullptr;
        if (key && isEnter(*key))
            EINFUEGEN();
        else if (key && key->key() == Qt::Key_Escape)
            closeEditor();
        else
            return false;
        return true;
    }
    // The header and the scroll bars commit as a click on a cell does, and a refused value holds them.
    if ((type == QEvent::MouseButtonPress || type == QEvent::Wheel) && !EINFUEGEN())
        return true;
    return QTableView::eventFilter(watched, event);
}

} // namespace ostralim
