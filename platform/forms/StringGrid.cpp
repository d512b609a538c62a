// String grids over QTableWidget: Qt's own headers are hidden, the fixed rows
// and columns are ordinary cells that take no edits, and the cursor keeps to
// the editable cells. The fixed rows are shown a second time by a view of
// their own over the top of the grid, so that they stay there as the rest scrolls.
#include "platform/forms/StringGrid.h"

#include <QCoreApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <algorithm>

#include "platform/forms/QtText.h"
#include "platform/text/Exception.h"

namespace {

constexpr int kDefaultColCount = 5;
constexpr int kDefaultRowCount = 5;
constexpr int kDefaultRowHeight = 24;
constexpr int kDefaultColWidth = 64;

// 1 for Tab, -1 for Shift+Tab, 0 for any other key.
int TabStep(const QKeyEvent& key)
{
    if (key.key() == Qt::Key_Backtab || (key.key() == Qt::Key_Tab && key.modifiers() & Qt::ShiftModifier))
        return -1;
    return key.key() == Qt::Key_Tab ? 1 : 0;
}

int EditStep(QAbstractItemDelegate::EndEditHint hint)
{
    switch (hint) {
        case QAbstractItemDelegate::EditNextItem:
            return 1;
        case QAbstractItemDelegate::EditPreviousItem:
            return -1;
        default:
            return 0;
    }
}

// Cell editors hold texts as edits do. Ctrl+Tab in one keeps what was typed and
// goes on to the grid, which it leaves: Qt's editor would take it for a Tab.
class Cp1251CellDelegate : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override
    {
        QWidget* editor = QStyledItemDelegate::createEditor(parent, option, index);
        if (auto* line = qobject_cast<QLineEdit*>(editor))
            HoldCp1251Text(line);
        return editor;
    }

protected:
    bool eventFilter(QObject* object, QEvent* event) override
    {
        if (event->type() != QEvent::KeyPress)
            return QStyledItemDelegate::eventFilter(object, event);
        auto* key = static_cast<QKeyEvent*>(event);
        if (TabStep(*key) == 0 || !(key->modifiers() & Qt::ControlModifier))
            return QStyledItemDelegate::eventFilter(object, event);
        auto* editor = static_cast<QWidget*>(object);
        emit commitData(editor);
        emit closeEditor(editor, NoHint);
        QKeyEvent forGrid(QEvent::KeyPress, key->key(), key->modifiers(), key->text());
        QCoreApplication::sendEvent(parent(), &forGrid);  // the grid is the delegate's parent
        return true;
    }
};

}  // namespace

class TStringGrid::TGridWidget : public QTableWidget {
public:
    explicit TGridWidget(TStringGrid& grid)
        : QTableWidget(kDefaultRowCount, kDefaultColCount), grid_(grid), fixedView_(new QTableView(this))
    {
        setVerticalScrollMode(ScrollPerPixel);  // rows may stand partly under the fixed ones
        fixedView_->setObjectName(QStringLiteral("fixedRows"));
        fixedView_->setModel(model());
        fixedView_->horizontalHeader()->hide();
        fixedView_->verticalHeader()->hide();
        fixedView_->horizontalHeader()->setMinimumSectionSize(0);
        fixedView_->horizontalHeader()->setDefaultSectionSize(kDefaultColWidth);
        fixedView_->verticalHeader()->setMinimumSectionSize(0);
        fixedView_->setFrameShape(QFrame::NoFrame);
        fixedView_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fixedView_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        fixedView_->setSelectionMode(NoSelection);
        fixedView_->setEditTriggers(NoEditTriggers);
        fixedView_->setFocusPolicy(Qt::ClickFocus);
        fixedView_->setFocusProxy(this);  // a click on a header focuses the grid and leaves its cursor
        connect(horizontalHeader(), &QHeaderView::sectionResized,
                [this](int col, int, int width) { fixedView_->setColumnWidth(col, width); });
        connect(horizontalScrollBar(), &QScrollBar::valueChanged, fixedView_->horizontalScrollBar(),
                &QScrollBar::setValue);
        connect(fixedView_->horizontalScrollBar(), &QScrollBar::valueChanged, horizontalScrollBar(),
                &QScrollBar::setValue);
    }

    void SetRowHeights(int height)
    {
        for (QTableView* view : {static_cast<QTableView*>(this), fixedView_})
            view->verticalHeader()->setDefaultSectionSize(height);
    }

    // Shows the first count rows over the top of the grid, and no row below them there.
    void FixRows(int count)
    {
        fixedCount_ = count;
        for (int row = 0; row < rowCount(); ++row)
            fixedView_->setRowHidden(row, row >= count);
        fixedView_->setVisible(count > 0);
        updateGeometries();
    }

    int FixedRowsHeight() const
    {
        int height = 0;
        for (int row = 0; row < std::min(fixedCount_, rowCount()); ++row)
            height += rowHeight(row);
        return height;
    }

protected:
    void updateGeometries() override
    {
        QTableWidget::updateGeometries();
        const QRect inside = viewport()->geometry();
        fixedView_->setGeometry(inside.left(), inside.top(), inside.width(),
                                std::min(FixedRowsHeight(), inside.height()));
    }

    // A cell scrolled to the viewport's top would stand under the fixed rows: it comes out below them.
    void scrollTo(const QModelIndex& index, ScrollHint hint) override
    {
        QTableWidget::scrollTo(index, hint);
        const int covered = FixedRowsHeight() - visualRect(index).top();
        if (index.isValid() && index.row() >= fixedCount_ && covered > 0)
            verticalScrollBar()->setValue(verticalScrollBar()->value() - covered);
    }

    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override
    {
        switch (action) {
            case MoveNext:
                return grid_.StepEditable(currentIndex(), 1);
            case MovePrevious:
                return grid_.StepEditable(currentIndex(), -1);
            default:
                return grid_.NearestEditable(QTableWidget::moveCursor(action, modifiers));
        }
    }

    // Tab past the last editable cell and Shift+Tab before the first go on to the
    // next or previous control, as Ctrl+Tab and Ctrl+Shift+Tab always do.
    void keyPressEvent(QKeyEvent* event) override
    {
        const int step = TabStep(*event);
        if (step != 0 && (event->modifiers() & Qt::ControlModifier || IsLastStep(step))) {
            LeaveGrid(step);
            event->accept();
            return;
        }
        QTableWidget::keyPressEvent(event);
    }

    // The same for Tab and Shift+Tab typed in a cell's editor.
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override
    {
        const int step = EditStep(hint);
        if (step != 0 && IsLastStep(step)) {
            QTableWidget::closeEditor(editor, QAbstractItemDelegate::NoHint);
            LeaveGrid(step);
            return;
        }
        QTableWidget::closeEditor(editor, hint);
    }

    // A click on a header cell leaves the cursor and the selection where they are.
    void mousePressEvent(QMouseEvent* event) override
    {
        if (QModelIndex cell = indexAt(event->position().toPoint()); cell.isValid() && grid_.IsFixed(cell)) {
            setFocus(Qt::MouseFocusReason);
            event->accept();
            return;
        }
        QTableWidget::mousePressEvent(event);
    }

    // Whatever else would put the cursor on a header (a drag across one, Qt's
    // first focus) puts it on the nearest editable cell.
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override
    {
        QTableWidget::currentChanged(current, previous);
        if (current.isValid() && grid_.IsFixed(current))
            selectionModel()->setCurrentIndex(grid_.NearestEditable(current), QItemSelectionModel::NoUpdate);
    }

private:
    bool IsLastStep(int step) const { return !grid_.StepEditable(currentIndex(), step).isValid(); }
    void LeaveGrid(int step) { QWidget::focusNextPrevChild(step > 0); }

    TStringGrid& grid_;
    QTableView* fixedView_;  // the fixed rows again, over the top of the viewport
    int fixedCount_ = 0;  // its own count: Qt lays the grid out before TStringGrid is made
};

TStringGrid::TStringGrid(TComponent* owner, const std::string& name)
    : TControl(owner, name, new TGridWidget(*this)), table_(static_cast<TGridWidget*>(Widget()))
{
    table_->horizontalHeader()->hide();
    table_->verticalHeader()->hide();
    table_->horizontalHeader()->setMinimumSectionSize(0);
    table_->horizontalHeader()->setDefaultSectionSize(kDefaultColWidth);
    table_->setItemDelegate(new Cp1251CellDelegate(table_));
    table_->setTabKeyNavigation(true);
    table_->setEditTriggers(QAbstractItemView::AnyKeyPressed | QAbstractItemView::DoubleClicked |
                            QAbstractItemView::EditKeyPressed);
    SetDefaultRowHeight(kDefaultRowHeight);
    MarkFixedCells();
}

int TStringGrid::ColCount() const
{
    return table_->columnCount();
}
int TStringGrid::RowCount() const
{
    return table_->rowCount();
}

void TStringGrid::SetColCount(int count)
{
    table_->setColumnCount(count);
    MarkFixedCells();
}

void TStringGrid::SetRowCount(int count)
{
    table_->setRowCount(count);
    MarkFixedCells();
}

void TStringGrid::SetFixedCols(int count)
{
    fixedCols_ = count;
    MarkFixedCells();
}

void TStringGrid::SetFixedRows(int count)
{
    fixedRows_ = count;
    MarkFixedCells();
}

int TStringGrid::Col() const
{
    return table_->currentColumn();
}
int TStringGrid::Row() const
{
    return table_->currentRow();
}

bool TStringGrid::IsFixed(const QModelIndex& cell) const
{
    return cell.row() < fixedRows_ || cell.column() < fixedCols_;
}

QModelIndex TStringGrid::NearestEditable(const QModelIndex& cell) const
{
    if (!cell.isValid())
        return cell;
    return table_->model()->index(std::max(cell.row(), fixedRows_), std::max(cell.column(), fixedCols_));
}

// The editable cells in reading order: step 1 is Tab, -1 Shift+Tab; invalid past either end.
QModelIndex TStringGrid::StepEditable(const QModelIndex& cell, int step) const
{
    int cols = ColCount() - fixedCols_;
    int cells = cols * (RowCount() - fixedRows_);
    if (cells <= 0)
        return {};
    QModelIndex from = NearestEditable(cell.isValid() ? cell : table_->model()->index(fixedRows_, fixedCols_));
    int next = (from.row() - fixedRows_) * cols + (from.column() - fixedCols_) + step;
    if (next < 0 || next >= cells)
        return {};
    return table_->model()->index(fixedRows_ + next / cols, fixedCols_ + next % cols);
}

int TStringGrid::DefaultRowHeight() const
{
    return table_->verticalHeader()->defaultSectionSize();
}

void TStringGrid::SetDefaultRowHeight(int height)
{
    table_->verticalHeader()->setMinimumSectionSize(0);
    table_->SetRowHeights(height);
}

std::string TStringGrid::Cells(int col, int row) const
{
    CheckCell(col, row);
    QTableWidgetItem* item = table_->item(row, col);
    return item ? ToCp1251(item->text()) : std::string();
}

void TStringGrid::SetCells(int col, int row, const std::string& text)
{
    CheckCell(col, row);
    table_->item(row, col)->setText(FromCp1251(text));
}

int TStringGrid::ColWidths(int col) const
{
    CheckCell(col, 0);
    return table_->columnWidth(col);
}

void TStringGrid::SetColWidths(int col, int width)
{
    CheckCell(col, 0);
    table_->setColumnWidth(col, width);
}

void TStringGrid::CheckCell(int col, int row) const
{
    if (col < 0 || col >= ColCount() || row < 0 || row >= RowCount())
        throw Exception("Grid index out of range (column " + std::to_string(col) + ", row " + std::to_string(row) +
                        ")");
}

// Every cell gets an item, so that Cells reads what an edit left and the fixed ones can refuse edits.
void TStringGrid::MarkFixedCells()
{
    for (int row = 0; row < RowCount(); ++row)
        for (int col = 0; col < ColCount(); ++col) {
            QTableWidgetItem* item = table_->item(row, col);
            if (!item) {
                item = new QTableWidgetItem;
                table_->setItem(row, col, item);
            }
            bool fixed = row < fixedRows_ || col < fixedCols_;
            item->setFlags(fixed ? Qt::ItemIsEnabled : Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable);
            item->setBackground(fixed ? table_->palette().button() : table_->palette().base());
        }
    QModelIndex current = table_->currentIndex();
    if (!current.isValid() || IsFixed(current))
        table_->setCurrentIndex(NearestEditable(table_->model()->index(fixedRows_, fixedCols_)));
    table_->FixRows(fixedRows_);
}
