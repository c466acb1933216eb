// Works out the size and position of every widget in a tree.
#pragma once

namespace oncoming {

class Object;

/// `root` stays where it is. So does an object without a widget, and its children are centred on it.
void SolveLayout(Object& root);

}  // namespace oncoming
