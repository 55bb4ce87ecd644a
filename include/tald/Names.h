#pragma once

// The TALD name generator as a library: everything of it in one include.

#include "tald/Error.h"
#include "tald/Generator.h"
#include "tald/Name.h"
#include "tald/Tables.h"
#include "tald/Version.h"
#include "tald/Words.h"
