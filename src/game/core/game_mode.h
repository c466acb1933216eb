// What kind of game is being played.
#pragma once

#include "engine/base/enum.h"

namespace oncoming {

BOOST_DEFINE_ENUM_CLASS(GameType, multyplayer, singlePlayer, gameWithBot)
BOOST_DEFINE_ENUM_CLASS(RaceMode, standart, survival, freeDrive)
BOOST_DEFINE_ENUM_CLASS(MatchResult, win, lose, draw, none)

}  // namespace oncoming
