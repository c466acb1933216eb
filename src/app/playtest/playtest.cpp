/*
 * Plays a script against a running game, one command to a line. RunScript reads the lines, and Run
 * finds the command in a table and lets it take its own arguments. Commands feed input or wait,
 * and the game moves on only as they step it through game_. Whatever goes wrong in a command is
 * thrown as a ScriptFailure, which ends the script with the line, the reason and the texts then on
 * the screen.
 */
#include "app/playtest/playtest.h"

#include <cstdlib>
#include <istream>
#include <ostream>

#include "app/playtest/autopilot.h"
#include "app/playtest/frame_meter.h"
#include "engine/input/input.h"
#include "engine/platform/application.h"
#include "engine/render/camera.h"
#include "engine/render/picture.h"
#include "engine/scene/scene.h"
#include "engine/widgets/canvas_group.h"
#include "engine/widgets/inspection.h"
#include "game/core/game_manager.h"
#include "game/core/player/data_base.h"
#include "game/core/scenes.h"
#include "game/race/scoring/gamescore.h"
#include "services/rooms/scene/network.h"
#include "vehicle/car/car_controller.h"

namespace oncoming {
namespace {

// Seconds, for a wait whose line names no limit of its own.
constexpr float kDefaultPatience = 30;
/// A panel may still be fading in over, or away from, the widget that is to be tapped.
constexpr float kTapPatience = 1;

/// Scripts count from the top, as a screenshot does, and the engine from the bottom.
Vec2 Flipped(Vec2 position) { return {position.x, static_cast<float>(Screen::size.y) - position.y}; }

// The braces matter: they fix the order of the two reads from left to right, so x is taken before
// y.
Vec2 TakePosition(ScriptLine& line) { return Flipped({line.Number(), line.Number()}); }

std::string Lowered(std::string text) {
    // The inner cast is needed because std::tolower is undefined for a negative char, which a
    // letter beyond ASCII may be.
    for (char& letter : text) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
    return text;
}

Key KeyNamed(const std::string& name) {
    for (const Key key : EnumValues<Key>()) {
        if (Lowered(NameOf(key)) == Lowered(name)) return key;
    }
    throw ScriptFailure("there is no key " + name);
}

// The order counts: `hit` is looked at only when the target exists and is enabled, and then it
// names whatever took the touch instead.
std::string WhyNot(const Inspection::Target& target) {
    if (target.reach == Inspection::Reach::Missing) return "nothing on the screen has that text or name";
    if (target.reach == Inspection::Reach::Disabled) return "it is disabled";
    return target.hit ? "it is covered by " + target.hit->Path() : "it takes no touches";
}

/// Active, not faded out, and where the main camera films it: for what stands in the world, such as a sign on a car.
bool InSight(const Object& object) {
    if (!object.ActiveInHierarchy()) return false;
    // Climbs to the root, because a group on any ancestor fades all beneath it. Partly faded still
    // counts as seen.
    for (const Object* part = &object; part; part = part->Parent()) {
        if (const auto* group = part->Get<CanvasGroup>(); group && group->alpha <= 0) return false;
    }
    const Camera* camera = Camera::Main();
    if (!camera) return false;
    const Vec3 point = camera->WorldToScreenPoint(object.Position());
    // A point behind the camera can still project into the screen's bounds, so depth is checked as
    // well. Only the object's position is tested: one whose middle is off the screen is not seen,
    // and one behind a wall is.
    return point.z > 0 && point.x >= 0 && point.y >= 0 && point.x <= static_cast<float>(Screen::size.x) &&
           point.y <= static_cast<float>(Screen::size.y);
}

// Goes on past a namesake that is hidden, so one visible object among several of that name is
// enough.
bool AnyInSight(const Object& object, std::string_view name) {
    if (object.name == name && InSight(object)) return true;
    return std::ranges::any_of(object.Children(), [&](const Object* child) { return AnyInSight(*child, name); });
}

}  // namespace

bool Playtest::RunScript(std::istream& script) {
    std::string text;
    // The quit request is tested before the next line is read, so nothing after a quit is run, and
    // the script counts as passed. Blank lines are numbered too, which keeps the number true to
    // the script.
    for (int number = 1; !Application::quitRequested && std::getline(script, text); ++number) {
        try {
            Run(ScriptLine(text));
        } catch (const ScriptFailure& failure) {
            output_ << fmt::format("line {} failed: {}\n{}\n", number, text, failure.what());
            PrintTexts();
            return false;
        }
    }
    return true;
}

void Playtest::Run(ScriptLine line) {
    static const std::map<std::string, void (Playtest::*)(ScriptLine&)> kCommands{
        {"wait", &Playtest::Wait},
        {"until-scene", &Playtest::UntilScene},
        {"until-text", &Playtest::UntilText},
        {"until-shown", &Playtest::UntilShown},
        {"tap", &Playtest::Tap},
        {"drag", &Playtest::Drag},
        {"type", &Playtest::Type},
        {"key", &Playtest::PressKey},
        {"drive", &Playtest::Drive},
        {"load", &Playtest::Load},
        {"texts", &Playtest::Texts},
        {"shot", &Playtest::Shot},
        {"measure", &Playtest::Measure},
        {"quit", &Playtest::End},
        {"kill", &Playtest::Kill},
    };
    // A blank line does nothing.
    if (line.AtEnd()) return;
    const auto command = kCommands.find(line.Text());
    if (command == kCommands.end()) throw ScriptFailure("there is no such command");
    (this->*command->second)(line);
    // Only the command knows how many arguments it takes, so leftovers show up after it has run. A
    // tap with one number too many has already tapped when it fails.
    if (!line.AtEnd()) throw ScriptFailure("there are too many arguments");
}

// Any part of a label will do, with case respected: "Play" is found in "Play again" but not in
// "PLAY".
bool Playtest::Shows(std::string_view text) {
    return std::ranges::any_of(Inspection::Labels(),
                               [&](const Inspection::Shown& label) { return label.text.find(text) != text.npos; });
}

void Playtest::Wait(ScriptLine& line) { game_.Wait(line.Number()); }

void Playtest::UntilScene(ScriptLine& line) {
    const std::string name = line.Text();
    const auto arrived = [&] { return Scene::ActiveName() == name && !Scene::IsLoading(); };
    if (!game_.WaitUntil(arrived, line.NumberOr(kDefaultPatience))) {
        throw ScriptFailure("the scene is still " + Scene::ActiveName());
    }
}

void Playtest::UntilText(ScriptLine& line) {
    const std::string text = line.Text();
    if (!game_.WaitUntil([&] { return Shows(text); }, line.NumberOr(kDefaultPatience))) {
        throw ScriptFailure("the text has not appeared");
    }
}

void Playtest::UntilShown(ScriptLine& line) {
    const std::string name = line.Text();
    // A widget counts even when disabled or covered, since this asks only whether it is there.
    // Failing that, the scene is searched for an object of that name.
    const auto shown = [&] {
        return Inspection::FindTarget(name).reach != Inspection::Reach::Missing || AnyInSight(Scene::Root(), name);
    };
    if (!game_.WaitUntil(shown, line.NumberOr(kDefaultPatience))) throw ScriptFailure("it has not been seen");
}

void Playtest::Tap(ScriptLine& line) {
    // A bare position is tapped at once, whatever lies there. Only a quoted name is waited for.
    if (!line.NextIsQuoted()) return game_.Tap(TakePosition(line));
    const std::string name = line.Text();
    // Lives outside the lambda so that the last attempt remains: its position is tapped on
    // success, and its state explains a failure.
    Inspection::Target target;
    const auto reachable = [&] {
        target = Inspection::FindTarget(name);
        return target.reach == Inspection::Reach::Reachable;
    };
    if (!game_.WaitUntil(reachable, line.NumberOr(kTapPatience))) throw ScriptFailure(WhyNot(target));
    game_.Tap(target.position);
}

void Playtest::Drag(ScriptLine& line) {
    // Read in a statement of its own, because the order in which a call's arguments are evaluated
    // is not fixed, and the start must be taken before the end.
    const Vec2 from = TakePosition(line);
    game_.Drag(from, TakePosition(line));
}

void Playtest::Type(ScriptLine& line) {
    InputFeed::Text(line.Text());
    // One step lets the game take in this text before the next line feeds it more.
    game_.Step();
}

void Playtest::PressKey(ScriptLine& line) {
    const Key key = KeyNamed(line.Text());
    const std::string direction = line.Text();
    if (direction != "down" && direction != "up") throw ScriptFailure("a key goes down or up");
    // The key stays down until a line sends it up, so holding one for two seconds takes three
    // lines: down, wait 2, up.
    direction == "down" ? InputFeed::KeyDown(key) : InputFeed::KeyUp(key);
    game_.Step();
}

void Playtest::Drive(ScriptLine& line) {
    const Autopilot autopilot;
    const auto finished = [] { return Gamescore::instance && Gamescore::instance->IsFinished(); };
    // Running out of time is no failure here: the number is how long to drive at most, and a
    // finished race ends it sooner. The car is checked for only afterwards, so it may turn up
    // during the wait.
    std::ignore = game_.WaitUntil(finished, line.Number());
    if (!CarController::activePlayerVehicle) throw ScriptFailure("there is no car to drive");
}

void Playtest::Load(ScriptLine& line) {
    const std::string name = line.Text();
    if (!Scene::Exists(name)) throw ScriptFailure("there is no such scene");
    // The game's own start may still be loading a scene, and a second load should not cut across
    // it.
    const auto settled = [] { return DataBase::dataIsLoaded && !Scene::IsLoading(); };
    if (!game_.WaitUntil(settled, kDefaultPatience)) throw ScriptFailure("the game has not finished starting");
    // A race that no lobby has arranged is one against the bot.
    if (!Network::InRoom() && name.starts_with(NameOf(Scenes::LocationPerformanceTest))) {
        // Set before the load begins, so that the scene finds them in place when it starts.
        GameManager::GamePlayType = GameType::gameWithBot;
        GameManager::GameRaceMode = RaceMode::standart;
    }
    const Task<> loading = Scene::Load(name);
    // The limit is tested first, so the task is asked about a fault only once it has ended.
    if (!game_.WaitUntil([&] { return !loading.IsRunning(); }, kDefaultPatience) || loading.IsFaulted()) {
        throw ScriptFailure("the scene has not loaded");
    }
}

void Playtest::Texts(ScriptLine&) { PrintTexts(); }

void Playtest::PrintTexts() {
    for (Inspection::Shown& label : Inspection::Labels()) {
        // Keeps each label on one line of output. The position is printed as the script counts it,
        // so it can be copied into a tap.
        std::ranges::replace(label.text, '\n', ' ');
        const Vec2 position = Flipped(label.position);
        output_ << fmt::format("{:.0f} {:.0f} {}\n", position.x, position.y, label.text);
    }
    output_.flush();
}

void Playtest::Shot(ScriptLine& line) {
    const std::string path = line.Text();
    try {
        game_.GetEngine().Screenshot().SavePng(path);
    } catch (const std::system_error& error) {
        throw ScriptFailure(error.what());
    }
}

void Playtest::Measure(ScriptLine& line) {
    // Drives while the frames are timed, so that a race is measured in motion; with no car it does
    // nothing.
    const Autopilot autopilot;
    output_ << JsonText(ToJson(MeasureFrames(game_.GetEngine(), line.Number()))) << std::endl;
}

void Playtest::End(ScriptLine&) { Application::Quit(); }

void Playtest::Kill(ScriptLine&) {
    // std::_Exit runs no destructors and need not flush any stream, so what has been printed must
    // be pushed out first.
    output_.flush();
    std::_Exit(0);
}

}  // namespace oncoming
