#include "content/scenes/menu_scene.h"

#include "content/data/game_data.h"
#include "content/screens/menu/main_menu.h"

namespace oncoming {
namespace {

void BuildMenuScene(Object& scene) {
    scene.AddChild("Installer").Add<DataPoolInstaller>();
    BuildMainMenu(scene);
}

}  // namespace

Task<Template> PrepareMenuScene() { co_return BuildMenuScene; }

}  // namespace oncoming
