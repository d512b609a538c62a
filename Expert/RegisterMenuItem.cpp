// The menu item's registration: found beside the gallery item, inserted into
// the gallery item's parent, every reference of the IDE's dropped after.
#include "Expert/RegisterMenuItem.h"

#include "Expert/BrimvexExpert.h"
#include "Expert/HostReference.h"
#include "Expert/HostServicesRef.h"

namespace {

constexpr const char* kGalleryItemName = "ToolsGalleryItem";
constexpr const char* kItemCaption = "Brimvex++";
constexpr const char* kItemName = "Brimvex";
constexpr int kMenuFlagMember1 = 1;  // members 1 and 2: their meaning is the IDE's
constexpr int kMenuFlagMember2 = 2;
constexpr std::int32_t kNoShortCut = 0;
constexpr std::int32_t kNoHelpContext = 0;
constexpr std::int32_t kNoGroupIndex = 0;

}  // namespace

void RegisterMenuItem(Brimvex* expert)
{
    try {
        TMenuFlags flags;
        flags.Include(kMenuFlagMember2).Include(kMenuFlagMember1);
        // Declared so that they are dropped in this order: the item, its parent, the menu.
        HostReference mainMenuReference, parentReference, galleryReference;
        HostMainMenu* mainMenu = mainMenuReference.Hold(HostServicesRef->MainMenu());
        if (!mainMenu)
            return;
        HostMenuItem* gallery = galleryReference.Hold(mainMenu->ItemByName(kGalleryItemName));
        if (!gallery)
            return;
        const std::int32_t index = gallery->PositionInParent() + 1;
        HostMenuItem* parent = parentReference.Hold(gallery->ParentItem());
        if (!parent)
            return;
        parent->InsertChildItem(index, kItemCaption, kItemName, "", kNoShortCut, kNoHelpContext, kNoGroupIndex, flags,
                                BindMenuClick<&Brimvex::MenuClicked>(expert));
    } catch (...) {
    }
}
