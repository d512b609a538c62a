// Stand-in for the class library's Controls unit as a generated header names it.
#pragma once

#include <Controls.hpp>
