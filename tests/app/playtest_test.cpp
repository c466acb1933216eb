/*
 * Runs short scripts through the playtest program and judges it by its exit status, its output and
 * the picture that it leaves in a scratch folder.
 */
#include "game/support/game_test.h"

namespace oncoming {
namespace {

using testing::HasSubstr;

TEST(PlaytestProgram, NamesTheLineThatFails) {
    const ScratchFolder folder;
    const std::pair<const char*, const char*> cases[] = {
        {"# a comment\n\nfly", "line 3 failed: fly"},
        {"wait soon", "is not a number"},
        {"tap \"No such button\"", "nothing on the screen"},
        {"until-scene Moon 2", "the scene is still"},
        {"type \"open", "a quote is not closed"},
    };
    for (const auto& [script, message] : cases) {
        const PlaytestRun run = RunPlaytest(folder.Path(), script);
        EXPECT_EQ(run.status, 1) << script;
        EXPECT_THAT(run.output, HasSubstr(message));
    }
}

TEST(PlaytestProgram, MeasuresAndTakesPictures) {
    const ScratchFolder folder;
    const std::filesystem::path picture = folder.Path() / "menu.png";
    const PlaytestRun run =
        RunPlaytest(folder.Path(), fmt::format("wait 2\nmeasure 0.1\nshot \"{}\"", picture.string()));
    ASSERT_EQ(run.status, 0) << run.output;
    // Six frames in 0.1 s: the program runs at 60 frames a second.
    EXPECT_EQ(ParseJson(run.output).at("frames"), 6);
    // A PNG file begins with these four bytes.
    EXPECT_TRUE(ReadFile(picture).starts_with("\x89PNG"));
}

}  // namespace
}  // namespace oncoming
