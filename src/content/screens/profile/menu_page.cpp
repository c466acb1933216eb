/*
 * Builds a hidden page whose MenuCover makes the main menu transparent on being enabled and opaque
 * again on being disabled, so showing or hiding the page is enough to swap the two.
 */
#include "content/screens/profile/menu_page.h"

namespace oncoming {
namespace {

class MenuCover final : public Component {
public:
    Ref<CanvasGroup> covered;

private:
    void OnEnable() override { covered->alpha = 0; }
    void OnDisable() override {
        // Disabling tolerates an empty reference; enabling needs `covered` to be set.
        if (covered) covered->alpha = 1;
    }
};

}  // namespace

Piece MenuPage(const MainMenu& menu, std::string name, Piece content) {
    return Sounding(Page(std::move(name), content.At(Corner::Middle)))
        .Background(Theme::kScrim, 0)
        .With<MenuCover>([covered = menu.controller->mainPanelCG](MenuCover& cover) { cover.covered = covered; })
        .With<CanvasGroup>()
        .Hidden();
}

}  // namespace oncoming
