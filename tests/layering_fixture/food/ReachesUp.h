#pragma once
// A core header that reaches up into the composition root: the layering check must refuse it.
#include "app/ProgramState.h"
#include "base/Result.h"
