// How many of a window's sibling widgets stand at the end of its focus chain
// in order, read from chains that Qt itself builds: a widget made in a window
// joins the end of its chain, and one moved within the window keeps its place.
// Moving only the siblings after them must give the chain that moving them
// all gives.
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <string>
#include <vector>

#include "platform/forms/FocusChain.h"

namespace {

// Three siblings in a window, and other widgets; each case arranges the chain.
struct TChainedSiblings {
    QWidget Window;
    std::vector<QWidget*> Siblings;
    int made_ = 0;  // each widget is named by its number

    QWidget* Add(QWidget* parent = nullptr)
    {
        auto* widget = new QWidget(parent ? parent : &Window);
        widget->setObjectName(QString::number(made_++));
        return widget;
    }

    // Each out of the window and back: to the end of its chain, with what it holds.
    void MoveToTheEnd(std::size_t from)
    {
        for (std::size_t i = from; i < Siblings.size(); ++i) {
            Siblings[i]->setParent(nullptr);
            Siblings[i]->setParent(&Window);
        }
    }

    std::vector<std::string> Chain() const
    {
        std::vector<std::string> names;
        for (QWidget* widget = Window.nextInFocusChain(); widget != &Window; widget = widget->nextInFocusChain())
            names.push_back(widget->objectName().toStdString());
        return names;
    }
};

}  // namespace

TEST(FocusChain, TheSiblingsThatStandLastInOrderNeedNoMove)
{
    struct TCase {
        const char* Name;
        std::function<void(TChainedSiblings&)> Arrange;
        std::size_t Staying;
    };
    const TCase cases[] = {
        {"in order, last",
         [](TChainedSiblings& c) {
             c.Add();
             c.Siblings = {c.Add(), c.Add(), c.Add()};
         },
         3},
        {"each with what it holds right behind it",
         [](TChainedSiblings& c) {
             c.Add();
             for (int i = 0; i < 3; ++i)
                 c.Add(c.Siblings.emplace_back(c.Add()));
         },
         3},
        {"another widget after the first",
         [](TChainedSiblings& c) {
             c.Siblings = {c.Add()};
             c.Add();
             c.Siblings.push_back(c.Add());
             c.Siblings.push_back(c.Add());
         },
         0},
        {"another widget after the second",
         [](TChainedSiblings& c) {
             c.Siblings = {c.Add(), c.Add()};
             c.Add();
             c.Siblings.push_back(c.Add());
         },
         0},
        {"the last two swapped",
         [](TChainedSiblings& c) {
             c.Add();
             QWidget* first = c.Add();
             QWidget* third = c.Add();
             c.Siblings = {first, c.Add(), third};
         },
         2},
        {"the first two swapped",
         [](TChainedSiblings& c) {
             QWidget* second = c.Add();
             QWidget* first = c.Add();
             c.Siblings = {first, second, c.Add()};
         },
         1},
        {"the second holding a widget from before the first",
         [](TChainedSiblings& c) {
             QWidget* early = c.Add();
             c.Add();
             c.Siblings = {c.Add(), c.Add(), c.Add()};
             early->setParent(c.Siblings[1]);  // within the window: it keeps its place in the chain
         },
         1},
        {"the first holding a widget from before it",
         [](TChainedSiblings& c) {
             QWidget* early = c.Add();
             c.Siblings = {c.Add(), c.Add(), c.Add()};
             early->setParent(c.Siblings[0]);
         },
         0},
        {"the first holding a widget from after the last",
         [](TChainedSiblings& c) {
             c.Add();
             c.Siblings = {c.Add(), c.Add(), c.Add()};
             c.Add()->setParent(c.Siblings[0]);
         },
         1},
    };
    for (const TCase& test : cases) {
        SCOPED_TRACE(test.Name);
        TChainedSiblings movedAll;
        test.Arrange(movedAll);
        movedAll.MoveToTheEnd(0);
        TChainedSiblings movedAfter;
        test.Arrange(movedAfter);
        const std::size_t staying = SiblingsChainedLast(movedAfter.Siblings);
        EXPECT_EQ(staying, test.Staying);
        movedAfter.MoveToTheEnd(staying);
        EXPECT_EQ(movedAfter.Chain(), movedAll.Chain());
    }
    EXPECT_EQ(SiblingsChainedLast({}), 0u);
}
