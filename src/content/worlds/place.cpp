#include "content/worlds/place.h"

#include "content/worlds/coast/coast.h"

namespace oncoming {

Task<Place> PreparePlace(Place::Name) { return PrepareCoast(); }

}  // namespace oncoming
