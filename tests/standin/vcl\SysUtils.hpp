// Stand-in for the class library's SysUtils unit as a generated header names it.
#pragma once

#include <SysUtils.hpp>
