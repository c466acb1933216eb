#include "content/scenes/menu_scene.h"

#include "content/data/game_data.h"

namespace oncoming {

Task<Template> PrepareMenuScene() {
    co_return [](Object& scene) { scene.AddChild("Installer").Add<DataPoolInstaller>(); };
}

}  // namespace oncoming
