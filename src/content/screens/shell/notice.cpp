/*
 * Joins an icon, two texts found by suffixes of the key, and a button into a dialog that
 * deactivates itself.
 */
#include "content/screens/shell/notice.h"

namespace oncoming {

using namespace Theme;

Piece Notice(const std::string& key, const char* icon) {
    return Dialog(key, Icon(icon, kLargeTarget).Tint(kAccent), Title(key + ".title").Centered(),
                  Body(key + ".body").Tint(kMutedText).Centered(), MainButton("ok"))
        .Do([](Object& dialog) {
            // The handler needs the finished dialog object, which is why it is attached in Do.
            dialog.GetInChildren<Button>()->onClick.AddListener(&dialog, [&dialog] { dialog.SetActive(false); });
        })
        .Hidden();
}

}  // namespace oncoming
