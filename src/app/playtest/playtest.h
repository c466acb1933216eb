// Runs the commands of a playtest script on the real game.
#pragma once

#include <iosfwd>

#include "app/playtest/script_line.h"
#include "app/playtest/scripted_game.h"

namespace oncoming {

class Playtest {
public:
    /// What `texts` and `measure` print goes to `output`.
    Playtest(const PlaytestOptions& options, std::ostream& output) : game_(options), output_(output) {}

    /// Stops at the first command that fails, prints it with the visible texts, and returns false.
    bool RunScript(std::istream& script);
    /// As closing the window does.
    void Quit() { game_.GetEngine().Quit(); }

    [[nodiscard]] ScriptedGame& GetGame() { return game_; }
    /// Whether some visible label contains `text`.
    [[nodiscard]] static bool Shows(std::string_view text);

private:
    void Run(ScriptLine line);

    void Wait(ScriptLine& line);
    void UntilScene(ScriptLine& line);
    void UntilText(ScriptLine& line);
    void UntilShown(ScriptLine& line);
    void Tap(ScriptLine& line);
    void Drag(ScriptLine& line);
    void Type(ScriptLine& line);
    void PressKey(ScriptLine& line);
    void Drive(ScriptLine& line);
    void Load(ScriptLine& line);
    void Texts(ScriptLine& line);
    void Shot(ScriptLine& line);
    void Measure(ScriptLine& line);
    void End(ScriptLine& line);
    void Kill(ScriptLine& line);

    void PrintTexts();

    ScriptedGame game_;
    std::ostream& output_;
};

}  // namespace oncoming
