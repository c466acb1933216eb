/*
 * Picks the world to prepare: coast and desert are matched by name, and whatever is left becomes
 * the city.
 */
#include "content/worlds/place.h"

#include "content/worlds/city/city.h"
#include "content/worlds/coast/coast.h"
#include "content/worlds/desert/desert.h"

namespace oncoming {

Task<Place> PreparePlace(Place::Name name) {
    if (name == Place::Name::Coast) return PrepareCoast();
    return name == Place::Name::Desert ? PrepareDesert() : PrepareCity();
}

}  // namespace oncoming
