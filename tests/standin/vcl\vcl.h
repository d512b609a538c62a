// Stand-in for the class library's header of all its units, which a generated
// source includes first.
#pragma once

#include <vcl\SysUtils.hpp>
#include <vcl\Controls.hpp>
#include <vcl\Classes.hpp>
#include <vcl\Forms.hpp>
