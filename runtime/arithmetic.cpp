/*
 * Throws the RuntimeError for the checks that the header inlines.
 */
#include "runtime/arithmetic.h"

namespace vornalit {

void raiseRuntimeError(ErrorKind kind)
{
    throw RuntimeError(kind);
}

}  // namespace vornalit
