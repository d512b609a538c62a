// List boxes over QListWidget: single selection, unsorted, and OnClick for
// the user's picks only.
#include "platform/forms/ListBox.h"

#include <QKeyEvent>
#include <QListWidget>
#include <QSignalBlocker>
#include <utility>

#include "platform/forms/Application.h"
#include "platform/forms/QtText.h"
#include "platform/forms/ListItemDelegate.h"

namespace {

bool IsMoveKey(int key)
{
    switch (key) {
        case Qt::Key_Up:
        case Qt::Key_Down:
        case Qt::Key_Home:
        case Qt::Key_End:
        case Qt::Key_PageUp:
        case Qt::Key_PageDown:
            return true;
        default:
            return false;
    }
}

bool IsSpaceKey(const QEvent* event)
{
    if (!event || event->type() != QEvent::KeyPress)
        return false;
    int key = static_cast<const QKeyEvent*>(event)->key();
    return key == Qt::Key_Space || key == Qt::Key_Select;
}

// Only the left button picks; a press of another, or a drag with one, leaves the selection.
bool IsOtherButton(const QEvent* event)
{
    if (!event)
        return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseButtonRelease:
            return static_cast<const QMouseEvent*>(event)->button() != Qt::LeftButton;
        case QEvent::MouseMove:
            return !(static_cast<const QMouseEvent*>(event)->buttons() & Qt::LeftButton);
        default:
            return false;
    }
}

}  // namespace

// The platform's list box tells of a pick when the left button goes up, even
// when the click left the selection as it was; a selection that follows the
// mouse while the button is down waits for that. A click on the empty area
// below the items, or with another button, is no pick and keeps the selection.
// No click or key takes the selection away (Qt's Ctrl+click and Ctrl+Space would).
class TListBox::TListWidget : public QListWidget {
public:
    explicit TListWidget(TListBox& box) : box_(box), delegate_(new TListItemDelegate(this))
    {
        setItemDelegate(delegate_);
    }

    bool MouseDown() const { return mouseDown_; }
    void SetItemHeight(int height) { delegate_->SetItemHeight(height); }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override
    {
        QItemSelectionModel::SelectionFlags command = QListWidget::selectionCommand(index, event);
        if (command & QItemSelectionModel::Deselect || IsSpaceKey(event) || IsOtherButton(event))
            return QItemSelectionModel::NoUpdate;
        return command;
    }

    // With nothing selected the search starts at the first item: Qt's cursor may
    // stand on it already, and Qt would start after it.
    void keyboardSearch(const QString& search) override
    {
        if (box_.ItemIndex() < 0)
            selectionModel()->setCurrentIndex(QModelIndex(), QItemSelectionModel::NoUpdate);
        QListWidget::keyboardSearch(search);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (IsOtherButton(event) || !indexAt(event->position().toPoint()).isValid()) {
            setFocus(Qt::MouseFocusReason);
            event->accept();
            return;
        }
        mouseDown_ = true;
        QListWidget::mousePressEvent(event);
    }

    // With nothing selected, Qt's cursor may already stand on an item; the first
    // move picks the first item (End the last) instead of stepping from there.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (box_.ItemIndex() < 0 && count() > 0 && IsMoveKey(event->key())) {
            setCurrentRow(event->key() == Qt::Key_End ? count() - 1 : 0);
            event->accept();
            return;
        }
        QListWidget::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QListWidget::mouseReleaseEvent(event);
        if (std::exchange(mouseDown_, false))
            box_.Click();
    }

private:
    TListBox& box_;
    TListItemDelegate* delegate_;
    bool mouseDown_ = false;
};

TListBox::TListBox(TComponent* owner, const std::string& name)
    : TControl(owner, name, new TListWidget(*this)),
      list_(static_cast<TListWidget*>(Widget())),
      items_(std::make_unique<TItemStrings>(
          list_->model(),
          [this](const std::function<void()>& change) {
              QSignalBlocker quiet(list_);
              QPersistentModelIndex selected = SelectedIndex();
              bool hadSelection = selected.isValid();
              change();
              // Qt would select a neighbour of a deleted selected item; the platform selects none.
              if (hadSelection && !selected.isValid())
                  SetItemIndex(-1);
          },
          [this](int row, TItemTexts texts) { list_->insertItems(row, FromCp1251(texts)); })),
      Items(items_.get())
{
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    list_->setSortingEnabled(false);
    QObject::connect(list_, &QListWidget::itemSelectionChanged, [this] {
        if (!list_->MouseDown())
            Click();
    });
}

TListBox::~TListBox() = default;

QModelIndex TListBox::SelectedIndex() const
{
    QModelIndexList selected = list_->selectionModel()->selectedRows();
    return selected.isEmpty() ? QModelIndex() : selected.first();
}

int TListBox::ItemIndex() const
{
    QModelIndex selected = SelectedIndex();
    return selected.isValid() ? selected.row() : -1;
}

void TListBox::SetItemIndex(int index)
{
    QSignalBlocker quiet(list_);
    if (index < 0 || index >= list_->count()) {
        list_->clearSelection();
        list_->setCurrentRow(-1);
    } else {
        list_->setCurrentRow(index);
    }
}

void TListBox::SetItemHeight(int height)
{
    list_->SetItemHeight(height);
    list_->setUniformItemSizes(true);
}

void TListBox::Click()
{
    DispatchEvent(OnClick, this);
}
