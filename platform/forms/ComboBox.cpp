// Combo boxes over an editable QComboBox with the Windows-1251 input filter
// and a list model of plain texts; the wizard's base-class choice is one.
#include "platform/forms/ComboBox.h"

#include <QAbstractItemView>
#include <QComboBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListView>
#include <QSignalBlocker>

#include "platform/forms/AltKeys.h"
#include "platform/forms/Application.h"
#include "platform/forms/QtText.h"
#include "platform/forms/TextListModel.h"

// Enter goes on to the form (its default button): Qt would take it as a pick of
// the item that the text names and tell of a change that is none.
class TComboBox::TComboWidget : public QComboBox {
protected:
    void keyPressEvent(QKeyEvent* event) override
    {
        bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
        if (enter && !view()->isVisible()) {
            event->ignore();
            return;
        }
        QComboBox::keyPressEvent(event);
    }
};

TComboBox::TComboBox(TComponent* owner, const std::string& name)
    : TControl(owner, name, new TComboWidget),
      combo_(static_cast<QComboBox*>(Widget())),
      model_(new TTextListModel(combo_)),
      items_(std::make_unique<TItemStrings>(model_,
                                            [this](const std::function<void()>& change) {
                                                // Qt would make the first item added the current one and its text.
                                                QSignalBlocker quiet(combo_);
                                                QString text = combo_->currentText();
                                                QPersistentModelIndex current =
                                                    combo_->model()->index(combo_->currentIndex(), 0);
                                                change();
                                                combo_->setCurrentIndex(current.isValid() ? current.row() : -1);
                                                combo_->setEditText(text);
                                            })),
      Items(items_.get())
{
    combo_->setModel(model_);
    // Every item is one line: the first opening then lays out none of them one by one.
    static_cast<QListView*>(combo_->view())->setUniformItemSizes(true);
    combo_->setEditable(true);
    combo_->setInsertPolicy(QComboBox::NoInsert);
    HoldCp1251Text(combo_->lineEdit());
    RefuseAltLetters(combo_);  // the focus is the combo box's, which hands keys on to its line directly
    QObject::connect(combo_->lineEdit(), &QLineEdit::textEdited, [this] { Change(); });
    QObject::connect(combo_, &QComboBox::activated, [this] { Change(); });
}

TComboBox::~TComboBox() = default;

std::string TComboBox::Text() const
{
    return ToCp1251(combo_->currentText());
}

void TComboBox::SetText(const std::string& text)
{
    QSignalBlocker quiet(combo_);
    combo_->setEditText(FromCp1251(text));
}

void TComboBox::Change()
{
    DispatchEvent(OnChange, this);
}

int TComboBox::ItemIndex() const
{
    int index = combo_->currentIndex();
    return index >= 0 && combo_->itemText(index) == combo_->currentText() ? index : -1;
}

void TComboBox::SetItemIndex(int index)
{
    QSignalBlocker quiet(combo_);
    combo_->setCurrentIndex(index);
    if (combo_->currentIndex() < 0)
        combo_->setEditText(QString());
}
