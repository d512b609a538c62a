// List boxes over a QListView of the texts model: single selection, unsorted,
// and OnClick for the user's picks only. The items are the bytes given, shown
// without an item object or a decoded copy per row.
#include "platform/forms/ListBox.h"

#include <QItemSelectionModel>
#include <QKeyEvent>
#include <QListView>
#include <QScopedValueRollback>
#include <utility>

#include "platform/forms/Application.h"
#include "platform/forms/ListItemDelegate.h"
#include "platform/forms/TextListModel.h"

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
class TListBox::TListWidget : public QListView {
public:
    explicit TListWidget(TListBox& box)
        : box_(box), model_(new TTextListModel(this)), delegate_(new TListItemDelegate(this))
    {
        setModel(model_);
        setItemDelegate(delegate_);
    }

    TTextListModel* Model() const { return model_; }
    int Count() const { return model_->rowCount(); }
    void SetCurrentRow(int row) { setCurrentIndex(model_->index(row, 0)); }  // -1: none
    bool MouseDown() const { return mouseDown_; }
    void SetItemHeight(int height) { delegate_->SetItemHeight(height); }

protected:
    QItemSelectionModel::SelectionFlags selectionCommand(const QModelIndex& index, const QEvent* event) const override
    {
        QItemSelectionModel::SelectionFlags command = QListView::selectionCommand(index, event);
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
        QListView::keyboardSearch(search);
    }

    void mousePressEvent(QMouseEvent* event) override
    {
        if (IsOtherButton(event) || !indexAt(event->position().toPoint()).isValid()) {
            setFocus(Qt::MouseFocusReason);
            event->accept();
            return;
        }
        mouseDown_ = true;
        QListView::mousePressEvent(event);
    }

    // With nothing selected, Qt's cursor may already stand on an item; the first
    // move picks the first item (End the last) instead of stepping from there.
    void keyPressEvent(QKeyEvent* event) override
    {
        if (box_.ItemIndex() < 0 && Count() > 0 && IsMoveKey(event->key())) {
            SetCurrentRow(event->key() == Qt::Key_End ? Count() - 1 : 0);
            event->accept();
            return;
        }
        QListView::keyPressEvent(event);
    }

    void mouseReleaseEvent(QMouseEvent* event) override
    {
        QListView::mouseReleaseEvent(event);
        if (std::exchange(mouseDown_, false))
            box_.Click();
    }

private:
    TListBox& box_;
    TTextListModel* model_;
    TListItemDelegate* delegate_;
    bool mouseDown_ = false;
};

TListBox::TListBox(TComponent* owner, const std::string& name)
    : TControl(owner, name, new TListWidget(*this)),
      list_(static_cast<TListWidget*>(Widget())),
      items_(std::make_unique<TItemStrings>(list_->Model(),
                                            [this](const std::function<void()>& change) {
                                                const QScopedValueRollback quiet(programChange_, true);
                                                QPersistentModelIndex selected = SelectedIndex();
                                                bool hadSelection = selected.isValid();
                                                change();
                                                // Qt would select a neighbour of a deleted selected item; the platform
                                                // selects none.
                                                if (hadSelection && !selected.isValid())
                                                    SetItemIndex(-1);
                                            })),
      Items(items_.get())
{
    list_->setSelectionMode(QAbstractItemView::SingleSelection);
    QObject::connect(list_->selectionModel(), &QItemSelectionModel::selectionChanged, [this] {
        if (!programChange_ && !list_->MouseDown())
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
    const QScopedValueRollback quiet(programChange_, true);
    if (index < 0 || index >= list_->Count()) {
        list_->clearSelection();
        list_->SetCurrentRow(-1);
    } else {
        list_->SetCurrentRow(index);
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
