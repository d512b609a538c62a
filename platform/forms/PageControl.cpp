// Page controls over QTabWidget; each page is one tab's widget, and the
// controls of a page sit in it.
#include "platform/forms/PageControl.h"

#include <QTabWidget>
#include <algorithm>

#include "platform/forms/QtText.h"

TPageControl::TPageControl(TComponent* owner, const std::string& name)
    : TControl(owner, name, new QTabWidget), tabs_(static_cast<QTabWidget*>(Widget()))
{
}

int TPageControl::PageCount() const
{
    return tabs_->count();
}

TTabSheet* TPageControl::Pages(int index) const
{
    QWidget* page = tabs_->widget(index);
    auto found = std::find_if(pages_.begin(), pages_.end(), [&](TTabSheet* sheet) { return sheet->Widget() == page; });
    return page && found != pages_.end() ? *found : nullptr;
}

TTabSheet* TPageControl::ActivePage() const
{
    return Pages(tabs_->currentIndex());
}

void TPageControl::SetActivePage(TTabSheet* page)
{
    tabs_->setCurrentWidget(page->Widget());
}

TTabSheet::TTabSheet(TComponent* owner, const std::string& name) : TControl(owner, name, new QWidget, TopLevel) {}

TTabSheet::~TTabSheet()
{
    if (TPageControl* pageControl = PageControl())
        std::erase(pageControl->pages_, this);
}

void TTabSheet::SetCaption(const std::string& caption)
{
    caption_ = caption;
    if (TPageControl* pageControl = PageControl())
        pageControl->tabs_->setTabText(pageControl->tabs_->indexOf(Widget()), FromCp1251(caption));
}

TPageControl* TTabSheet::PageControl() const
{
    return dynamic_cast<TPageControl*>(Parent());
}

void TTabSheet::PlaceWidget(TControl* parent)
{
    if (TPageControl* previous = PageControl())
        std::erase(previous->pages_, this);
    if (auto* pageControl = dynamic_cast<TPageControl*>(parent)) {
        pageControl->tabs_->addTab(Widget(), FromCp1251(caption_));
        pageControl->pages_.push_back(this);
    } else {
        TControl::PlaceWidget(parent);
    }
}
