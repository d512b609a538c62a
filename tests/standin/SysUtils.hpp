// Stand-in for the class library's SysUtils unit: nothing that the sample
// header or a component unit uses but NULL.
#pragma once

#include <cstddef>
