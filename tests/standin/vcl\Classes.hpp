// Stand-in for the class library's Classes unit as a generated header names it.
#pragma once

#include <Classes.hpp>
